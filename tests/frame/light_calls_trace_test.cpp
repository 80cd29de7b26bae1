// The light-calls panel against a trace of the frame's real GL calls (shim/gl_trace.cpp):
// the same calls in the same order with the same numbers, and the matrix the last line names.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/orvena.h"
#include "frame_support.h"
#include "render/render.h"
#include "scene_start.h"
#include "teaching/common/state.h"
#include "teaching/events/drag.h"
#include "teaching/panels/listing.h"
#include "teaching/shaders/shader_cubes.h"

namespace {

constexpr int GL_MODELVIEW_MODE = 0x1700;

struct call {
    std::string name;
    std::vector<double> args;
    std::string line;  // as recorded
};

// The calls recorded since the last take.
std::string take_trace()
{
    using taker = const char* (*)();
    const auto take = reinterpret_cast<taker>(dlsym(RTLD_DEFAULT, "orvena_take_gl_trace"));
    if (take == nullptr) {
        ADD_FAILURE() << "the trace shim is not preloaded (LD_PRELOAD)";
        return {};
    }
    return take();
}

std::vector<call> frame_calls()
{
    take_trace();
    draw(500, 500);
    std::istringstream lines(take_trace());
    std::vector<call> calls;
    bool in_frame = false;
    int mode = GL_MODELVIEW_MODE;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        call c;
        c.line = line;
        words >> c.name;
        for (double v; words >> v;) {
            c.args.push_back(v);
        }
        // The frame starts at its clear; reshape's calls come before it. Only the modelview
        // stack places the light.
        in_frame = in_frame || c.name == "glClear";
        if (c.name == "glMatrixMode") {
            mode = static_cast<int>(c.args.at(0));
        } else if (in_frame && c.name != "glClear" && mode == GL_MODELVIEW_MODE) {
            calls.push_back(c);
        }
    }
    return calls;
}

// The numbers with a decimal point in a line of the panel, as shown.
std::vector<std::string> shown_numbers(const std::string& text)
{
    const std::regex number(R"(-?\d+\.\d+)");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
         it != std::sregex_iterator(); ++it) {
        found.push_back(it->str());
    }
    return found;
}

// What one line of the panel stands for in the trace: calls by name, each with the numbers
// the panel shows for it.
struct expected_call {
    std::string name;
    std::vector<double> args;  // as shown, to two places; empty: not compared
};

std::vector<double> numbers_in(const std::string& text)
{
    std::vector<double> values;
    for (const std::string& n : shown_numbers(text)) {
        values.push_back(std::stod(n));
    }
    return values;
}

// The arrays' numbers, which glLightfv is handed.
struct arrays_shown {
    std::vector<double> light;
    std::vector<double> spot;
};

// GL_LIGHT0 is 0x4000; GL_POSITION 0x1203, GL_SPOT_DIRECTION 0x1204, GL_SPOT_EXPONENT 0x1205,
// GL_SPOT_CUTOFF 0x1206.
constexpr double LIGHT0 = 0x4000;

std::vector<expected_call> expected_from(const std::string& text, arrays_shown& arrays)
{
    const std::vector<double> n = numbers_in(text);
    const auto starts = [&text](const char* prefix) { return text.rfind(prefix, 0) == 0; };
    if (starts("GLfloat light_pos[] = ")) {
        arrays.light = n;
        return {};
    }
    if (starts("GLfloat spot_dir[] = ")) {
        arrays.spot = n;
        return {};
    }
    if (starts("glLightf(GL_LIGHT0, GL_SPOT_CUTOFF")) {
        return {{"glLightf", {LIGHT0, 0x1206, n.at(0)}}};
    }
    if (starts("glLightf(GL_LIGHT0, GL_SPOT_EXPONENT")) {
        return {{"glLightf", {LIGHT0, 0x1205, n.at(0)}}};
    }
    if (starts("          ")) {
        return {};  // gluLookAt's target and up vector, on the lines after its eye
    }
    if (starts("glMatrixMode(GL_MODELVIEW)")) {
        return {};  // the trace keeps the calls on the modelview stack, which this selects
    }
    if (starts("//")) {
        return {};  // a comment: what the frame does not do, or what OpenGL made of a call
    }
    if (starts("glLoadIdentity")) {
        return {{"glLoadIdentity", {}}};
    }
    if (starts("glPushMatrix")) {
        return {{"glPushMatrix", {}}};
    }
    if (starts("glPopMatrix")) {
        return {{"glPopMatrix", {}}};
    }
    if (starts("glRotatef")) {
        return {{"glRotatef", n}};
    }
    if (starts("glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION")) {
        std::vector<double> args = {LIGHT0, 0x1204};
        EXPECT_EQ(arrays.spot.size(), 3U) << "no spot_dir before " << text;
        args.insert(args.end(), arrays.spot.begin(), arrays.spot.end());
        return {{"glLightfv", args}};
    }
    if (starts("glLightfv")) {
        std::vector<double> args = {LIGHT0, 0x1203};
        EXPECT_EQ(arrays.light.size(), 4U) << "no light_pos before " << text;
        args.insert(args.end(), arrays.light.begin(), arrays.light.end());
        return {{"glLightfv", args}};
    }
    if (starts("gluLookAt")) {
        // GLU's gluLookAt turns the view with one matrix, then moves the eye to the origin.
        return {{"glMultMatrixf", {}}, {"glTranslated", {-n.at(0), -n.at(1), -n.at(2)}}};
    }
    ADD_FAILURE() << "a line the test does not know: " << text;
    return {};
}

