// The teaching keys and panels without a display: the function keys' commands, the list of
// commands that --help, the key panel and the menu share, the light-calls text, and where the
// light is in the world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/orvena.h"
#include "input/commands.h"
#include "scene_math.h"
#include "scene_start.h"
#include "teaching/common/commands.h"
#include "teaching/common/places.h"
#include "teaching/common/state.h"
#include "teaching/panels/listing.h"
#include "teaching/world/world_camera.h"

namespace {

// Clears every shown flag in the shared teaching state, so the first F1 to F3 press can be checked
// to show only its own panel.
void hide_panels() { std::fill(std::begin(teaching.shown), std::end(teaching.shown), false); }

// Flattens the scene globals that keys act on into one vector, with the int ones as floats, so two
// moments compare with a single ==. The camera's target and up, spot_on and the spot's values are
// not in it.
std::vector<float> scene_values()
{
    return {cam_x,         cam_y,         cam_z,         static_cast<float>(animate),
            ang_obj1,      ang_obj2,      light_angle,   static_cast<float>(light_mode),
            light_pos[0],  light_pos[1],  light_pos[2],  light_pos[3],
            light_axis[0], light_axis[1], light_axis[2], static_cast<float>(timer_ms)};
}

// GLUT's special-key codes: F1 to F12 are 1 to 12, the arrows and the rest 100 to 108.
// F1 to F3 toggle their own panel, F4 the shaders, Home puts the world view back, F11 toggles
// full screen, Ctrl+C asks for a copy; no other key does anything, and none changes the scene.
TEST(TeachingKeys, EachRunsItsOwnCommandAndNothingElse)
{
    // Every check below assumes the scene's start values. In particular, spot_on must start at 0
    // for the F5 check to expect 1 after one press.
    start_scene();
    hide_panels();
    // Starts with full screen off, so the first F11 press is known to turn it on.
    teaching.window.full_screen_wanted = false;
    // Taken before any key is pressed. It is compared at the end to show that no teaching key
    // moved the scene.
    const std::vector<float> scene = scene_values();
    const struct {
        int key;
        panel_id panel;
    } cases[] = {{1, PANEL_KEYS}, {2, PANEL_CALLS}, {3, PANEL_WORLD}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // All panels were hidden before this press, so exactly c.panel must now be shown and every
        // other panel must stay off.
        EXPECT_TRUE(run_special_key(teaching, c.key).ran);
        for (int p = 0; p < PANEL_COUNT; ++p) {
            EXPECT_EQ(teaching.shown[p], p == c.panel) << "panel " << p;
        }
        // The second press hides the panel again. That leaves every panel off for the next case
        // and for the final any_of check.
        EXPECT_TRUE(run_special_key(teaching, c.key).ran);
        EXPECT_FALSE(teaching.shown[c.panel]);
    }
    // 11 is F11. Two presses bring full_screen_wanted back to false.
    EXPECT_TRUE(run_special_key(teaching, 11).ran);
    EXPECT_TRUE(teaching.window.full_screen_wanted);
    EXPECT_TRUE(run_special_key(teaching, 11).ran);
    EXPECT_FALSE(teaching.window.full_screen_wanted);
    // Known off first, so F4 (code 4) can be seen turning the shaders on and then off again.
    teaching.shaders_wanted = false;
    EXPECT_TRUE(run_special_key(teaching, 4).ran);
    EXPECT_TRUE(teaching.shaders_wanted);
    EXPECT_TRUE(run_special_key(teaching, 4).ran);
    EXPECT_FALSE(teaching.shaders_wanted);
    // Moves every field of the world view away from the start, so Home (106) is seen putting back
    // turn, tilt and zoom together.
    teaching.world_view = {3, -7, 5};
    EXPECT_TRUE(run_special_key(teaching, 106).ran);
    EXPECT_EQ(teaching.world_view.turn, WORLD_VIEW_START.turn);
    EXPECT_EQ(teaching.world_view.tilt, WORLD_VIEW_START.tilt);
    EXPECT_EQ(teaching.world_view.zoom, WORLD_VIEW_START.zoom);
    // F5 (code 5) toggles spot_on from 0 to 1 and back. spot_on is not in scene_values, so the
    // final comparison would not catch it; it is checked here instead.
    EXPECT_TRUE(run_special_key(teaching, 5).ran);
    EXPECT_EQ(spot_on, 1);
    EXPECT_TRUE(run_special_key(teaching, 5).ran);
    EXPECT_EQ(spot_on, 0);
    // The function and navigation codes with no command report ran false. 7 to 9 are not covered
    // here.
    for (const int other : {0, 6, 10, 12, 100, 101, 102, 103, 104, 105, 107, 108}) {
        EXPECT_FALSE(run_special_key(teaching, other).ran) << other;
    }
    // Ctrl+D, Escape, and c, C, l and L themselves do nothing here.
    for (const int other : {0, 99, 67, 108, 76, 4, 27, 255}) {
        // 99, 67, 108 and 76 are c, C, l and L, 4 is Ctrl+D and 27 is Escape. run_teaching_key
        // reports none of these as run and asks nothing to follow.
        const key_reaction r = run_teaching_key(teaching, static_cast<unsigned char>(other));
        EXPECT_FALSE(r.ran) << other;
        EXPECT_EQ(r.follows, FOLLOW_NOTHING) << other;
    }
    // 3 is the control code that Ctrl+C sends. The reaction only asks for a copy through
    // FOLLOW_COPY; the copy is not made here.
    const key_reaction copy = run_teaching_key(teaching, 3);
    EXPECT_TRUE(copy.ran);
    EXPECT_EQ(copy.follows, FOLLOW_COPY);
    // 12 is the code that Ctrl+L sends. FOLLOW_COPY_LESSON asks the caller to copy the lesson
    // command.
    const key_reaction lesson = run_teaching_key(teaching, 12);
    EXPECT_TRUE(lesson.ran);
    EXPECT_EQ(lesson.follows, FOLLOW_COPY_LESSON);
    // Each toggle above was pressed an even number of times, so all panels and full screen are
    // back off. The scene must match its starting values.
    EXPECT_FALSE(std::any_of(std::begin(teaching.shown), std::end(teaching.shown),
                             [](bool on) { return on; }));
    EXPECT_FALSE(teaching.window.full_screen_wanted);
    EXPECT_EQ(scene_values(), scene);
}

// Every key that changes the scene is named in the list, and so are the teaching keys and
// Escape, which comes last: --help, the key panel and the menu cannot leave a key out. No two
// rows share a key.
TEST(CommandList, NamesEveryKeyThatDoesSomething)
{
    // Collects every key name of every row, as key_names writes them, to compare against what each
    // key actually does.
    std::vector<std::string> named;
    for (const command* row : all_commands()) {
        // A row with an empty help or label would leave a blank line in --help, the key panel or
        // the menu.
        EXPECT_NE(std::string(row->help), "") << row->keys;
        EXPECT_NE(std::string(row->label), "") << row->keys;
        std::string keys = key_names(*row);
        // key_names joins a row's keys with ", ". For "S, s", the loop pushes "S" and erases
        // through the separator, and the push after the loop adds "s".
        for (std::size_t comma; (comma = keys.find(", ")) != std::string::npos;) {
            named.push_back(keys.substr(0, comma));
            keys.erase(0, comma + 2);
        }
        named.push_back(keys);
    }
    // Tries every byte key except 0 and decides by observation whether it does anything to the
    // scene.
    for (int k = 1; k < 256; ++k) {
        const auto key = static_cast<unsigned char>(k);
        // From two starts, so that no key's effect hides behind a value it already has.
        bool changes = false;
        // The second start, "3LX", covers keys whose effect is setting a value that the first
        // start already holds. changes is ORed across both starts, so a key counts if it acts at
        // either one.
        for (const char* before : {"", "3LX"}) {
            start_scene();
            press_keys(before);
            const std::vector<float> scene = scene_values();
            // A false return from apply_key counts as doing something, just as any change to
            // scene_values does.
            changes = !apply_key(key) || scene_values() != scene || changes;
        }
        // Spells the key the way key_names does: space as "space", KEY_ESCAPE as "Escape", and any
        // other key as its own character.
        const std::string name = key == ' '          ? "space"
                                 : key == KEY_ESCAPE ? "Escape"
                                                     : std::string(1, static_cast<char>(key));
        const bool listed = std::find(named.begin(), named.end(), name) != named.end();
        // The check holds both ways. An unlisted key that acts fails, and so does a listed key
        // that does nothing from either start.
        EXPECT_EQ(listed, changes) << "key " << k;
    }
    // The teaching keys act on the teaching state, not on scene_values, so the byte loop cannot
    // find them. They are checked by name instead.
    for (const char* teaching_key : {"F1", "F2", "F3", "F4", "Home", "F11", "Ctrl+C", "Ctrl+L"}) {
        EXPECT_NE(std::find(named.begin(), named.end(), teaching_key), named.end()) << teaching_key;
    }
    // Each name occurs once. No two rows share a key, and no row repeats one.
    for (const std::string& name : named) {
        EXPECT_EQ(std::count(named.begin(), named.end(), name), 1) << name;
    }
    // The order is part of the list's rule: Escape comes last, the first row is X, and the row at
    // index 6 is "S, s".
    EXPECT_EQ(named.back(), "Escape");
    EXPECT_EQ(key_names(*all_commands().front()), "X");
    EXPECT_EQ(key_names(*all_commands()[6]), "S, s");
}

// One row of the listing table. keys are pressed from the start, and then angle, w and spot are
// written straight into the scene, overriding whatever the keys left.
struct calls_case {
    const char* name;
    bool shaders;
    const char* keys;  // from the start values
    float angle;
    float w;
    bool spot;
    // After the title: the marked line starts with '>', a dimmed one with '~'.
    std::vector<std::string> lines;
};

// Makes gtest print the case's name instead of the struct's bytes when a case fails.
void PrintTo(const calls_case& c, std::ostream* os) { *os << c.name; }

// The lines that the frame fills in: what OpenGL kept, what was handed to the shader.
const char* const kept = "(kept)";
// Expected-text marker for a line whose filled is kept_spot. That line's real text comes from
// filled_text with the frame's read-back values, checked separately below.
const char* const kept_spot = "(kept spot)";
// Marker for a line filled with what the shader was handed.
const char* const held = "(held)";
// Marker for the spot direction handed to the shader.
const char* const held_spot = "(held spot)";

// Fixture for the table-driven listing test. Its instances are registered under the Modes prefix.
class Listing : public ::testing::TestWithParam<calls_case> {};

// The listing shows the frame's calls in their order with their values, as code: every place
// the light's call can stand, the call in its mode's place and marked, and what the mode does not
// do as dimmed comments; as many lines in every mode. gluLookAt's nine numbers on three lines.
// The eye after XXXyZ from home: 1.69 + 0.3, 2.9 - 0.1, 7.49 + 0.1, each rounded to two places.
// With the spot, its direction's line under the light's at each place, and its cone's calls.
TEST_P(Listing, ShowsTheFramesCallsInOrderWithTheirValues)
{
    // Sets the scene for this row in order. Keys come first because the direct writes after them
    // must win.
    const calls_case& c = GetParam();
    start_scene();
    press_keys(c.keys);
    light_angle = c.angle;
    light_pos[3] = c.w;
    spot_on = c.spot ? 1 : 0;
    const std::vector<panel_line> lines =
        listing_lines(snapshot_of_scene(), c.shaders ? "GLSL 3.30 core" : "", false);
    // The listing has one more line than the table row because of the title line.
    ASSERT_EQ(lines.size(), c.lines.size() + 1);
    // Strictly below the limit, so the panel still has room for its help line under the listing.
    ASSERT_LT(lines.size(), MOST_LISTING_LINES) << "with the help line";
    // A non-empty shader version string selects the shader listing, and its title names that
    // version. An empty string selects the fixed pipeline.
    EXPECT_EQ(lines[0].text, c.shaders ? "The GLSL 3.30 core shaders get the light with:"
                                       : "This frame places the camera and the light with:");
    EXPECT_FALSE(lines[0].marked);
    // Only a leading '>' or '~' is a mark and is stripped. Any other expected line is compared
    // whole and must be neither marked nor dimmed.
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        const char mark = c.lines[i][0];
        const panel_line& line = lines[i + 1];
        // Filled lines are compared by their marker, so this test does not depend on read-back
        // values.
        const std::string text = line.filled == filled_from::kept        ? kept
                                 : line.filled == filled_from::kept_spot ? kept_spot
                                 : line.filled == filled_from::held      ? held
                                 : line.filled == filled_from::held_spot ? held_spot
                                                                         : line.text;
        EXPECT_EQ(text, mark == '>' || mark == '~' ? c.lines[i].substr(1) : c.lines[i]);
        EXPECT_EQ(line.marked, mark == '>') << line.text;
        EXPECT_EQ(line.dimmed, mark == '~') << line.text;
    }
}

