// The teaching keys' rows beside the keyboard's, and the lists made from both.
#include "teaching/common/commands.h"

#include <algorithm>
#include <iterator>

#include "app/extras.h"
#include "teaching/common/state.h"

const mouse_row mouse_rows[MOUSE_ROW_COUNT] = {
    {"drag", "a number of F2's calls: up or right raises it"},
    {"click", "w of F2's glLightfv: a point light or a direction"},
    {"drag", "the world view (F3): turn it; the wheel over it zooms"},
    {"menu", "the right button: every command above"},
};

namespace {

void toggle_key_panel() { teaching.shown[PANEL_KEYS] = !teaching.shown[PANEL_KEYS]; }
void toggle_call_panel() { teaching.shown[PANEL_CALLS] = !teaching.shown[PANEL_CALLS]; }
void toggle_world_view() { teaching.shown[PANEL_WORLD] = !teaching.shown[PANEL_WORLD]; }
void toggle_shaders() { teaching.shaders_wanted = !teaching.shaders_wanted; }
void reset_world_view() { teaching.world_view = WORLD_VIEW_START; }
void toggle_full_screen() { teaching.full_screen_wanted = !teaching.full_screen_wanted; }
void ask_for_a_copy() { teaching.copy_asked = true; }

const command teaching_table[] = {
    {"F1", KEY_F1, toggle_key_panel, "Keys", "show or hide the list of keys, in the window"},
    {"F2", KEY_F2, toggle_call_panel, "Light calls",
     "show or hide the calls that place the camera and the light"},
    {"F3", KEY_F3, toggle_world_view, "World view",
     "show or hide the world view beside the eye's view"},
    {"F4", KEY_F4, toggle_shaders, "Shaders",
     "draw the lit cubes with shaders, or with the fixed pipeline"},
    {"Home", KEY_HOME, reset_world_view, "World view as it started",
     "the world view turned and zoomed as it started"},
    {"F11", KEY_F11, toggle_full_screen, "Full screen",
     "fill the screen, or give the window back its size and place"},
    {"\x03", 0, ask_for_a_copy, "Copy the calls", "copy the calls of F2 to the clipboard, as code"},
};

// The keys that turn something on and off, and whether it is on.
const struct {
    int special;
    bool (*on)(const teaching_state& state);
} toggles[] = {
    {KEY_F1, [](const teaching_state& s) { return s.shown[PANEL_KEYS]; }},
    {KEY_F2, [](const teaching_state& s) { return s.shown[PANEL_CALLS]; }},
    {KEY_F3, [](const teaching_state& s) { return s.shown[PANEL_WORLD]; }},
    {KEY_F4, [](const teaching_state& s) { return s.shaders_wanted; }},
    {KEY_F11, [](const teaching_state& s) { return s.full_screen_wanted; }},
};

// Minus signs escaped, which troff would otherwise print as hyphens; a help's second line joins
// the first, as troff fills the paragraph anyway.
std::string man_text(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        out += c == '-' ? std::string("\\-") : c == '\n' ? std::string(" ") : std::string(1, c);
    }
    return out;
}

std::string key_name(char key)
{
    if (key == ' ') {
        return "space";
    }
    if (key == CTRL_C) {
        return "Ctrl+C";
    }
    if (key == static_cast<char>(KEY_ESCAPE)) {
        return "Escape";
    }
    return std::string(1, key);
}

}  // namespace

std::vector<const command*> all_commands()
{
    std::vector<const command*> rows;
    for (const command& row : key_commands()) {
        if (row.run == nullptr) {
            for (const command& teaching_row : teaching_table) {
                rows.push_back(&teaching_row);
            }
        }
        rows.push_back(&row);
    }
    return rows;
}

std::string key_names(const command& row)
{
    if (row.special != 0) {
        return row.keys;
    }
    std::string names;
    for (const char* k = row.keys; *k != '\0'; ++k) {
        names += (names.empty() ? "" : ", ") + key_name(*k);
    }
    return names;
}

bool run_teaching_key(unsigned char key)
{
    const command* const row =
        std::find_if(std::begin(teaching_table), std::end(teaching_table), [key](const command& c) {
            return c.special == 0 && static_cast<unsigned char>(c.keys[0]) == key;
        });
    if (row == std::end(teaching_table)) {
        return false;
    }
    row->run();
    return true;
}

std::string state_of(const command& row, const teaching_state& state)
{
    for (const auto& toggle : toggles) {
        if (row.special != 0 && toggle.special == row.special) {
            return toggle.on(state) ? "on" : "off";
        }
    }
    return "";
}

bool run_special_key(int code)
{
    const command* const row =
        std::find_if(std::begin(teaching_table), std::end(teaching_table),
                     [code](const command& c) { return c.special != 0 && c.special == code; });
    if (row == std::end(teaching_table)) {
        return false;
    }
    row->run();
    return true;
}

void write_key_help(std::FILE* out)
{
    for (const command* row : all_commands()) {
        std::string help = row->help;
        // A second line goes on under the first, in the help's column.
        const std::string indent = "\n" + std::string(11, ' ');
        for (std::size_t at = help.find('\n'); at != std::string::npos;
             at = help.find('\n', at + indent.size())) {
            help.replace(at, 1, indent);
        }
        std::fprintf(out, "  %-8s %s\n", key_names(*row).c_str(), help.c_str());
    }
    std::fputs("\nMouse:\n", out);
    for (const mouse_row& row : mouse_rows) {
        std::fprintf(out, "  %-12s %s\n", row.buttons, row.help);
    }
}

void write_key_list_man(std::FILE* out)
{
    const char* indent = " 13";  // the keys' column, set by the first paragraph
    for (const command* row : all_commands()) {
        // Bold keys, with the words between them in the roman font: "S, s" reads "S or s".
        std::string keys;
        const std::string names = key_names(*row);
        for (std::size_t start = 0; start <= names.size();) {
            std::size_t comma = names.find(", ", start);
            if (comma == std::string::npos) {
                comma = names.size();
            }
            keys += (keys.empty() ? "" : " \" or \" ") + names.substr(start, comma - start);
            start = comma + 2;
        }
        std::fprintf(out, ".TP%s\n.BR %s\n%s\n", indent, keys.c_str(), man_text(row->help).c_str());
        indent = "";
    }
    for (const mouse_row& row : mouse_rows) {
        std::fprintf(out, ".TP\n.I %s\n%s\n", row.buttons, man_text(row.help).c_str());
    }
}
