// The lesson's options: read from the command line, written for Ctrl+L, listed for --help.
#include "teaching/lesson/lesson.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

#include "app/extras.h"
#include "app/orvena.h"
#include "teaching/common/places.h"
#include "teaching/world/world_camera.h"

namespace {

// The world view's zoom is held to what its view allows as it is drawn; here to what any could.
constexpr int ZOOM_IN_FURTHEST = 30;
// Window sides, in pixels, as X takes them.
constexpr int SIDE_MOST = 32767;

// Reading: each value is a list of numbers between commas.
std::vector<std::string> split(const std::string& value, char at)
{
    // Each separator splits off one part, so n separators give n+1 parts: "1,,2" gives "1", "" and
    // "2", an empty value gives one empty part, and the readers below refuse any empty part.
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t comma = value.find(at); comma != std::string::npos;
         comma = value.find(at, start)) {
        parts.push_back(value.substr(start, comma - start));
        start = comma + 1;
    }
    // The text after the last separator, or the whole value where there is none, is always the
    // final part.
    parts.push_back(value.substr(start));
    return parts;
}

// A finite number, all of the text; strtof rounds it to the float the program keeps.
bool read_float(const std::string& text, float& out)
{
    // strtof would skip leading spaces itself, so a leading space is refused here to make "all of
    // the text" hold at both ends.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) != 0) {
        return false;
    }
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    // end must reach the terminator, so "1.5x" is refused; isfinite refuses "inf", "nan" and
    // values that overflow a float.
    return *end == '\0' && std::isfinite(out);
}