// What the frame read back from OpenGL, with two places and no sign on a zero.
TEST(Listing, ReadBackLinesShowWhatOpenGLKeptAndWasHanded)
{
    // The first group is the kept or held position, with four numbers; the second is the spot
    // direction, with three. Two places give -0.004 as 0.00 with no sign and -7.149 as -7.15.
    const read_back values = {{-0.004F, 2.81F, -7.149F, 1}, {0.004F, -0.5F, 1}};
    // kept reads the second argument, and held reads the third.
    EXPECT_EQ(filled_text(filled_from::kept, values, {}),
              "// kept in eye space: (0.00, 2.81, -7.15, 1.00)");
    EXPECT_EQ(filled_text(filled_from::kept_spot, values, {}),
              "// and the spot's direction (0.00, -0.50, 1.00)");
    EXPECT_EQ(filled_text(filled_from::held, {}, values),
              "// the shader gets (0.00, 2.81, -7.15, 1.00)");
    EXPECT_EQ(filled_text(filled_from::held_spot, {}, values),
              "// and spot_eye (0.00, -0.50, 1.00)");
}

// gluLookAt's three lines for an eye, the target at the origin and +Y up.
std::vector<std::string> look_at(const char* eye)
{
    // The target at the origin and +Y up are the scene's start values. The padding lines the three
    // comments up under each other.
    return {std::string("gluLookAt(") + eye + ",   // eye",
            "          0.00, 0.00, 0.00,   // target", "          0.00, 1.00, 0.00);  // up"};
}