mat4 replayed(const std::vector<call>& calls, std::size_t until)
{
    std::vector<mat4> stack = {identity()};
    for (std::size_t i = 0; i < until; ++i) {
        const call& c = calls[i];
        mat4& top = stack.back();
        if (c.name == "glLoadIdentity") {
            top = identity();
        } else if (c.name == "glPushMatrix") {
            stack.push_back(top);
        } else if (c.name == "glPopMatrix") {
            stack.pop_back();
        } else if (c.name == "glMultMatrixf" || c.name == "glMultMatrixd") {
            mat4 m{};
            std::copy(c.args.begin(), c.args.end(), m.begin());
            top = multiply(top, m);
        } else if (c.name == "glTranslatef" || c.name == "glTranslated") {
            top = multiply(top, translation(c.args[0], c.args[1], c.args[2]));
        } else if (c.name == "glRotatef" || c.name == "glRotated") {
            top = multiply(top, rotation(c.args[0], c.args[1], c.args[2], c.args[3]));
        } else if (c.name == "glScalef" || c.name == "glScaled") {
            mat4 m = identity();
            m[0] = c.args[0];
            m[5] = c.args[1];
            m[10] = c.args[2];
            top = multiply(top, m);
        } else if (c.name == "glLoadMatrixf" || c.name == "glLoadMatrixd") {
            std::copy(c.args.begin(), c.args.end(), top.begin());
        }
    }
    return stack.back();
}

// gluLookAt's matrix by the textbook, from the scene state's nine numbers.
mat4 look_at_now()
{
    return look_at({cam_x, cam_y, cam_z}, {cam_target[0], cam_target[1], cam_target[2]},
                   {cam_up[0], cam_up[1], cam_up[2]});
}

// The matrix that the panel's last line says the position was taken under; the angle and the
// axis are the ones its rotation line shows.
mat4 named_by(const std::vector<panel_line>& lines)
{
    const std::string& text = lines.back().text;
    const auto starts = [&text](const char* prefix) { return text.rfind(prefix, 0) == 0; };
    if (starts("// in eye coordinates")) {
        return identity();
    }
    const mat4 view = look_at_now();
    if (!starts("// in world coordinates, turned")) {
        EXPECT_TRUE(starts("// in world coordinates")) << text;
        return view;
    }
    for (const panel_line& line : lines) {
        if (line.text.rfind("glRotatef(", 0) == 0) {
            const std::vector<double> n = numbers_in(line.text);
            EXPECT_EQ(n.size(), 4U) << line.text;
            return multiply(view, rotation(n.at(0), n.at(1), n.at(2), n.at(3)));
        }
    }
    ADD_FAILURE() << "no rotation shown for: " << text;
    return view;
}

// Numbers as the panel shows them: two places.
constexpr double SHOWN = 0.005 + 1e-9;

struct trace_case {
    const char* name;
    const char* keys;
    float light_angle;
    number_id dragged;  // by pixels to the right in a 500 x 500 window, before the frame
    int pixels;
    bool direction;  // w clicked to 0
    bool spot = false;
};

void PrintTo(const trace_case& c, std::ostream* os) { *os << c.name; }

class LightCallsTrace : public Frame, public testing::WithParamInterface<trace_case> {};

