// Ctrl+C: the listing of the frame on screen, as code, on the desktop's clipboard.
#ifndef ORVENA_TEACHING_MENU_CLIPBOARD_H
#define ORVENA_TEACHING_MENU_CLIPBOARD_H

#include <string>

#include "teaching/common/state.h"

// Where Ctrl+C was asked for, puts the listing that F2 shows in the frame on screen, or would
// show if it were hidden, on the clipboard, and notes that it is done; before the first frame
// is drawn, once it is.
void follow_copy(teaching_state& state);

// Puts the text on the clipboard as plain text, in place of what was there. On X11 the program
// owns the CLIPBOARD selection from here on and answers for it, from a timer, until another
// program takes it.
void put_on_clipboard(const std::string& text);

#endif