// The fixed pipeline's lines; spot, where not empty, the spot's direction array.
std::vector<std::string> fixed_lines(const char* array, const std::vector<std::string>& look,
                                     const char* rotation, int place, const char* taken,
                                     const char* spot = "")
{
    // An empty spot string means no spot lines at all.
    const bool with_spot = *spot != '\0';
    // Indexed by place: 0 is the viewpoint, 1 is fixed, 2 is moving. This is the same order that
    // the places table is checked for at the end of the lift test.
    const char* const empty[] = {"~// glLightfv here: the light at the viewpoint",
                                 "~// glLightfv here: the light fixed",
                                 "~// glLightfv here: the light moving"};
    // At the chosen place, it adds the marked glLightfv call and, with the spot, the marked
    // spot-direction call. At each other place it adds one or two dimmed comments instead, so
    // every mode has the same number of lines.
    const auto add_place = [&](std::vector<std::string>& lines, int p) {
        lines.push_back(p == place ? ">glLightfv(GL_LIGHT0, GL_POSITION, light_pos);" : empty[p]);
        if (with_spot) {
            lines.push_back(p == place ? ">glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, spot_dir);"
                                       : "~//   with the spot's direction");
        }
    };
    // The push, rotate and pop lines run only in moving mode (place 2). In any other mode they
    // appear as dimmed comments.
    const std::string dim = place == 2 ? "" : "~// ";
    // The order follows the frame: place 0 sits before gluLookAt (eye coordinates), place 1 after
    // it (world), and place 2 inside the rotation (orbit). The 30 and 2 in the spot calls are the
    // start cut-off and exponent.
    std::vector<std::string> lines = {array};
    if (with_spot) {
        lines.insert(lines.end(), {spot, "glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 30.00f);",
                                   "glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, 2.00f);"});
    }
    lines.insert(lines.end(), {"glMatrixMode(GL_MODELVIEW);", "glLoadIdentity();"});
    add_place(lines, 0);
    lines.insert(lines.end(), look.begin(), look.end());
    add_place(lines, 1);
    lines.insert(lines.end(), {dim + "glPushMatrix();", dim + rotation});
    add_place(lines, 2);
    lines.push_back(dim + "glPopMatrix();");
    // The read-back lines come after the pop, followed by the mode's closing comment.
    lines.push_back(kept);
    if (with_spot) {
        lines.push_back(kept_spot);
    }
    lines.push_back(taken);
    return lines;
}