// Every call the panel shows is the frame's next one that places the camera or the light,
// with the numbers shown; the matrix in force at the light's call is the one the last line
// names; and what the panel says OpenGL kept is that matrix times light_pos, as glGetLightfv
// read it back.
TEST_P(LightCallsTrace, PanelShowsTheCallsTheFrameMakesInTheirOrderWithTheirValues)
{
    const trace_case& c = GetParam();
    press_keys(c.keys);
    light_angle = c.light_angle;
    spot_on = c.spot ? 1 : 0;
    if (c.dragged != NO_NUMBER) {
        drawn_frame frame{};
        frame.snapshot = snapshot_of_scene();
        frame.layout.width = 500;
        frame.layout.height = 500;
        press_number(teaching, frame, c.dragged, 0, 0);
        drag_to(teaching, c.pixels, 0);
        end_drag(teaching.drag);
    }
    if (c.direction) {
        ASSERT_TRUE(flip_w(snapshot_of_scene()));
    }
    teaching.shown[PANEL_CALLS] = true;
    const std::vector<call> calls = frame_calls();
    ASSERT_FALSE(calls.empty());
    const std::vector<panel_line> lines = listing_lines(snapshot_of_scene(), "", false);

    std::cout << c.name << ":\n";
    std::size_t next = 0;
    std::size_t light_call = calls.size();
    std::size_t spot_call = calls.size();
    std::vector<double> kept_shown;
    std::vector<double> kept_spot_shown;
    arrays_shown arrays;
    // The title is not a call, and the last line says where the position was taken.
    for (std::size_t l = 1; l + 1 < lines.size(); ++l) {
        const filled_from filled = lines[l].filled;
        const std::string text = filled == filled_from::nothing
                                     ? lines[l].text
                                     : filled_text(filled, last_frame().kept, last_frame().held);
        if (filled != filled_from::nothing) {
            (filled == filled_from::kept ? kept_shown : kept_spot_shown) = numbers_in(text);
            std::cout << "     " << text << "\n";
        }
        for (const expected_call& want : expected_from(text, arrays)) {
            // Between the panel's calls the frame may draw something between a push and its
            // pop (the light's marker); that leaves the matrix as it was.
            while (next < calls.size() && calls[next].name == "glPushMatrix" &&
                   want.name != "glPushMatrix") {
                int depth = 0;
                do {
                    depth += calls[next].name == "glPushMatrix" ? 1 : 0;
                    depth -= calls[next].name == "glPopMatrix" ? 1 : 0;
                    ++next;
                } while (next < calls.size() && depth > 0);
            }
            ASSERT_LT(next, calls.size()) << "the trace ends before " << text;
            const call& got = calls[next];
            std::cout << "  " << (lines[l].marked ? "=> " : "   ") << text << "\n      "
                      << got.line.substr(0, 90) << "\n";
            ASSERT_EQ(got.name, want.name) << "the panel shows " << text;
            if (!want.args.empty()) {
                ASSERT_EQ(got.args.size(), want.args.size()) << got.line;
                for (std::size_t a = 0; a < want.args.size(); ++a) {
                    EXPECT_NEAR(got.args[a], want.args[a], SHOWN)
                        << "argument " << a << " of " << got.line << " shown in " << text;
                }
            }
            if (lines[l].marked) {
                EXPECT_EQ(got.name, "glLightfv");
                (light_call == calls.size() ? light_call : spot_call) = next;
            }
            ++next;
        }
    }
    ASSERT_LT(light_call, calls.size()) << "no line is marked";
    const mat4 in_force = replayed(calls, light_call);
    const mat4 named = named_by(lines);
    std::cout << "  " << lines.back().text << "\n";
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_NEAR(in_force[i], named[i], 1e-4) << "matrix element " << i;
    }
    // The matrix times the position handed over, w included.
    const std::vector<double>& passed = calls[light_call].args;
    ASSERT_EQ(kept_shown.size(), 4U);
    EXPECT_EQ(passed.at(5), light_pos[3]);
    for (std::size_t row = 0; row < 4; ++row) {
        double kept = 0;
        for (std::size_t col = 0; col < 4; ++col) {
            kept += in_force[col * 4 + row] * passed.at(2 + col);
        }
        EXPECT_NEAR(kept_shown[row], kept, SHOWN) << "kept " << row;
        EXPECT_NEAR(last_frame().kept.light[row], kept, 1e-4) << "kept " << row;
    }
    // A spot's direction, handed over right after the position under the same matrix, is kept
    // through that matrix's upper 3 x 3 alone: the view's, after the orbit's in the moving mode.
    ASSERT_EQ(spot_call < calls.size(), c.spot);
    if (c.spot) {
        const std::vector<double>& direction = calls[spot_call].args;
        ASSERT_EQ(direction.size(), 5U);
        ASSERT_EQ(kept_spot_shown.size(), 3U);
        const vec3 stored = {spot_direction[0], spot_direction[1], spot_direction[2]};
        const vec3 turned =
            light_mode == LIGHT_MOVING
                ? transform_direction(
                      rotation(light_angle, light_axis[0], light_axis[1], light_axis[2]), stored)
                : stored;
        const vec3 expected =
            light_mode == LIGHT_VIEWPOINT ? stored : transform_direction(look_at_now(), turned);
        for (std::size_t row = 0; row < 3; ++row) {
            EXPECT_NEAR(direction.at(2 + row), stored[row], SHOWN) << "handed " << row;
            EXPECT_NEAR(last_frame().kept.spot[row], expected[row], 1e-4) << "spot kept " << row;
            EXPECT_NEAR(kept_spot_shown[row], expected[row], SHOWN) << "spot shown " << row;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, LightCallsTrace,
    testing::Values(trace_case{"Fixed", "", 0, NO_NUMBER, 0, false},
                    trace_case{"FixedAfterTheEyeMoved", "XXXyZ2", 0, NO_NUMBER, 0, false},
                    trace_case{"Moving", "L", 37, NO_NUMBER, 0, false},
                    trace_case{"MovingAboutX", "L3T", 123, NO_NUMBER, 0, false},
                    trace_case{"Viewpoint", "LlOYY", 0, NO_NUMBER, 0, false},
                    trace_case{"FixedDirection", "", 0, NO_NUMBER, 0, true},
                    trace_case{"MovingDirection", "L2", 123, NO_NUMBER, 0, true},
                    trace_case{"ViewpointDirection", "LlT", 0, NO_NUMBER, 0, true},
                    trace_case{"EyeDragged", "", 0, EYE_Z, -60, false},
                    trace_case{"TargetDragged", "", 0, TARGET_X, 60, false},
                    trace_case{"UpDragged", "L", 40, UP_Z, 100, false},
                    trace_case{"LightDraggedAsADirection", "L3", 200, LIGHT_X, 43, true},
                    trace_case{"FixedSpot", "2", 0, NO_NUMBER, 0, false, true},
                    trace_case{"MovingSpot", "L", 123, NO_NUMBER, 0, false, true},
                    trace_case{"MovingSpotAboutX", "L3T", 200, NO_NUMBER, 0, false, true},
                    trace_case{"ViewpointSpot", "LlO", 0, NO_NUMBER, 0, false, true},
                    trace_case{"SpotDragged", "", 0, SPOT_X, 30, false, true},
                    trace_case{"CutoffDragged", "", 0, SPOT_CUTOFF, -25, false, true}),
    [](const testing::TestParamInfo<trace_case>& info) { return std::string(info.param.name); });

struct shader_trace_case {
    const char* name;
    const char* keys;
    float light_angle;
    bool direction;
    bool spot = false;
};

void PrintTo(const shader_trace_case& c, std::ostream* os) { *os << c.name; }

class ShaderTrace : public Frame, public testing::WithParamInterface<shader_trace_case> {};

// Under F4 the program builds the pair of shaders the context offers (#version 330 core where it
// offers GLSL 3.30) and the frame hands the shader light_eye with glUniform4fv: view * light_pos
// in the fixed mode, view * rotate(angle, axis) * light_pos in the moving mode, light_pos at the
// viewpoint, as the textbook matrices give them; the 3.30 pair draws from a vertex array. The
// program holds what it was handed, which is what OpenGL keeps of the fixed pipeline's light,
// and the panel shows both.
TEST_P(ShaderTrace, TheUniformIsTheLightInEyeCoordinatesAsOpenGLKeepsIt)
{
    const shader_trace_case& c = GetParam();
    press_keys(c.keys);
    light_angle = c.light_angle;
    spot_on = c.spot ? 1 : 0;
    if (c.direction) {
        ASSERT_TRUE(flip_w(snapshot_of_scene()));
    }
    teaching.shown[PANEL_CALLS] = true;
    teaching.shaders_wanted = true;
    take_trace();
    follow_shaders(teaching);
    const std::string built = take_trace();
    ASSERT_TRUE(teaching.shaders_built);
    // Both shaders of the pair the context offers, GLSL 3.30 core where it offers 3.30.
    const std::string version = teaching.shader_pair == "GLSL 3.30 core" ? "330 core" : "110";
    const std::string compiled = "glShaderSource #version " + version + "\n";
    EXPECT_NE(built.find(compiled), std::string::npos) << built;
    EXPECT_NE(built.find(compiled, built.find(compiled) + 1), std::string::npos) << built;
    const std::vector<call> calls = frame_calls();
    // The 3.30 pair draws from its vertex array, bound for the cubes and unbound after them.
    if (teaching.shader_pair == "GLSL 3.30 core") {
        std::vector<double> bound;
        for (const call& got : calls) {
            if (got.name == "glBindVertexArray") {
                bound.push_back(got.args.at(0));
            }
        }
        ASSERT_EQ(bound.size(), 2U);
        EXPECT_NE(bound[0], 0);
        EXPECT_EQ(bound[1], 0);
    }
    // The light goes first; each cube's material follows it.
    std::vector<double> handed;
    for (const call& got : calls) {
        if (got.name == "glUniform4fv" && handed.empty()) {
            handed.assign(got.args.begin() + 1, got.args.end());
        }
    }
    ASSERT_EQ(handed.size(), 4U) << "no glUniform4fv in the frame";
    const mat4 view = camera_view(cam_x, cam_y, cam_z);
    const mat4 to_eye =
        light_mode == LIGHT_VIEWPOINT ? identity()
        : light_mode == LIGHT_MOVING
            ? multiply(view, rotation(light_angle, light_axis[0], light_axis[1], light_axis[2]))
            : view;
    std::cout << c.name << ":\n";
    for (const panel_line& line : listing_lines(snapshot_of_scene(), teaching.shader_pair, false)) {
        std::cout << "  " << (line.marked ? "=> " : "   ")
                  << (line.filled == filled_from::nothing
                          ? line.text
                          : filled_text(line.filled, last_frame().kept, last_frame().held))
                  << "\n";
    }
    std::cout << "  traced: glUniform4fv(" << handed[0] << ", " << handed[1] << ", " << handed[2]
              << ", " << handed[3] << ")\n  glGetLightfv: (" << last_frame().kept.light[0] << ", "
              << last_frame().kept.light[1] << ", " << last_frame().kept.light[2] << ", "
              << last_frame().kept.light[3] << ")\n";
    const std::vector<double> shown =
        numbers_in(filled_text(filled_from::held, last_frame().kept, last_frame().held));
    ASSERT_EQ(shown.size(), 4U);
    for (std::size_t row = 0; row < 4; ++row) {
        double expected = 0;
        for (std::size_t col = 0; col < 4; ++col) {
            expected += to_eye[col * 4 + row] * light_pos[col];
        }
        EXPECT_NEAR(handed[row], expected, 1e-4) << "light_eye " << row;
        EXPECT_NEAR(last_frame().held.light[row], handed[row], 1e-6) << "held " << row;
        EXPECT_NEAR(last_frame().held.light[row], last_frame().kept.light[row], 1e-4)
            << "kept " << row;
        EXPECT_NEAR(shown[row], expected, SHOWN) << "shown " << row;
    }
    // The spot's direction, carried by the same matrix as a direction, is what OpenGL keeps of
    // it; none is handed over without the spot.
    for (std::size_t row = 0; row < 3; ++row) {
        EXPECT_NEAR(last_frame().held.spot[row], c.spot ? last_frame().kept.spot[row] : 0.0F, 1e-4)
            << "spot " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ShaderTrace,
                         testing::Values(shader_trace_case{"Fixed", "XXXyZ", 0, false},
                                         shader_trace_case{"Moving", "L", 37, false},
                                         shader_trace_case{"MovingAboutX", "L3T", 123, false},
                                         shader_trace_case{"Viewpoint", "LlOYY", 0, false},
                                         shader_trace_case{"FixedDirection", "", 0, true},
                                         shader_trace_case{"ViewpointDirection", "LlT", 0, true},
                                         shader_trace_case{"MovingSpot", "L3", 70, false, true},
                                         shader_trace_case{"ViewpointSpot", "LlT", 0, false, true}),
                         [](const testing::TestParamInfo<shader_trace_case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
