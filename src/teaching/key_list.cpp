// The whole list of commands, made from the keyboard's table and the teaching keys.
#include "teaching/key_list.h"

#include "app/extras.h"
#include "input/commands.h"
#include "teaching/panels.h"

const mouse_row mouse_rows[3] = {
    {"drag", "a number of F2's calls: up or right raises it"},
    {"click", "w of F2's glLightfv: a point light or a direction"},
    {"menu", "the right button: every command above"},
};

namespace {

// Minus signs escaped, which troff would otherwise print as hyphens.
std::string man_text(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        out += c == '-' ? std::string("\\-") : std::string(1, c);
    }
    return out;
}

}  // namespace

std::vector<command_row> command_rows()
{
    std::vector<command_row> rows;
    for (const key_help_row& row : key_help_rows()) {
        rows.push_back({row.keys, row.key, row.label, row.help});
    }
    for (const panel_key& key : panel_keys) {
        rows.push_back({key.name, SPECIAL_KEY + key.code, key.label, key.help});
    }
    rows.push_back({"F11", SPECIAL_KEY + FULL_SCREEN_CODE, "Full screen",
                    "fill the screen, or give the window back its size and place"});
    rows.push_back({"Escape", KEY_ESCAPE, "Quit", "quit"});
    return rows;
}

void write_key_help(std::FILE* out)
{
    for (const command_row& row : command_rows()) {
        std::fprintf(out, "  %-8s %s\n", row.keys.c_str(), row.help);
    }
    std::fputs("\nMouse:\n", out);
    for (const mouse_row& row : mouse_rows) {
        std::fprintf(out, "  %-12s %s\n", row.buttons, row.help);
    }
}

void write_key_list_man(std::FILE* out)
{
    const char* indent = " 13";  // the keys' column, set by the first paragraph
    for (const command_row& row : command_rows()) {
        std::string keys;
        for (std::size_t start = 0; start <= row.keys.size();) {
            std::size_t comma = row.keys.find(", ", start);
            if (comma == std::string::npos) {
                comma = row.keys.size();
            }
            keys += (keys.empty() ? "" : " \" or \" ") + row.keys.substr(start, comma - start);
            start = comma + 2;
        }
        // Bold keys, with the words between them in the roman font: "S, s" reads "S or s".
        std::fprintf(out, ".TP%s\n.BR %s\n%s\n", indent, keys.c_str(), man_text(row.help).c_str());
        indent = "";
    }
    for (const mouse_row& row : mouse_rows) {
        std::fprintf(out, ".TP\n.I %s\n%s\n", row.buttons, man_text(row.help).c_str());
    }
}