// The shader version of fixed_lines. The view is built first, the angle, axis and orbit lines are
// plain only in moving mode, and then the three light_eye expressions follow with the chosen one
// marked and the others dimmed.
std::vector<std::string> shader_lines(const char* light, const char* eye, const char* angle,
                                      const char* axis, int place, const char* taken,
                                      const char* spot = "")
{
    const bool with_spot = *spot != '\0';
    const char* const expressions[] = {"glm::vec4 light_eye = light_pos;",
                                       "glm::vec4 light_eye = view * light_pos;",
                                       "glm::vec4 light_eye = view * orbit * light_pos;"};
    const char* const spot_expressions[] = {
        "glm::vec3 spot_eye = spot_dir;", "glm::vec3 spot_eye = glm::mat3(view) * spot_dir;",
        "glm::vec3 spot_eye = glm::mat3(view * orbit) * spot_dir;"};
    // The same rule as in fixed_lines: the orbit's three lines count only in moving mode.
    const std::string dim = place == 2 ? "" : "~// ";
    std::vector<std::string> lines = {light};
    if (with_spot) {
        lines.push_back(spot);
    }
    lines.insert(lines.end(),
                 {eye, "glm::vec3 target(0.00f, 0.00f, 0.00f);",
                  "glm::vec3 up(0.00f, 1.00f, 0.00f);",
                  "glm::mat4 view = glm::lookAt(eye, target, up);", dim + angle, dim + axis,
                  dim + "glm::mat4 orbit = glm::rotate(glm::mat4(1), angle, axis);"});
    // Every expression keeps its line in every mode, so the listing's length never depends on the
    // mode.
    for (int p = 0; p < 3; ++p) {
        const bool chosen = p == place;
        lines.push_back((chosen ? ">" : "~// ") + std::string(expressions[p]));
        if (with_spot) {
            lines.push_back(chosen ? std::string(">") + spot_expressions[p]
                                   : "~//   and spot_eye from spot_dir");
        }
    }
    // The uniform is set once, after whichever expression the mode chose.
    lines.push_back("glUniform4fv(light_eye_at, 1, glm::value_ptr(light_eye));");
    if (with_spot) {
        lines.insert(lines.end(), {"glUniform3fv(spot_eye_at, 1, glm::value_ptr(spot_eye));",
                                   "glUniform1f(spot_cutoff_at, 30.00f);",
                                   "glUniform1f(spot_exponent_at, 2.00f);"});
    }
    // The held lines report what the shader received, with the spot's line after it when the spot
    // is on.
    lines.push_back(held);
    if (with_spot) {
        lines.push_back(held_spot);
    }
    lines.push_back(taken);
    return lines;
}