// Reads a whole decimal number in [low, high] into out, leaving out untouched on refusal.
bool read_int(const std::string& text, long low, long high, int& out)
{
    // A leading '+' or space is refused as well; a lone "-" gets past this but strtol leaves end
    // on the '-', so the check below refuses it.
    if (text.empty() ||
        (text[0] != '-' && std::isdigit(static_cast<unsigned char>(text[0])) == 0)) {
        return false;
    }
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // A number too large for long comes back from strtol clamped to the long's limits, which the
    // range check then refuses.
    if (*end != '\0' || value < low || value > high) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

// Exactly N comma-separated floats, each read straight into out, so the parts before a bad one are
// already written when it returns false.
template <int N> bool read_floats(const std::string& value, glm::vec<N, float>& out)
{
    const std::vector<std::string> parts = split(value, ',');
    if (parts.size() != N) {
        return false;
    }
    // For example "1,2" given to a vec3 is refused by the count check above before any part is
    // read.
    for (int i = 0; i < N; ++i) {
        if (!read_float(parts[static_cast<std::size_t>(i)], out[i])) {
            return false;
        }
    }
    return true;
}

// Three numbers, not all zero; out is left as it was otherwise.
bool read_direction(const std::string& value, glm::vec3& out)
{
    // Read into a local first, so a refused value leaves out as it was.
    glm::vec3 direction;
    if (!read_floats(value, direction) || direction == glm::vec3(0)) {
        return false;
    }
    out = direction;
    return true;
}

// A float within [low, high], both ends included; out is written only when it passes.
bool read_degrees(const std::string& value, float low, float high, float& out)
{
    float degrees = 0;
    if (!read_float(value, degrees) || degrees < low || degrees > high) {
        return false;
    }
    out = degrees;
    return true;
}

// Writing: the shortest text that reads back as the very float, without an exponent where one
// of nine digits or fewer does.
std::string number(float value)
{
    // The fixed-notation pass runs first, at 1 to 9 digits. 100 gives "1e+02" at one and two
    // digits, which this pass skips, then "100" at three. 1e10 keeps its exponent at every
    // precision up to 9, so it is found only in the second pass, as "1e+10".
    for (const bool exponent : {false, true}) {
        for (int digits = 1; digits <= 9; ++digits) {
            char text[32];
            std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
            if ((std::strchr(text, 'e') != nullptr) == exponent &&
                std::strtof(text, nullptr) == value) {
                return text;
            }
        }
    }
    // Reached only when no form of up to nine digits reads back as the same float.
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

// Components joined by commas with no spaces, the form read_floats takes back.
template <int N> std::string numbers(const glm::vec<N, float>& v)
{
    std::string text;
    for (int i = 0; i < N; ++i) {
        text += (i == 0 ? "" : ",") + number(v[i]);
    }
    return text;
}

// A mode option's value is its index in this list, and that index is what is stored as the
// lesson's mode.
const char* const mode_names[] = {"fixed", "moving", "viewpoint"};

// One row per option; parsing, the Ctrl+L command, --help and the manual page all walk this one
// table, so a new option needs only a row here.
struct option_row {
    const char* name;   // after the two dashes
    const char* form;   // what follows the '=', or nullptr for an option without a value
    const char* needs;  // for the line that refuses a value
    const char* help;
    bool (*read)(const std::string& value, lesson& l);
    // The value as the option writes it, or "" where the lesson has the start's.
    std::string (*write)(const lesson& l, const lesson& start);
};

// A value equal to the start's writes as "", which lesson_command takes as "leave this option
// out".
template <int N> std::string changed(const glm::vec<N, float>& v, const glm::vec<N, float>& start)
{
    return v == start ? "" : numbers(v);
}

// Compares the exact float, so a value that differs from the start's only in its last bit is still
// written.
std::string changed(float v, float start) { return v == start ? "" : number(v); }

// Flag options can only switch a setting on, and start_lesson has every flag off, so "on" is
// written only for a setting that is on.
std::string flag(bool on, bool start) { return on == start ? "" : "on"; }

// A half degree a step of the world view's turn and tilt.
float steps_to_degrees(int steps) { return static_cast<float>(steps * DEGREES_A_STEP); }
// Rounds to the nearest step; for example 10.2 degrees at half a degree a step is 20.4, which
// rounds to 20 steps.
int degrees_to_steps(float degrees)
{
    return static_cast<int>(std::lround(static_cast<double>(degrees) / DEGREES_A_STEP));
}

// The rows are listed in the order that --help, the manual page and the copied command all follow.
const option_row option_table[] = {
    {"eye", "X,Y,Z", "three numbers", "the eye: gluLookAt's first three numbers",
     [](const std::string& v, lesson& l) { return read_floats(v, l.eye); },
     [](const lesson& l, const lesson& s) { return changed(l.eye, s.eye); }},
    {"target", "X,Y,Z", "three numbers", "the point the eye looks at: gluLookAt's next three",
     [](const std::string& v, lesson& l) { return read_floats(v, l.target); },
     [](const lesson& l, const lesson& s) { return changed(l.target, s.target); }},
    {"up", "X,Y,Z", "three numbers", "gluLookAt's up vector, its last three",
     [](const std::string& v, lesson& l) { return read_floats(v, l.up); },
     [](const lesson& l, const lesson& s) { return changed(l.up, s.up); }},
    {"light", "X,Y,Z,W", "four numbers, W 1 for a point or 0 for a direction other than 0,0,0",
     "light_pos: a point where W is 1, a direction where 0",
     [](const std::string& v, lesson& l) {
         // Read into a local, so a refused light leaves l.light unchanged.
         glm::vec4 light;
         // W must be exactly 0 or 1, and a direction (W 0) may not be the zero vector.
         if (!read_floats(v, light) || (light.w != 0 && light.w != 1) ||
             (light.w == 0 && no_direction(light))) {
             return false;
         }
         l.light = light;
         return true;
     },
     [](const lesson& l, const lesson& s) { return changed(l.light, s.light); }},
    {"mode", "fixed|moving|viewpoint", "fixed, moving or viewpoint",
     "where the frame hands the light over",
     [](const std::string& v, lesson& l) {
         // Names are matched exactly and case-sensitively.
         for (std::int32_t mode = 0; mode < 3; ++mode) {
             if (v == mode_names[mode]) {
                 l.mode = mode;
                 return true;
             }
         }
         return false;
     },
     [](const lesson& l, const lesson& s) {
         // The write indexes mode_names directly, so it expects the mode to be 0, 1 or 2.
         return l.mode == s.mode ? std::string() : mode_names[l.mode];
     }},
    {"light-angle", "DEGREES", "degrees from 0 to 360", "how far the moving light has orbited",
     [](const std::string& v, lesson& l) {
         // Both 0 and 360 are taken.
         return read_degrees(v, 0, static_cast<float>(ANGLE_WRAP), l.light_angle);
     },
     [](const lesson& l, const lesson& s) { return changed(l.light_angle, s.light_angle); }},
    {"light-axis", "X,Y,Z", "three numbers, not all zero", "the axis the moving light orbits",
     [](const std::string& v, lesson& l) { return read_direction(v, l.light_axis); },
     [](const lesson& l, const lesson& s) { return changed(l.light_axis, s.light_axis); }},
    {"cubes-angle", "DEGREES", "degrees from 0 to 360", "how far the cubes have turned",
     [](const std::string& v, lesson& l) {
         return read_degrees(v, 0, static_cast<float>(ANGLE_WRAP), l.cubes_angle);
     },
     [](const lesson& l, const lesson& s) { return changed(l.cubes_angle, s.cubes_angle); }},
    {"spot", nullptr, "", "the light a spot (F5)",
     [](const std::string&, lesson& l) { return l.spot = true; },
     [](const lesson& l, const lesson& s) { return flag(l.spot, s.spot); }},
    {"spot-direction", "X,Y,Z", "three numbers, not all zero", "where the spot points",
     [](const std::string& v, lesson& l) { return read_direction(v, l.spot_direction); },
     [](const lesson& l, const lesson& s) { return changed(l.spot_direction, s.spot_direction); }},
    {"spot-cutoff", "DEGREES", "degrees from 0 to 90", "the spot's half angle",
     [](const std::string& v, lesson& l) {
         // The limits come from the spot cutoff's row in number_rows, so this option accepts the
         // same range that row uses.
         return read_degrees(v, number_rows[SPOT_CUTOFF].low, number_rows[SPOT_CUTOFF].high,
                             l.spot_cutoff);
     },
     [](const lesson& l, const lesson& s) { return changed(l.spot_cutoff, s.spot_cutoff); }},
    {"paused", nullptr, "", "the cubes stand still (space)",
     [](const std::string&, lesson& l) { return l.paused = true; },
     [](const lesson& l, const lesson& s) { return flag(l.paused, s.paused); }},
    {"keys", nullptr, "", "the list of keys shown (F1)",
     [](const std::string&, lesson& l) { return l.shown[PANEL_KEYS] = true; },
     [](const lesson& l, const lesson& s) {
         return flag(l.shown[PANEL_KEYS], s.shown[PANEL_KEYS]);
     }},
    {"calls", nullptr, "", "the frame's calls shown (F2)",
     [](const std::string&, lesson& l) { return l.shown[PANEL_CALLS] = true; },
     [](const lesson& l, const lesson& s) {
         return flag(l.shown[PANEL_CALLS], s.shown[PANEL_CALLS]);
     }},
    {"world-view", nullptr, "", "the world view shown beside the eye's (F3)",
     [](const std::string&, lesson& l) { return l.shown[PANEL_WORLD] = true; },
     [](const lesson& l, const lesson& s) {
         return flag(l.shown[PANEL_WORLD], s.shown[PANEL_WORLD]);
     }},
    {"shaders", nullptr, "", "the lit cubes drawn by shaders (F4)",
     [](const std::string&, lesson& l) { return l.shaders = true; },
     [](const lesson& l, const lesson& s) { return flag(l.shaders, s.shaders); }},
    {"world-turn", "DEGREES", "degrees", "the world view turned about the vertical axis",
     [](const std::string& v, lesson& l) {
         float degrees = 0;
         if (!read_float(v, degrees)) {
             return false;
         }
         // fmod keeps the sign, so -90 stays -90 and turns into a negative number of steps. The %
         // after rounding also catches a value that rounds up to a whole turn.
         const int steps = degrees_to_steps(std::fmod(degrees, 360.0F)) % TURN_STEPS;
         // A negative remainder is lifted by one whole turn, so the stored turn always lies in [0,
         // TURN_STEPS).
         l.world_view.turn = steps < 0 ? steps + TURN_STEPS : steps;
         return true;
     },
     [](const lesson& l, const lesson& s) {
         return l.world_view.turn == s.world_view.turn
                    ? ""
                    : number(steps_to_degrees(l.world_view.turn));
     }},
    {"world-tilt", "DEGREES", "degrees from -85 to 85", "the world view tilted above the horizon",
     [](const std::string& v, lesson& l) {
         // The tilt limit in degrees is derived from TILT_MOST, the limit in steps, so both agree.
         const auto most = steps_to_degrees(TILT_MOST);
         float degrees = 0;
         if (!read_degrees(v, -most, most, degrees)) {
             return false;
         }
         // Stored as the nearest whole step, so the tilt written back can differ slightly from the
         // tilt that was typed.
         l.world_view.tilt = degrees_to_steps(degrees);
         return true;
     },
     [](const lesson& l, const lesson& s) {
         return l.world_view.tilt == s.world_view.tilt
                    ? ""
                    : number(steps_to_degrees(l.world_view.tilt));
     }},
    {"world-zoom", "NOTCHES", "whole notches from -12 to 30",
     "the world view zoomed, in notches of the wheel",
     [](const std::string& v, lesson& l) {
         // The zoom is held here to the widest range any view allows; the view itself narrows it
         // as it draws.
         return read_int(v, -ZOOM_OUT_MOST, ZOOM_IN_FURTHEST, l.world_view.zoom);
     },
     [](const lesson& l, const lesson& s) {
         return l.world_view.zoom == s.world_view.zoom ? "" : std::to_string(l.world_view.zoom);
     }},
    {"window", "WIDTHxHEIGHT", "two whole numbers of pixels",
     "the window's size, without the world view's widening",
     [](const std::string& v, lesson& l) {
         // Only a lower-case x separates the sides: "640x480" is taken, and "640X480" is refused
         // as one part. l.width is written before the height is checked.
         const std::vector<std::string> sides = split(v, 'x');
         return sides.size() == 2 && read_int(sides[0], 1, SIDE_MOST, l.width) &&
                read_int(sides[1], 1, SIDE_MOST, l.height);
     },
     [](const lesson& l, const lesson& s) {
         // Writes both sides whenever either one differs from the start's size.
         return l.width == s.width && l.height == s.height
                    ? ""
                    : std::to_string(l.width) + "x" + std::to_string(l.height);
     }},
    {"full-screen", nullptr, "", "the window fills the screen (F11)",
     [](const std::string&, lesson& l) { return l.full_screen = true; },
     [](const lesson& l, const lesson& s) { return flag(l.full_screen, s.full_screen); }},
};

// A linear search by exact name; nullptr where no row matches.
const option_row* option_named(const std::string& name)
{
    for (const option_row& row : option_table) {
        if (name == row.name) {
            return &row;
        }
    }
    return nullptr;
}

// Gives, for example, "--eye=X,Y,Z" for an option with a value and "--spot" for one without.
std::string usage(const option_row& row)
{
    return std::string("--") + row.name + (row.form != nullptr ? std::string("=") + row.form : "");
}

// The line that refuses an argument, or "" where the option takes it.
std::string take(const std::string& argument, lesson& taken)
{
    // For "--mode=moving", equals is 6, so the name is the 4 characters from index 2: "mode". With
    // no '=', the name runs to the end. "--=1" yields an empty name, which no row has.
    const std::size_t equals = argument.find('=');
    const std::string name =
        argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    const option_row* row = option_named(name);
    if (row == nullptr) {
        return "unknown option '" + argument + "'; see orvena --help";
    }
    // A flag refuses any '=', even "--spot=" with an empty value.
    if (row->form == nullptr) {
        if (equals != std::string::npos) {
            return "--" + name + " takes no value: '" + argument + "'";
        }
        // A flag's read only sets its field to true and returns true, so its result needs no
        // check.
        row->read("", taken);
        return "";
    }
    // An option that takes a value refuses the bare form, for example "--eye".
    if (equals == std::string::npos) {
        return "--" + name + " needs a value, as " + usage(*row);
    }
    const std::string value = argument.substr(equals + 1);
    if (!row->read(value, taken)) {
        return "--" + name + " takes " + row->needs + ", as " + usage(*row) + "; not '" + value +
               "'";
    }
    return "";
}

}  // namespace

lesson start_lesson()
{
    lesson start{};
    start.eye = {HOME_X, HOME_Y, HOME_Z};
    start.target = glm::vec3(0);
    start.up = {0, 1, 0};
    start.light = {0, LIGHT_DISTANCE, 0, 1};
    start.mode = LIGHT_FIXED;
    start.light_angle = 0;
    start.light_axis = {0, 0, 1};
    start.cubes_angle = 0;
    start.paused = false;
    start.spot = false;
    start.spot_direction = {0, -1, 0};
    start.spot_cutoff = SPOT_START_CUTOFF;
    start.shaders = false;
    start.world_view = WORLD_VIEW_START;
    start.width = START_WINDOW_WIDTH;
    start.height = START_WINDOW_HEIGHT;
    start.full_screen = false;
    return start;
}

std::string take_lesson_options(int& argc, char** argv, lesson& taken)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // Anything not starting with "--", and the bare "--", is moved down over the arguments
        // already taken, keeping its order. For example "orvena -geometry 800x600 --spot" leaves
        // "orvena -geometry 800x600".
        if (argument.rfind("--", 0) != 0 || argument.size() == 2) {
            argv[kept++] = argv[i];
            continue;
        }
        std::string refused = take(argument, taken);
        if (!refused.empty()) {
            return refused;
        }
    }
    // argc is shrunk only on success; a refusal returns early, with argv partly compacted and argc
    // unchanged.
    argc = kept;
    argv[argc] = nullptr;
    return "";
}

