// macOS: the pasteboard, through pbcopy, which every Mac has; Apple's GLUT offers no way to it.
#include <cstdio>
#include <string>

#include "teaching/desktop/clipboard.h"

void put_on_clipboard(const std::string& text)
{
    std::FILE* const pbcopy = popen("pbcopy", "w");
    if (pbcopy == nullptr) {
        return;
    }
    std::fwrite(text.data(), 1, text.size(), pbcopy);
    pclose(pbcopy);
}