// The eye's start position at two places.
const char* const home_eye = "1.69, 2.90, 7.49";
// The rotate line at angle 0 about Z. It appears dimmed in the fixed and viewpoint cases.
const char* const no_rotation = "glRotatef(0.00f, 0.00f, 0.00f, 1.00f);";

// Each row's expected values follow from its keys. With the spot on, '2' leaves the light at (3,
// 0, 0) and the spot pointing along -x. After O, the eye is at (0, 0, 5). Viewpoint and
// ViewpointDirection differ only by '4', which moves the light to the origin, and by w.
INSTANTIATE_TEST_SUITE_P(
    Modes, Listing,
    ::testing::Values(
        calls_case{"Fixed", false, "", 0, 1, false,
                   fixed_lines("GLfloat light_pos[] = { 0.00f, 3.00f, 0.00f, 1.00f };",
                               look_at(home_eye), no_rotation, 1,
                               "// in world coordinates: it stays in the world")},
        calls_case{"FixedAfterTheEyeMoved", false, "XXXyZ2", 0, 1, false,
                   fixed_lines("GLfloat light_pos[] = { 3.00f, 0.00f, 0.00f, 1.00f };",
                               look_at("1.99, 2.80, 7.59"), no_rotation, 1,
                               "// in world coordinates: it stays in the world")},
        calls_case{"FixedDirection", false, "", 0, 0, false,
                   fixed_lines("GLfloat light_pos[] = { 0.00f, 3.00f, 0.00f, 0.00f };",
                               look_at(home_eye), no_rotation, 1,
                               "// in world coordinates: a direction, parallel rays")},
        calls_case{"FixedSpot", false, "2", 0, 1, true,
                   fixed_lines("GLfloat light_pos[] = { 3.00f, 0.00f, 0.00f, 1.00f };",
                               look_at(home_eye), no_rotation, 1,
                               "// in world coordinates: it stays in the world",
                               "GLfloat spot_dir[] = { -1.00f, 0.00f, 0.00f };")},
        calls_case{"Moving", false, "L", 37, 1, false,
                   fixed_lines("GLfloat light_pos[] = { 0.00f, 3.00f, 0.00f, 1.00f };",
                               look_at(home_eye), "glRotatef(37.00f, 0.00f, 0.00f, 1.00f);", 2,
                               "// in world coordinates, turned by the orbit")},
        calls_case{"MovingAboutX", false, "L3T", 360, 1, false,
                   fixed_lines("GLfloat light_pos[] = { 0.00f, 0.00f, 3.00f, 1.00f };",
                               look_at("1.69, 2.90, -7.49"),
                               "glRotatef(360.00f, 1.00f, 0.00f, 0.00f);", 2,
                               "// in world coordinates, turned by the orbit")},
        calls_case{"MovingDirection", false, "L2", 90, 0, false,
                   fixed_lines("GLfloat light_pos[] = { 3.00f, 0.00f, 0.00f, 0.00f };",
                               look_at(home_eye), "glRotatef(90.00f, 0.00f, 0.00f, 1.00f);", 2,
                               "// in world coordinates, turned: a direction")},
        calls_case{"MovingSpot", false, "L", 37, 1, true,
                   fixed_lines("GLfloat light_pos[] = { 0.00f, 3.00f, 0.00f, 1.00f };",
                               look_at(home_eye), "glRotatef(37.00f, 0.00f, 0.00f, 1.00f);", 2,
                               "// in world coordinates, turned by the orbit",
                               "GLfloat spot_dir[] = { 0.00f, -1.00f, 0.00f };")},
        calls_case{"Viewpoint", false, "LlO4", 12, 1, false,
                   fixed_lines("GLfloat light_pos[] = { 0.00f, 0.00f, 0.00f, 1.00f };",
                               look_at("0.00, 0.00, 5.00"),
                               "glRotatef(12.00f, 0.00f, 0.00f, 1.00f);", 0,
                               "// in eye coordinates: it moves with the eye")},
        calls_case{"ViewpointDirection", false, "LlO", 12, 0, false,
                   fixed_lines("GLfloat light_pos[] = { 0.00f, 3.00f, 0.00f, 0.00f };",
                               look_at("0.00, 0.00, 5.00"),
                               "glRotatef(12.00f, 0.00f, 0.00f, 1.00f);", 0,
                               "// in eye coordinates: a direction turning with the eye")},
        calls_case{"ShadersFixed", true, "", 0, 1, false,
                   shader_lines("glm::vec4 light_pos(0.00f, 3.00f, 0.00f, 1.00f);",
                                "glm::vec3 eye(1.69f, 2.90f, 7.49f);",
                                "float angle = glm::radians(0.00f);",
                                "glm::vec3 axis(0.00f, 0.00f, 1.00f);", 1,
                                "// seen from the eye: the light stays in the world")},
        calls_case{"ShadersMoving", true, "L3", 37, 1, false,
                   shader_lines("glm::vec4 light_pos(0.00f, 0.00f, 3.00f, 1.00f);",
                                "glm::vec3 eye(1.69f, 2.90f, 7.49f);",
                                "float angle = glm::radians(37.00f);",
                                "glm::vec3 axis(1.00f, 0.00f, 0.00f);", 2,
                                "// turned by the orbit, then seen from the eye")},
        calls_case{"ShadersViewpoint", true, "LLO", 0, 1, false,
                   shader_lines("glm::vec4 light_pos(0.00f, 3.00f, 0.00f, 1.00f);",
                                "glm::vec3 eye(0.00f, 0.00f, 5.00f);",
                                "float angle = glm::radians(0.00f);",
                                "glm::vec3 axis(0.00f, 0.00f, 1.00f);", 0,
                                "// light_pos as it is: it moves with the eye")},
        calls_case{"ShadersViewpointSpot", true, "LLO", 0, 1, true,
                   shader_lines("glm::vec4 light_pos(0.00f, 3.00f, 0.00f, 1.00f);",
                                "glm::vec3 eye(0.00f, 0.00f, 5.00f);",
                                "float angle = glm::radians(0.00f);",
                                "glm::vec3 axis(0.00f, 0.00f, 1.00f);", 0,
                                "// light_pos as it is: it moves with the eye",
                                "glm::vec3 spot_dir(0.00f, -1.00f, 0.00f);")}),
    [](const ::testing::TestParamInfo<calls_case>& info) { return std::string(info.param.name); });

