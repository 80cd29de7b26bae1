// The desktop's clipboard, for Ctrl+C and Ctrl+L: plain text put on it, in place of what was
// there.
#ifndef ORVENA_TEACHING_DESKTOP_CLIPBOARD_H
#define ORVENA_TEACHING_DESKTOP_CLIPBOARD_H

#include <string>

// Puts the text on the clipboard. On X11 the program owns the CLIPBOARD selection from here on
// and answers for it, from a timer, until another program takes it; as the program ends, a
// clipboard manager, where one runs, is handed the text, so that it can still be pasted.
void put_on_clipboard(const std::string& text);

#endif
