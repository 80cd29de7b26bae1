// The teaching keys' rows beside the keyboard's, and the lists made from both.
#include "teaching/common/commands.h"

#include <algorithm>
#include <iterator>

#include "app/extras.h"
#include "app/orvena.h"

const mouse_row mouse_rows[MOUSE_ROW_COUNT] = {
    {"drag", "F2's marked glLightfv line to another place"},
    {"drag", "a number of F2's calls: up or right raises it"},
    {"click", "w of F2's glLightfv: a point light or a direction"},
    {"drag", "the world view (F3): turn it; the wheel zooms it"},
    {"menu", "the right button: every command above"},
};

namespace {

// A teaching key's row: as the lists show it, and what it does to the teaching state and asks
// of the desktop. The lists take listed, whose run is nullptr: the command runs on the state.
struct teaching_command {
    command listed;
    void (*run)(teaching_state& state);
    unsigned follows;
};

void toggle_key_panel(teaching_state& s) { s.shown[PANEL_KEYS] = !s.shown[PANEL_KEYS]; }
void toggle_call_panel(teaching_state& s) { s.shown[PANEL_CALLS] = !s.shown[PANEL_CALLS]; }
void toggle_world_view(teaching_state& s) { s.shown[PANEL_WORLD] = !s.shown[PANEL_WORLD]; }
void toggle_shaders(teaching_state& s) { s.shaders_wanted = !s.shaders_wanted; }
void reset_world_view(teaching_state& s) { s.world_view = WORLD_VIEW_START; }
// F5 and Ctrl+R change the scene: whether the light is a spot, and gluLookAt's other numbers.
void toggle_spot(teaching_state& /*s*/) { spot_on = spot_on == 0 ? 1 : 0; }
void look_at_origin(teaching_state& /*s*/)
{
    for (int i = 0; i < 3; ++i) {
        cam_target[i] = 0;
        cam_up[i] = i == 1 ? 1.0F : 0.0F;
    }
}
void toggle_full_screen(teaching_state& s)
{
    s.window.full_screen_wanted = !s.window.full_screen_wanted;
}
// The copies change no state: the desktop follows them.
void nothing_here(teaching_state& /*s*/) {}

const teaching_command teaching_table[] = {
    {{"F1", KEY_F1, nullptr, "Keys", "show or hide the list of keys, in the window"},
     toggle_key_panel,
     FOLLOW_MENU},
    {{"F2", KEY_F2, nullptr, "Light calls",
      "show or hide the calls that place the eye and the light"},
     toggle_call_panel,
     FOLLOW_MENU},
    {{"F3", KEY_F3, nullptr, "World view", "show or hide the world view beside the eye's view"},
     toggle_world_view,
     FOLLOW_WORLD_VIEW | FOLLOW_MENU},
    {{"F4", KEY_F4, nullptr, "Shaders", "draw the lit cubes with shaders, or the fixed pipeline"},
     toggle_shaders,
     FOLLOW_SHADERS | FOLLOW_MENU},
    {{"F5", KEY_F5, nullptr, "Spot light", "make the light a spot, or a point light again"},
     toggle_spot,
     FOLLOW_MENU},
    {{"\x12", 0, nullptr, "Look at the origin, +Y up",
      "gluLookAt's target back to the origin, up to +Y"},
     look_at_origin,
     FOLLOW_NOTHING},
    {{"Home", KEY_HOME, nullptr, "World view as it started",
      "the world view turned and zoomed as it started"},
     reset_world_view,
     FOLLOW_NOTHING},
    {{"F11", KEY_F11, nullptr, "Full screen", "fill the screen, or give the window its size back"},
     toggle_full_screen,
     FOLLOW_FULL_SCREEN | FOLLOW_MENU},
    {{"\x03", 0, nullptr, "Copy the calls", "copy the calls of F2 to the clipboard, as code"},
     nothing_here,
     FOLLOW_COPY},
    {{"\x0c", 0, nullptr, "Copy the lesson", "copy the command line that opens this frame"},
     nothing_here,
     FOLLOW_COPY_LESSON},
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
    {KEY_F5, [](const teaching_state& /*s*/) { return spot_on != 0; }},
    {KEY_F11, [](const teaching_state& s) { return s.window.full_screen_wanted; }},
};

template <typename Matches> key_reaction run_row(teaching_state& state, Matches matches)
{
    for (const teaching_command& row : teaching_table) {
        if (matches(row.listed)) {
            row.run(state);
            return {true, row.follows};
        }
    }
    return {false, FOLLOW_NOTHING};
}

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
    if (key == CTRL_L) {
        return "Ctrl+L";
    }
    if (key == CTRL_R) {
        return "Ctrl+R";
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
        if (static_cast<unsigned char>(row.keys[0]) == KEY_ESCAPE) {
            for (const teaching_command& teaching_row : teaching_table) {
                rows.push_back(&teaching_row.listed);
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

key_reaction run_teaching_key(teaching_state& state, unsigned char key)
{
    return run_row(state, [key](const command& c) {
        return c.special == 0 && static_cast<unsigned char>(c.keys[0]) == key;
    });
}

key_reaction run_special_key(teaching_state& state, int code)
{
    return run_row(state, [code](const command& c) { return c.special != 0 && c.special == code; });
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

std::string menu_label(const command& row, const teaching_state& state)
{
    const std::string keys = key_names(row);
    const std::string now = state_of(row, state);
    return std::string(row.label) + " (" + keys.substr(0, keys.find(',')) + ")" +
           (now.empty() ? "" : ": " + now);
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