// Every number the mouse can change stands once where the text shows its value, in the same
// line and place in every mode: gluLookAt's nine, light_pos's four, and with the spot its
// direction's three and its cut-off.
TEST(Listing, NumbersStandWhereTheirValuesAreShown)
{
    // Distinct, uneven values are set so that every number's text can be told apart and matched to
    // its own shown_value. light x at -0.004 also checks that the text can round to 0.00.
    start_scene();
    cam_x = -9.87F;
    cam_target[2] = 0.25F;
    cam_up[0] = -0.5F;
    light_pos[0] = -0.004F;  // shown as 0.00
    light_pos[2] = 4.5F;
    light_pos[3] = 0;
    spot_direction[0] = 0.3F;
    spot_cutoff = 12.5F;
    for (const bool spot : {false, true}) {
        spot_on = spot ? 1 : 0;
        // Without the spot, only numbers below SPOT_X may appear, so the spot's numbers must come
        // last in number_id.
        const int count = spot ? NUMBER_COUNT : SPOT_X;
        for (const bool shaders : {false, true}) {
            // Filled by the first mode and then required of the others, so no number changes line
            // or column between modes.
            std::vector<std::pair<std::size_t, std::size_t>> where;
            for (int mode = 0; mode < 3; ++mode) {
                SCOPED_TRACE(std::to_string(mode) + (shaders ? " shaders" : "") +
                             (spot ? " spot" : ""));
                light_mode = mode;
                const frame_snapshot frame = snapshot_of_scene();
                std::vector<int> seen(static_cast<std::size_t>(count), 0);
                std::vector<std::pair<std::size_t, std::size_t>> found(
                    static_cast<std::size_t>(count));
                const std::vector<panel_line> lines =
                    listing_lines(frame, shaders ? "GLSL 3.30 core" : "", false);
                for (std::size_t i = 0; i < lines.size(); ++i) {
                    const panel_line& line = lines[i];
                    for (const number_span& span : line.numbers) {
                        // Each span must name a known number and lie inside its line's text.
                        ASSERT_GE(span.number, EYE_X);
                        ASSERT_LT(span.number, count);
                        ASSERT_LE(span.end, line.text.size());
                        const auto n = static_cast<std::size_t>(span.number);
                        ++seen[n];
                        found[n] = {i, span.begin};
                        const std::string text =
                            line.text.substr(span.begin, span.end - span.begin);
                        // 0.005 is half a unit in the second place, the most that rounding to two
                        // places can move a value.
                        EXPECT_NEAR(std::stod(text), shown_value(frame, span.number), 0.005)
                            << line.text;
                        // The span covers only sign, digits and point, never an f suffix or a
                        // comma. That keeps it a clean target for the mouse.
                        EXPECT_EQ(text.find_first_not_of("-0123456789."), std::string::npos)
                            << text;
                        // No number sits on the marked call. The call names its arrays, and the
                        // values stand where the arrays are filled.
                        EXPECT_FALSE(line.marked) << line.text;
                    }
                }
                // Each number shows exactly once: neither left out nor repeated.
                EXPECT_EQ(seen, std::vector<int>(static_cast<std::size_t>(count), 1));
                if (where.empty()) {
                    where = found;
                }
                EXPECT_EQ(found, where) << "the numbers moved";
            }
        }
    }
}

