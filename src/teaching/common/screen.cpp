// Text wrapped to a width, for the lines the layout sets.
#include "teaching/common/screen.h"

#include <algorithm>

std::vector<std::string> wrapped(const std::string& text, float width, text_measure measure)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t start = 0; start < text.size();) {
        // find gives npos after the last space, and min clamps it to the text's end, so the last
        // word runs to the end and start then passes size, ending the loop.
        const std::size_t space = std::min(text.find(' ', start), text.size());
        const std::string word = text.substr(start, space - start);
        std::string longer = line;
        longer += line.empty() ? "" : " ";
        longer += word;
        // A word starts a new line only when the current one holds something, so a word wider than
        // width on its own still gets a line.
        if (!line.empty() && static_cast<float>(measure(longer.c_str())) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        start = space + 1;
    }
    // Pushed even when empty, so empty text gives one empty line.
    lines.push_back(line);
    return lines;
}
