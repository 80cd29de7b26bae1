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
#include "teaching/commands.h"
#include "teaching/light_calls.h"
#include "teaching/panels.h"
#include "teaching/world_camera.h"

namespace {

void hide_panels() { std::fill(std::begin(panel_shown), std::end(panel_shown), false); }

std::vector<float> scene_values()
{
    return {cam_x,         cam_y,         cam_z,         static_cast<float>(animate),
            ang_obj1,      ang_obj2,      light_angle,   static_cast<float>(light_mode),
            light_pos[0],  light_pos[1],  light_pos[2],  light_pos[3],
            light_axis[0], light_axis[1], light_axis[2], static_cast<float>(timer_ms)};
}

// GLUT's special-key codes: F1 to F12 are 1 to 12, the arrows and the rest 100 to 108.
// F1 to F3 toggle their own panel, F4 the shaders, Home puts the world view back, F11 toggles
// full screen; no other special key does anything, and none changes the scene.
TEST(TeachingKeys, EachRunsItsOwnCommandAndNothingElse)
{
    start_scene();
    hide_panels();
    full_screen_wanted = false;
    const std::vector<float> scene = scene_values();
    const struct {
        int key;
        panel_id panel;
    } cases[] = {{1, PANEL_KEYS}, {2, PANEL_CALLS}, {3, PANEL_WORLD}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(run_special_key(c.key));
        for (int p = 0; p < PANEL_COUNT; ++p) {
            EXPECT_EQ(panel_shown[p], p == c.panel) << "panel " << p;
        }
        EXPECT_TRUE(run_special_key(c.key));
        EXPECT_FALSE(panel_shown[c.panel]);
    }
    EXPECT_TRUE(run_special_key(11));
    EXPECT_TRUE(full_screen_wanted);
    EXPECT_TRUE(run_special_key(11));
    EXPECT_FALSE(full_screen_wanted);
    shaders_wanted = false;
    EXPECT_TRUE(run_special_key(4));
    EXPECT_TRUE(shaders_wanted);
    EXPECT_TRUE(run_special_key(4));
    EXPECT_FALSE(shaders_wanted);
    world_view = {3, -7, 5};
    EXPECT_TRUE(run_special_key(106));
    EXPECT_EQ(world_view.turn, WORLD_VIEW_START.turn);
    EXPECT_EQ(world_view.tilt, WORLD_VIEW_START.tilt);
    EXPECT_EQ(world_view.zoom, WORLD_VIEW_START.zoom);
    for (const int other : {0, 5, 10, 12, 100, 101, 102, 103, 104, 105, 107, 108}) {
        EXPECT_FALSE(run_special_key(other)) << other;
    }
    EXPECT_FALSE(
        std::any_of(std::begin(panel_shown), std::end(panel_shown), [](bool on) { return on; }));
    EXPECT_FALSE(full_screen_wanted);
    EXPECT_EQ(scene_values(), scene);
}

// Every key that changes the scene is named in the list, and so are the teaching keys and
// Escape, which comes last: --help, the key panel and the menu cannot leave a key out. No two
// rows share a key.
TEST(CommandList, NamesEveryKeyThatDoesSomething)
{
    std::vector<std::string> named;
    for (const command* row : all_commands()) {
        EXPECT_NE(std::string(row->help), "") << row->keys;
        EXPECT_NE(std::string(row->label), "") << row->keys;
        std::string keys = key_names(*row);
        for (std::size_t comma; (comma = keys.find(", ")) != std::string::npos;) {
            named.push_back(keys.substr(0, comma));
            keys.erase(0, comma + 2);
        }
        named.push_back(keys);
    }
    for (int k = 1; k < 256; ++k) {
        const auto key = static_cast<unsigned char>(k);
        // From two starts, so that no key's effect hides behind a value it already has.
        bool changes = false;
        for (const char* before : {"", "3LX"}) {
            start_scene();
            press_keys(before);
            const std::vector<float> scene = scene_values();
            changes = !apply_key(key) || scene_values() != scene || changes;
        }
        const std::string name = key == ' '          ? "space"
                                 : key == KEY_ESCAPE ? "Escape"
                                                     : std::string(1, static_cast<char>(key));
        const bool listed = std::find(named.begin(), named.end(), name) != named.end();
        EXPECT_EQ(listed, changes) << "key " << k;
    }
    for (const char* teaching_key : {"F1", "F2", "F3", "F4", "Home", "F11"}) {
        EXPECT_NE(std::find(named.begin(), named.end(), teaching_key), named.end()) << teaching_key;
    }
    for (const std::string& name : named) {
        EXPECT_EQ(std::count(named.begin(), named.end(), name), 1) << name;
    }
    EXPECT_EQ(named.back(), "Escape");
    EXPECT_EQ(key_names(*all_commands().front()), "X");
    EXPECT_EQ(key_names(*all_commands()[6]), "S, s");
}

struct calls_case {
    const char* name;
    const char* keys;  // from the start values
    float angle;
    float w;
    std::vector<std::string> calls;  // after the title; the marked one starts with '>'
};

void PrintTo(const calls_case& c, std::ostream* os) { *os << c.name; }

// The line of what OpenGL kept, which the frame fills in.
const char* const kept = "(kept)";

class LightCalls : public ::testing::TestWithParam<calls_case> {};

TEST_P(LightCalls, ShowTheFramesCallsInOrderWithTheirValues)
{
    const calls_case& c = GetParam();
    start_scene();
    press_keys(c.keys);
    light_angle = c.angle;
    light_pos[3] = c.w;
    const std::vector<panel_line> lines = light_call_lines(false);
    ASSERT_EQ(lines.size(), c.calls.size() + 1);
    EXPECT_EQ(lines[0].text, "This frame places the camera and the light with:");
    EXPECT_FALSE(lines[0].marked);
    for (std::size_t i = 0; i < c.calls.size(); ++i) {
        const bool marked = c.calls[i][0] == '>';
        const panel_line& line = lines[i + 1];
        EXPECT_EQ(line.filled == filled_from::kept ? std::string(kept) : line.text,
                  marked ? c.calls[i].substr(1) : c.calls[i]);
        EXPECT_EQ(line.marked, marked) << line.text;
    }
}

// What the frame read back from OpenGL, with two places and no sign on a zero.
TEST(LightCalls, KeptLineShowsWhatOpenGLKept)
{
    const float values[4] = {-0.004F, 2.81F, -7.149F, 1};
    EXPECT_EQ(kept_line(values), "// OpenGL keeps (0.00, 2.81, -7.15, 1.00) in eye space");
}

// The eye after XXXyZ from home: 1.69 + 0.3, 2.9 - 0.1, 7.49 + 0.1, each rounded to two places.
INSTANTIATE_TEST_SUITE_P(
    Modes, LightCalls,
    ::testing::Values(
        calls_case{"Fixed",
                   "",
                   0,
                   1,
                   {"glLoadIdentity();", "gluLookAt(1.69, 2.90, 7.49,  0, 0, 0,  0, 1, 0);",
                    ">glLightfv(GL_LIGHT0, GL_POSITION, { 0.00, 3.00, 0.00, 1.00 });", kept,
                    "// taken in world coordinates"}},
        calls_case{"FixedAfterTheEyeMoved",
                   "XXXyZ2",
                   0,
                   1,
                   {"glLoadIdentity();", "gluLookAt(1.99, 2.80, 7.59,  0, 0, 0,  0, 1, 0);",
                    ">glLightfv(GL_LIGHT0, GL_POSITION, { 3.00, 0.00, 0.00, 1.00 });", kept,
                    "// taken in world coordinates"}},
        calls_case{"FixedDirection",
                   "",
                   0,
                   0,
                   {"glLoadIdentity();", "gluLookAt(1.69, 2.90, 7.49,  0, 0, 0,  0, 1, 0);",
                    ">glLightfv(GL_LIGHT0, GL_POSITION, { 0.00, 3.00, 0.00, 0.00 });", kept,
                    "// taken in world coordinates: a direction, parallel rays"}},
        calls_case{"Moving",
                   "L",
                   37,
                   1,
                   {"glLoadIdentity();", "gluLookAt(1.69, 2.90, 7.49,  0, 0, 0,  0, 1, 0);",
                    "glPushMatrix();", "glRotatef(37.00, 0.00, 0.00, 1.00);",
                    ">glLightfv(GL_LIGHT0, GL_POSITION, { 0.00, 3.00, 0.00, 1.00 });", kept,
                    "glPopMatrix();",
                    "// taken in world coordinates turned by the angle about the axis"}},
        calls_case{"MovingAboutX",
                   "L3T",
                   360,
                   1,
                   {"glLoadIdentity();", "gluLookAt(1.69, 2.90, -7.49,  0, 0, 0,  0, 1, 0);",
                    "glPushMatrix();", "glRotatef(360.00, 1.00, 0.00, 0.00);",
                    ">glLightfv(GL_LIGHT0, GL_POSITION, { 0.00, 0.00, 3.00, 1.00 });", kept,
                    "glPopMatrix();",
                    "// taken in world coordinates turned by the angle about the axis"}},
        calls_case{"MovingDirection",
                   "L2",
                   90,
                   0,
                   {"glLoadIdentity();", "gluLookAt(1.69, 2.90, 7.49,  0, 0, 0,  0, 1, 0);",
                    "glPushMatrix();", "glRotatef(90.00, 0.00, 0.00, 1.00);",
                    ">glLightfv(GL_LIGHT0, GL_POSITION, { 3.00, 0.00, 0.00, 0.00 });", kept,
                    "glPopMatrix();",
                    "// taken in world coordinates turned by the angle: a direction"}},
        calls_case{"Viewpoint",
                   "LlO4",
                   12,
                   1,
                   {"glLoadIdentity();",
                    ">glLightfv(GL_LIGHT0, GL_POSITION, { 0.00, 0.00, 0.00, 1.00 });", kept,
                    "gluLookAt(0.00, 0.00, 5.00,  0, 0, 0,  0, 1, 0);",
                    "// taken in eye coordinates: the light moves with the eye"}},
        calls_case{"ViewpointDirection",
                   "LlO",
                   12,
                   0,
                   {"glLoadIdentity();",
                    ">glLightfv(GL_LIGHT0, GL_POSITION, { 0.00, 3.00, 0.00, 0.00 });", kept,
                    "gluLookAt(0.00, 0.00, 5.00,  0, 0, 0,  0, 1, 0);",
                    "// taken in eye coordinates: a direction that turns with the eye"}}),
    [](const ::testing::TestParamInfo<calls_case>& info) { return std::string(info.param.name); });

// The seven numbers the mouse can change stand once each where the text shows their values: the
// eye in gluLookAt, light_pos in glLightfv, in every mode.
TEST(LightCalls, NumbersStandWhereTheirValuesAreShown)
{
    start_scene();
    cam_x = -9.87F;
    light_pos[0] = -0.004F;  // shown as 0.00
    light_pos[2] = 4.5F;
    light_pos[3] = 0;
    const float* const values[] = {&cam_x,        &cam_y,        &cam_z,       &light_pos[0],
                                   &light_pos[1], &light_pos[2], &light_pos[3]};
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        light_mode = mode;
        std::vector<int> seen(7, 0);
        for (const panel_line& line : light_call_lines(false)) {
            for (const number_span& span : line.numbers) {
                ASSERT_GE(span.number, EYE_X);
                ASSERT_LE(span.number, LIGHT_W);
                ASSERT_LE(span.end, line.text.size());
                ++seen[static_cast<std::size_t>(span.number)];
                const std::string text = line.text.substr(span.begin, span.end - span.begin);
                EXPECT_NEAR(std::stod(text), *values[span.number], 0.005) << line.text;
                EXPECT_EQ(text.find_first_not_of("-0123456789."), std::string::npos) << text;
                EXPECT_EQ(line.marked, span.number >= LIGHT_X) << line.text;
            }
        }
        EXPECT_EQ(seen, std::vector<int>(7, 1));
    }
}