// Each number's help line says which coordinates this mode takes it in and what the light then
// does, true of that mode: fixed, the eye moves and the light stays in the world; at the
// viewpoint the light rides with the eye; moving, it orbits in the world. w's says what w is.
TEST(LightCalls, HelpSaysHowThisFrameTakesTheNumber)
{
    start_scene();
    const struct {
        int mode;
        number_id number;
        bool shaders;
        const char* says;
    } cases[] = {
        {LIGHT_FIXED, EYE_X, false, "eye x, in the world: the light stays in the world"},
        {LIGHT_FIXED, EYE_Z, true, "eye z, in the world: the light stays in the world"},
        {LIGHT_FIXED, LIGHT_X, false, "light x, in world coordinates: after gluLookAt"},
        {LIGHT_FIXED, LIGHT_X, true, "light x, in world coordinates, times view"},
        {LIGHT_FIXED, LIGHT_W, false, "w = 1: a point in world coordinates; click: a direction"},
        {LIGHT_FIXED, SPOT_Y, false, "spot y, in world coordinates: after gluLookAt"},
        {LIGHT_MOVING, EYE_Y, false, "eye y, in the world: the light orbits all the same"},
        {LIGHT_MOVING, EYE_X, true, "eye x, in the world: the light orbits all the same"},
        {LIGHT_MOVING, LIGHT_Y, false, "light y, in world coordinates, turned by glRotatef"},
        {LIGHT_MOVING, LIGHT_Y, true, "light y, in world coordinates, times view * orbit"},
        {LIGHT_MOVING, LIGHT_W, false, "w = 1: a point turned by glRotatef; click: a direction"},
        {LIGHT_MOVING, LIGHT_W, true, "w = 1: a point turned by the orbit; click: a direction"},
        {LIGHT_MOVING, SPOT_Z, true, "spot z, in world coordinates, times view * orbit"},
        {LIGHT_VIEWPOINT, EYE_X, false, "eye x, in the world: the light rides with the eye"},
        {LIGHT_VIEWPOINT, EYE_Z, true, "eye z, in the world: the light rides with the eye"},
        {LIGHT_VIEWPOINT, LIGHT_Z, false, "light z, in eye coordinates: before gluLookAt"},
        {LIGHT_VIEWPOINT, LIGHT_Z, true, "light z, in eye coordinates: no matrix multiplies it"},
        {LIGHT_VIEWPOINT, LIGHT_W, false, "w = 1: a point in eye coordinates; click: a direction"},
        {LIGHT_VIEWPOINT, SPOT_X, false, "spot x, in eye coordinates: before gluLookAt"},
    };
    // gluLookAt's target and up vector, and the cut-off, are the same in every mode.
    for (int mode = 0; mode < 3; ++mode) {
        // These three help lines are checked in every mode because no mode's matrices touch them.
        light_mode = mode;
        EXPECT_EQ(number_help(snapshot_of_scene(), TARGET_Y, false),
                  "target y, in world coordinates: where the eye looks");
        EXPECT_EQ(number_help(snapshot_of_scene(), UP_X, true),
                  "up x: which way is up in the eye's view");
        EXPECT_EQ(number_help(snapshot_of_scene(), SPOT_CUTOFF, false),
                  "the cone's half angle, in degrees: no matrix takes it");
    }
    for (const auto& c : cases) {
        // Each row sets only the mode. The text depends on the mode, the number and whether
        // shaders are shown.
        light_mode = c.mode;
        EXPECT_EQ(number_help(snapshot_of_scene(), c.number, c.shaders), c.says);
    }
    // With w at 0, light_pos becomes a direction. w's help names the rays' source, and x's help
    // turns into "direction x".
    light_pos[3] = 0;
    EXPECT_EQ(number_help(snapshot_of_scene(), LIGHT_W, false),
              "w = 0: parallel rays from (0.00, 3.00, 0.00)");
    EXPECT_EQ(number_help(snapshot_of_scene(), LIGHT_X, false).rfind("direction x", 0), 0U);
    // '4' puts the light at the origin and resets w to 1. With a point at the origin, w's help
    // says the light has no direction.
    apply_key('4');
    EXPECT_EQ(light_pos[3], 1.0F) << "a light key makes it a point light again";
    EXPECT_EQ(number_help(snapshot_of_scene(), LIGHT_W, false),
              "w = 1: at the origin a light has no direction");
}

