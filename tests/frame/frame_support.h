// Frames drawn in this process on a private X server, read back from the back buffer, and
// the picture the scene's maths predicts: where things land on screen and how lit faces are.
#ifndef ORVENA_TESTS_FRAME_SUPPORT_H
#define ORVENA_TESTS_FRAME_SUPPORT_H

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pixel_difference.h"
#include "scene_math.h"
#include "teaching/lesson/lesson.h"
#include "teaching/window/drawing.h"
#include "x_client.h"

// The GLUT window; every viewport the tests draw into fits inside it.
constexpr int WINDOW_SIZE = 800;

// Starts the X server, opens the window with the program's display mode and runs init().
void open_gl_window();
void close_gl_window();

std::string gl_renderer();
// How the GL_RENDERER string of the frames must begin: ORVENA_EXPECT_RENDERER, or
// llvmpipe when it is not set.
std::string expected_renderer();

// Each test starts from the state a fresh process has after init, on the expected renderer.
class Frame : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
};

// A window's size, as the tests' parameters give it.
struct window_size {
    int width;
    int height;
};

inline void PrintTo(const window_size& s, std::ostream* os) { *os << s.width << "x" << s.height; }

// Pixels as glReadPixels gives them: rows from the bottom, 8 bits a channel.
struct picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    rgb at(int x, int y) const;
};

// One frame of the current scene state, drawn as the program draws it for a window of this
// size (reshape, then draw_frame and the panels that are shown, without the swap) and read
// back. Checks, as a test failure, the state every frame must leave behind: no GL error, both
// matrix stacks at depth one and the attribute stack empty, modelview mode, lighting and depth
// test on, blending and scissor test off, line width 1, colour white, the viewport the whole
// window and the projection the window's.
picture draw(int width, int height);
// The layout of the last frame drawn, and what it read back of the light.
const drawn_frame& last_frame();
// The same into a framebuffer object of its own, for sizes larger than the test's window.
picture draw_offscreen(int width, int height);
// The buffer being read as it is, for what a test draws itself.
picture read_frame(int width, int height);

// compare_pixels of two frames, the count of pixels that differ recorded as a probe.
template <typename... Options>
pixel_difference compare_frames(const picture& a, const picture& b, Options... options);

// The pixel under a projected point, recorded as a probe.
rgb probe_pixel(const picture& pic, const window_point& p);

// Tolerance of a colour probe, in 1/255 steps.
constexpr int TOLERANCE = 3;

bool near(rgb pixel, rgb expected, int tolerance = TOLERANCE);
bool is_white(rgb pixel);

// A rectangle of pixels, corners included; clipped to the picture when searched.
struct pixel_box {
    int x0, y0, x1, y1;
};
pixel_box box_around(const window_point& p, int radius);

// Every probe's measurement, in order, goes to <ORVENA_PROBE_DIR>/<test>.txt when that
// variable is set, one line a probe, so that the runs on different GL drivers can be
// compared probe by probe.
void record_probe(const char* kind, int a, int b = 0, int c = 0);

// Pixels in the box that pass the test, without recording: for searches, whose steps are not
// probes of their own.
template <typename Test> int count_unrecorded(const picture& pic, const pixel_box& box, Test test)
{
    int n = 0;
    for (int y = box.y0; y <= box.y1; ++y) {
        for (int x = box.x0; x <= box.x1; ++x) {
            n += pic.contains(x, y) && test(pic.at(x, y)) ? 1 : 0;
        }
    }
    return n;
}

template <typename Test> int count(const picture& pic, const pixel_box& box, Test test)
{
    const int n = count_unrecorded(pic, box, test);
    record_probe("count", n);
    return n;
}

// Window position of a world point seen by the program's camera from the current eye, and
// of a point of the overlay's own view, for a viewport of this size.
window_point seen(const vec3& world, int width, int height);
window_point on_overlay(const vec3& p, int width, int height);

// The light in the world, where the current mode puts it.
vec3 world_light();
// The origin of the coordinates the light is given in, in the world: the eye in the viewpoint
// mode, the world's origin otherwise. A direction's rays come from there towards the light.
vec3 world_light_origin();

// A command line, "orvena" and its options, taken as the program takes it: what it says of them
// (empty where it takes them all), how many arguments it leaves (the program's name among them)
// and the lesson they give.
struct taken_command {
    std::string refusal;
    int left = 0;
    lesson asked;
};
taken_command take_command(std::vector<std::string> command);

// The lesson the command line's options give, put into the scene and the teaching state as the
// program does as it starts; its shaders built where it asks for them.
void open_lesson(const std::vector<std::string>& options);

// The eye's view as the program lays out a window of this size, as x, y, width, height.
std::array<int, 4> eye_view_of(int width, int height);

// The world view as the program lays out a window of this size: its rectangle and the camera
// it draws through, which looks at the origin from where turn and tilt put it.
struct world_view_shot {
    int x, y, width, height;
    vec3 camera;
    mat4 view;
    mat4 projection;
    double distance;
};
world_view_shot world_view_of(int width, int height);
// Window position of a world point seen through the world view, in the window's pixels.
window_point seen_in_world_view(const world_view_shot& shot, const vec3& world);

// White pixels in the light marker's box on screen (a cube of edge 0.1 around centre). Its
// outline gives a few dozen in a 500 pixel window, a label stroke beside the box a few.
int marker_pixels(const picture& pic, const vec3& centre);
constexpr int MARKER_SEEN = 16;

enum class cube { grey, blue };

// A face of a cube by its outward normal in the cube's own frame: axis 0, 1, 2 and sign.
struct face {
    int axis;
    int sign;
};

// The colour range Gouraud shading allows on a face of a cube at the current angles: each
// corner lit by the lighting equation with the OpenGL defaults the program keeps (global
// ambient 0.2, white diffuse light, no ambient from the light, no specular, no attenuation),
// with the light where the current mode puts it; for a direction (w = 0) the rays are
// parallel, so every corner gets the same.
struct face_shading {
    std::array<double, 3> low;  // per channel, 0 to 1, over the four corners
    std::array<double, 3> high;
    double least_n_dot_l;  // max(0, N.L) over the corners
    double most_n_dot_l;
};
face_shading shading(cube which, face f);
// A point inside the face, at a fraction (-1 to 1) of the half edge along its two other axes.
vec3 point_on(cube which, face f, double a, double b);
// How squarely a viewer at this point sees the face: the cosine between its outward normal and
// the way from its middle to the viewer; 1 face on, 0 edge on, below 0 from behind.
double facing(cube which, face f, const vec3& viewer);
// The colour of a face that the light does not reach: the global ambient times the material.
std::array<double, 3> ambient_only(cube which);

bool within(rgb pixel, const std::array<double, 3>& low, const std::array<double, 3>& high,
            int tolerance = TOLERANCE);

template <typename... Options>
pixel_difference compare_frames(const picture& a, const picture& b, Options... options)
{
    const pixel_difference d = compare_pixels(a, b, options...);
    record_probe("count", d.pixels);
    return d;
}

#endif
