// Windows: the clipboard's CF_TEXT, which Windows keeps, with the line ends Windows programs
// expect.
#include <string>

#include "app/gl.h"
#include "teaching/desktop/clipboard.h"

void put_on_clipboard(const std::string& text)
{
    std::string lines;
    for (const char c : text) {
        lines += c == '\n' ? "\r\n" : std::string(1, c);
    }
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, lines.size() + 1);
    if (memory == nullptr) {
        return;
    }
    auto* const copy = static_cast<char*>(GlobalLock(memory));
    lines.copy(copy, lines.size());
    copy[lines.size()] = '\0';
    GlobalUnlock(memory);
    // The window owns what it puts there; once the clipboard has the memory, it frees it.
    if (OpenClipboard(WindowFromDC(wglGetCurrentDC())) == FALSE) {
        GlobalFree(memory);
        return;
    }
    EmptyClipboard();
    if (SetClipboardData(CF_TEXT, memory) == nullptr) {
        GlobalFree(memory);
    }
    CloseClipboard();
}