// While the light's call is moved it stands in none of its places: its own place shows what
// the others show, dimmed like them; nothing else of the listing changes.
TEST(Listing, WhileTheCallIsLiftedItsPlaceShowsAsTheOthers)
{
    // Each pipeline and mode starts from a fresh scene, so the lifted and unlifted listings come
    // from the same snapshot.
    for (const bool shaders : {false, true}) {
        for (int mode = 0; mode < 3; ++mode) {
            SCOPED_TRACE(std::string(shaders ? "shaders" : "fixed pipeline") + " mode " +
                         std::to_string(mode));
            start_scene();
            light_mode = mode;
            const std::vector<panel_line> on =
                listing_lines(snapshot_of_scene(), shaders ? "GLSL 3.30 core" : "", false);
            const std::vector<panel_line> lifted =
                listing_lines(snapshot_of_scene(), shaders ? "GLSL 3.30 core" : "", true);
            ASSERT_EQ(lifted.size(), on.size());
            std::vector<int> shown_places;
            for (std::size_t i = 0; i < lifted.size(); ++i) {
                EXPECT_FALSE(lifted[i].marked) << lifted[i].text;
                // Only the three place lines carry a place. While the call is lifted, each of them
                // is dimmed.
                if (lifted[i].place != NO_PLACE) {
                    shown_places.push_back(lifted[i].place);
                    EXPECT_TRUE(lifted[i].dimmed);
                }
                // Lines that were not marked keep their text. The marked line held the call, now
                // shown by lifted_call, and it stood at the mode's own place.
                if (!on[i].marked) {
                    EXPECT_EQ(lifted[i].text, on[i].text);
                } else {
                    EXPECT_EQ(lifted_call(snapshot_of_scene(), shaders).front().text, on[i].text);
                    EXPECT_EQ(on[i].place, place_of_mode(mode));
                }
            }
            // The place lines run from top to bottom as places 0, 1, 2.
            EXPECT_EQ(shown_places, (std::vector<int>{0, 1, 2}));
        }
    }
    // The places table maps index to mode in the same order that fixed_lines and shader_lines use.
    EXPECT_EQ(places[0].mode, LIGHT_VIEWPOINT);
    EXPECT_EQ(places[1].mode, LIGHT_FIXED);
    EXPECT_EQ(places[2].mode, LIGHT_MOVING);
}

// Brings the double-precision world position into the scene's vec3 type, so it can be compared
// with the matrix results.
vec3 as_vec(const glm::dvec3& p) { return {p.x, p.y, p.z}; }

// The light's world position against the textbook matrices: turned by the rotation, or
// carried out of eye coordinates by the inverse of the camera's view.
TEST(LightInWorld, IsWhereEachModePutsTheLight)
{
    // X and y move the eye off its start. 3 puts the light at (0, 0, 3) and the orbit about X,
    // which gives the moving case a rotation to check.
    start_scene();
    apply_key('X');
    apply_key('y');
    apply_key('3');  // (0, 0, 3), about X
    const vec3 pos = {0, 0, 3};
    light_angle = 50;
    // Column-major: view[12] to view[14] are the translation t, and view[0], view[1], view[2] form
    // R's first column, which is the first row of R^T. So each expected coordinate is a column of
    // R dotted with p - t.
    const mat4 view = camera_view(cam_x, cam_y, cam_z);
    const struct {
        int mode;
        vec3 expected;
    } cases[] = {
        {LIGHT_FIXED, pos},
        {LIGHT_MOVING, transform_point(rotation(50, 1, 0, 0), pos)},
        // The view's inverse: R^T (p - t).
        {LIGHT_VIEWPOINT,
         {view[0] * (pos[0] - view[12]) + view[1] * (pos[1] - view[13]) +
              view[2] * (pos[2] - view[14]),
          view[4] * (pos[0] - view[12]) + view[5] * (pos[1] - view[13]) +
              view[6] * (pos[2] - view[14]),
          view[8] * (pos[0] - view[12]) + view[9] * (pos[1] - view[13]) +
              view[10] * (pos[2] - view[14])}},
    };
    // Each mode's light_in_world must agree with the textbook result to within 1e-5.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        light_mode = c.mode;
        const vec3 got = as_vec(light_in_world(snapshot_of_scene()).position);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(got[i], c.expected[i], 1e-5);
        }
    }
    // In the viewpoint mode the light is the same distance from the eye as light_pos from the
    // origin, and moves when the eye moves.
    light_mode = LIGHT_VIEWPOINT;
    // Taken before O moves the eye, so the last check can show that the light moved with it.
    const vec3 before = as_vec(light_in_world(snapshot_of_scene()).position);
    apply_key('O');
    const vec3 after = as_vec(light_in_world(snapshot_of_scene()).position);
    // (0, 0, 5 + 3) is what an eye at (0, 0, 5) gives, looking at the origin with +Y up. Its view
    // has no turn and only shifts by -5 along z, so the inverse adds 5 to the light's z of 3.
    EXPECT_NEAR(after[0], 0, 1e-6);
    EXPECT_NEAR(after[1], 0, 1e-6);
    EXPECT_NEAR(after[2], 5 + 3, 1e-6);
    // The light moved by more than a unit in x and z together, showing that it follows the eye
    // rather than staying put.
    EXPECT_GT(std::abs(after[2] - before[2]) + std::abs(after[0] - before[0]), 1);
}

}  // namespace