std::string lesson_command(const lesson& asked)
{
    // Every value is compared with a fresh start lesson, so the command names only what differs
    // from a plain start.
    const lesson start = start_lesson();
    std::string command = "orvena";
    for (const option_row& row : option_table) {
        const std::string value = row.write(asked, start);
        if (!value.empty()) {
            // For example "orvena --spot --window=800x600"; a flag adds its name alone, since its
            // written value is only a marker.
            command += " --" + std::string(row.name) + (row.form != nullptr ? "=" + value : "");
        }
    }
    return command;
}

lesson lesson_of(const frame_snapshot& frame, const teaching_state& state)
{
    // Starting from start_lesson keeps the start's window size where the window box below has no
    // size yet.
    lesson l = start_lesson();
    l.eye = frame.eye;
    l.target = frame.target;
    l.up = frame.up;
    l.light = frame.light;
    l.mode = frame.light_mode;
    l.light_angle = frame.light_angle;
    l.light_axis = frame.light_axis;
    l.cubes_angle = frame.grey_angle;
    // The frame keeps whether it animates, and the lesson keeps whether it is paused: the inverse.
    l.paused = !frame.animate;
    l.spot = frame.spot;
    l.spot_direction = frame.spot_direction;
    l.spot_cutoff = frame.spot_cutoff;
    std::copy(std::begin(state.shown), std::end(state.shown), std::begin(l.shown));
    l.shaders = state.shaders_wanted;
    l.world_view = state.world_view;
    const window_state& window = state.window;
    // While the world view widens the window, the box from before the widening is used, so the
    // copied size opens the window without the widening.
    const window_box& plain = window.widened ? window.unwidened : window.plain;
    // A box with a zero or negative side is skipped, keeping the start size.
    if (plain.width > 0 && plain.height > 0) {
        l.width = plain.width;
        l.height = plain.height;
    }
    l.full_screen = window.full_screen_wanted;
    return l;
}

