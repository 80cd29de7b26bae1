// What Ctrl+C and Ctrl+L put on the clipboard, made from the frame on screen: its listing, as
// code, or the command line that opens it. No GL.
#ifndef ORVENA_TEACHING_WINDOW_COPIES_H
#define ORVENA_TEACHING_WINDOW_COPIES_H

#include <string>

#include "teaching/common/state.h"
#include "teaching/window/drawn_frame.h"

std::string copied_text(copy_kind kind, const drawn_frame& frame, const teaching_state& state);

#endif
