// F4 in frames drawn in process: the cubes drawn by the shader program are the fixed pipeline's,
// pixel for pixel up to rounding, in every mode, for a direction and for a spot, and shaders
// that do not build say why without a GL error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <ostream>
#include <string>

#include "app/gl.h"
#include "app/orvena.h"
#include "frame_support.h"
#include "scene_start.h"
#include "teaching/common/state.h"
#include "teaching/shaders/shader_cubes.h"

namespace {

struct shader_case {
    const char* name;
    const char* keys;
    float angle;
    float w;
    bool spot = false;
};

void PrintTo(const shader_case& c, std::ostream* os) { *os << c.name; }

class ShadersLikeTheFixedPipeline : public Frame,
                                    public testing::WithParamInterface<shader_case> {};

// The pair of shaders the context should build: GLSL 3.30 core where it offers 3.30.
std::string expected_pair()
{
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_SHADING_LANGUAGE_VERSION));
    int major = 0;
    int minor = 0;
    const bool core = text != nullptr && std::sscanf(text, "%d.%d", &major, &minor) == 2 &&
                      major * 100 + minor >= 330;
    return core ? "GLSL 3.30 core" : "GLSL 1.10";
}

// The same frame with the cubes in shaders: no pixel differs by more than the last bits of the
// lighting sums, but for a few on the cubes' edges, where the two ways round a corner's place
// differently. The pair that ran is the one the context offers, and it is said.
TEST_P(ShadersLikeTheFixedPipeline, DrawTheSameFrameUpToRounding)
{
    const shader_case& c = GetParam();
    animate = 0;
    press_keys(c.keys);
    light_angle = c.angle;
    light_pos[3] = c.w;
    spot_on = c.spot ? 1 : 0;
    const picture fixed = draw(WINDOW_SIZE, WINDOW_SIZE);
    teaching.shaders_wanted = true;
    follow_shaders(teaching);
    ASSERT_TRUE(teaching.shaders_built) << teaching.shader_notice;
    EXPECT_EQ(teaching.shader_pair, expected_pair());
    std::cout << "shaders: " << teaching.shader_pair << " on " << gl_renderer() << "\n";
    const picture shaded = draw(WINDOW_SIZE, WINDOW_SIZE);
    teaching.shaders_wanted = false;
    EXPECT_LE(compare_frames(fixed, shaded, 2).pixels, 40);
    if (c.spot) {
        // The spot leaves some of what the point light lit in the dark.
        spot_on = 0;
        EXPECT_GT(compare_frames(fixed, draw(WINDOW_SIZE, WINDOW_SIZE), 2).pixels, 100);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ShadersLikeTheFixedPipeline,
    testing::Values(
        shader_case{"Fixed", "", 0, 1}, shader_case{"FixedOnX", "2T", 0, 1},
        shader_case{"Moving", "L", 70, 1}, shader_case{"MovingAboutX", "L3", 250, 1},
        shader_case{"Viewpoint", "Ll", 0, 1}, shader_case{"ViewpointFromTheFront", "LlO3", 0, 1},
        shader_case{"FixedDirection", "", 0, 0}, shader_case{"MovingDirection", "L2", 45, 0},
        shader_case{"ViewpointDirection", "Ll", 0, 0}, shader_case{"FixedSpot", "", 0, 1, true},
        shader_case{"FixedSpotOnX", "2", 0, 1, true}, shader_case{"MovingSpot", "L", 20, 1, true},
        shader_case{"MovingSpotAboutX", "L3", 250, 1, true},
        shader_case{"ViewpointSpot", "Ll", 0, 1, true},
        shader_case{"ViewpointSpotFromTheFront", "LlO3", 0, 1, true}),
    [](const testing::TestParamInfo<shader_case>& info) { return std::string(info.param.name); });

// A shader that does not compile, and a pair that does not link, give no program, the compiler's
// or the linker's words, and no GL error.
TEST_F(Frame, ShadersThatDoNotBuildGiveTheirLogAndNoError)
{
    teaching.shaders_wanted = true;
    follow_shaders(teaching);  // loads the entry points
    ASSERT_TRUE(teaching.shaders_built) << teaching.shader_notice;
    const char* const vertex = "#version 110\nvoid main() { gl_Position = ftransform(); }\n";
    const char* const fragment = "#version 110\nvoid main() { gl_FragColor = vec4(1.0); }\n";
    const struct {
        const char* name;
        const char* vertex;
        const char* fragment;
    } cases[] = {
        {"compile", "#version 110\nvoid main() { gl_Position = no_such_thing; }\n", fragment},
        {"link", vertex,
         "#version 110\nvarying vec4 never_written;\n"
         "void main() { gl_FragColor = never_written; }\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const shader_build built = build_program(c.vertex, c.fragment);
        EXPECT_EQ(built.program, 0U);
        EXPECT_NE(built.log, "");
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    const shader_build fine = build_program(vertex, fragment);
    EXPECT_NE(fine.program, 0U) << fine.log;
}

}  // namespace