// Each number's help line says which coordinates this mode takes it in, and w's says what w is.
TEST(LightCalls, HelpSaysHowThisFrameTakesTheNumber)
{
    start_scene();
    const struct {
        int mode;
        number_id number;
        bool shaders;
        const char* says;
    } cases[] = {
        {LIGHT_FIXED, LIGHT_X, false, "light x, in world coordinates"},
        {LIGHT_MOVING, LIGHT_Y, false, "light y, in world coordinates turned by glRotatef"},
        {LIGHT_MOVING, LIGHT_Y, true, "light y, in world coordinates turned by the orbit"},
        {LIGHT_VIEWPOINT, LIGHT_Z, false, "light z, in eye coordinates"},
        {LIGHT_FIXED, EYE_X, false, "eye x, in world coordinates: its view carries the light too"},
        {LIGHT_VIEWPOINT, EYE_Z, true,
         "eye z, in world coordinates: the light, given before, rides with it"},
        {LIGHT_FIXED, LIGHT_W, false, "w = 1: a point at (0.00, 3.00, 0.00) in world"},
        {LIGHT_MOVING, LIGHT_W, false, "w = 1: a point at (0.00, 3.00, 0.00), turned by"},
        {LIGHT_VIEWPOINT, LIGHT_W, false, "w = 1: a point at (0.00, 3.00, 0.00) in eye"},
    };
    for (const auto& c : cases) {
        light_mode = c.mode;
        EXPECT_EQ(number_help(c.number, c.shaders).rfind(c.says, 0), 0U)
            << number_help(c.number, c.shaders);
    }
    light_pos[3] = 0;
    EXPECT_EQ(number_help(LIGHT_W, false),
              "w = 0: parallel rays from the direction (0.00, 3.00, 0.00)");
    EXPECT_EQ(number_help(LIGHT_X, false).rfind("direction x", 0), 0U);
    apply_key('4');
    EXPECT_EQ(light_pos[3], 1.0F) << "a light key makes it a point light again";
    EXPECT_EQ(number_help(LIGHT_W, false), "w = 1: at the origin a light has no direction");
}