void apply_lesson(const lesson& asked, teaching_state& state)
{
    // The lesson's width and height are not applied here; of the window, only full_screen_wanted
    // reaches the state.
    cam_x = asked.eye.x;
    cam_y = asked.eye.y;
    cam_z = asked.eye.z;
    for (int i = 0; i < 3; ++i) {
        cam_target[i] = asked.target[i];
        cam_up[i] = asked.up[i];
        light_axis[i] = asked.light_axis[i];
        spot_direction[i] = asked.spot_direction[i];
    }
    spot_on = asked.spot ? 1 : 0;
    spot_cutoff = asked.spot_cutoff;
    for (int i = 0; i < 4; ++i) {
        light_pos[i] = asked.light[i];
    }
    light_mode = asked.mode;
    light_angle = asked.light_angle;
    // One angle for the cubes goes to both objects, and lesson_of reads it back from grey_angle
    // alone.
    ang_obj1 = asked.cubes_angle;
    ang_obj2 = asked.cubes_angle;
    animate = asked.paused ? 0 : 1;
    std::copy(std::begin(asked.shown), std::end(asked.shown), std::begin(state.shown));
    state.shaders_wanted = asked.shaders;
    state.world_view = asked.world_view;
    // Only the wish is set; the state keeps it as full_screen_wanted.
    state.window.full_screen_wanted = asked.full_screen;
}

void write_option_help(std::FILE* out)
{
    for (const option_row& row : option_table) {
        // The usage is left-justified in 30 columns, so the help texts line up unless a usage is
        // longer than that.
        std::fprintf(out, "  %-30s %s\n", usage(row).c_str(), row.help);
    }
}

namespace {

// Text for the manual page: its minus signs escaped, so that troff keeps them as typed.
std::string man_text(const char* text)
{
    std::string escaped;
    for (const char c : std::string(text)) {
        // For example "world-view" becomes "world\-view".
        escaped += c == '-' ? std::string("\\-") : std::string(1, c);
    }
    return escaped;
}

}  // namespace

void write_option_list_man(std::FILE* out)
{
    for (const option_row& row : option_table) {
        if (row.form != nullptr) {
            // .BI alternates bold and italic across its words, so "--name=" is set bold and the
            // form italic; the space between them separates the two words.
            std::fprintf(out, ".TP\n.BI \\-\\-%s= %s\n%s\n", man_text(row.name).c_str(),
                         man_text(row.form).c_str(), man_text(row.help).c_str());
        } else {
            std::fprintf(out, ".TP\n.B \\-\\-%s\n%s\n", man_text(row.name).c_str(),
                         man_text(row.help).c_str());
        }
    }
}