struct shader_case {
    const char* name;
    const char* keys;
    float angle;
    std::vector<std::string> lines;  // after the title; the marked one starts with '>'
};

void PrintTo(const shader_case& c, std::ostream* os) { *os << c.name; }

class ShaderCalls : public ::testing::TestWithParam<shader_case> {};

// Under F4 the panel shows what the program hands the shader: the view from the eye, the light
// worked out in eye coordinates in the way of the mode, the uniform, and what the program holds.
TEST_P(ShaderCalls, ShowWhatTheProgramHandsTheShader)
{
    const shader_case& c = GetParam();
    start_scene();
    press_keys(c.keys);
    light_angle = c.angle;
    const std::vector<panel_line> lines = shader_call_lines(false);
    ASSERT_EQ(lines.size(), c.lines.size() + 1);
    EXPECT_EQ(lines[0].text, "This frame gives the shader the light with:");
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        const bool marked = c.lines[i][0] == '>';
        const panel_line& line = lines[i + 1];
        EXPECT_EQ(line.filled == filled_from::held ? std::string("(held)") : line.text,
                  marked ? c.lines[i].substr(1) : c.lines[i]);
        EXPECT_EQ(line.marked, marked) << line.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ShaderCalls,
    ::testing::Values(shader_case{"Fixed",
                                  "",
                                  0,
                                  {"view = lookAt(eye (1.69, 2.90, 7.49), origin, up)",
                                   ">light_eye = view * vec4(0.00, 3.00, 0.00, 1.00)",
                                   "glUniform4fv(light_position, 1, light_eye);", "(held)",
                                   "// light_pos seen from the eye: the light stays in the world"}},
                      shader_case{"Moving",
                                  "L3",
                                  37,
                                  {"view = lookAt(eye (1.69, 2.90, 7.49), origin, up)",
                                   "orbit = rotate(37.00, (1.00, 0.00, 0.00))",
                                   ">light_eye = view * orbit * vec4(0.00, 0.00, 3.00, 1.00)",
                                   "glUniform4fv(light_position, 1, light_eye);", "(held)",
                                   "// light_pos turned by the orbit, then seen from the eye"}},
                      shader_case{"Viewpoint",
                                  "LLO",
                                  0,
                                  {"view = lookAt(eye (0.00, 0.00, 5.00), origin, up)",
                                   ">light_eye = vec4(0.00, 3.00, 0.00, 1.00)",
                                   "glUniform4fv(light_position, 1, light_eye);", "(held)",
                                   "// light_pos taken as it is: the light moves with the eye"}}),
    [](const ::testing::TestParamInfo<shader_case>& info) { return std::string(info.param.name); });

// While the light's call is moved it stands in none of its places: the panel shows each of the
// three places, from the top the viewpoint's, the fixed light's and the moving light's, and the
// rotation's lines in every mode, dimmed where the mode makes no rotation; nothing is read back.
TEST(LightCalls, WhileTheCallIsMovedEveryPlaceShows)
{
    for (const bool shaders : {false, true}) {
        for (int mode = 0; mode < 3; ++mode) {
            SCOPED_TRACE(std::string(shaders ? "shaders" : "fixed pipeline") + " mode " +
                         std::to_string(mode));
            start_scene();
            light_mode = mode;
            const std::vector<panel_line> lines =
                shaders ? shader_call_lines(true) : light_call_lines(true);
            std::vector<int> places;
            int rotation_lines = 0;
            for (const panel_line& line : lines) {
                EXPECT_FALSE(line.marked) << line.text;
                EXPECT_EQ(line.filled, filled_from::nothing) << line.text;
                if (line.place != NO_PLACE) {
                    places.push_back(line.place);
                    EXPECT_TRUE(line.dimmed);
                } else if (line.text.find("otat") != std::string::npos ||
                           line.text.find("Matrix") != std::string::npos) {
                    ++rotation_lines;
                    EXPECT_EQ(line.dimmed, mode != LIGHT_MOVING) << line.text;
                }
            }
            EXPECT_EQ(places, (std::vector<int>{0, 1, 2}));
            EXPECT_EQ(rotation_lines, shaders ? 1 : 3);
            for (int place = 0; place < PLACE_COUNT; ++place) {
                EXPECT_EQ(place_of_mode(mode_of_place(place)), place);
            }
            EXPECT_EQ(mode_of_place(place_of_mode(mode)), mode);
            EXPECT_EQ(moved_call_line(shaders).marked, true);
        }
    }
    EXPECT_EQ(mode_of_place(0), LIGHT_VIEWPOINT);
    EXPECT_EQ(mode_of_place(1), LIGHT_FIXED);
    EXPECT_EQ(mode_of_place(2), LIGHT_MOVING);
}

vec3 as_vec(const glm::dvec3& p) { return {p.x, p.y, p.z}; }

// The light's world position against the textbook matrices: turned by the rotation, or
// carried out of eye coordinates by the inverse of the camera's view.
TEST(LightInWorld, IsWhereEachModePutsTheLight)
{
    start_scene();
    apply_key('X');
    apply_key('y');
    apply_key('3');  // (0, 0, 3), about X
    const vec3 pos = {0, 0, 3};
    light_angle = 50;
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        light_mode = c.mode;
        const vec3 got = as_vec(light_in_world().position);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(got[i], c.expected[i], 1e-5);
        }
    }
    // In the viewpoint mode the light is the same distance from the eye as light_pos from the
    // origin, and moves when the eye moves.
    light_mode = LIGHT_VIEWPOINT;
    const vec3 before = as_vec(light_in_world().position);
    apply_key('O');
    const vec3 after = as_vec(light_in_world().position);
    EXPECT_NEAR(after[0], 0, 1e-6);
    EXPECT_NEAR(after[1], 0, 1e-6);
    EXPECT_NEAR(after[2], 5 + 3, 1e-6);
    EXPECT_GT(std::abs(after[2] - before[2]) + std::abs(after[0] - before[0]), 1);
}

}  // namespace
