// In-process frames on a private X server, and the scene's expected picture.
#include "frame_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#define GL_GLEXT_PROTOTYPES  // framebuffer objects, for frames larger than the window
#include "app/gl.h"
#include "app/orvena.h"
#include "render/render.h"
#include "scene_start.h"
#include "teaching/common/state.h"
#include "teaching/events/drag.h"
#include "teaching/lesson/lesson.h"
#include "teaching/shaders/shader_cubes.h"
#include "teaching/window/drawing.h"
#include "teaching/window/layout.h"
#include "teaching/world/world_camera.h"
#include "xvfb.h"

#include <GL/freeglut_ext.h>  // glutExit: the tests run on freeglut

namespace {

// gluLookAt's matrix by the textbook, from the scene state's eye, target and up vector.
mat4 scene_view()
{
    // Rebuilt from the camera globals on every call, so a test that moves the camera between draws
    // gets the matching view.
    return look_at({cam_x, cam_y, cam_z}, {cam_target[0], cam_target[1], cam_target[2]},
                   {cam_up[0], cam_up[1], cam_up[2]});
}

}  // namespace

namespace {

// The private X server. open_gl_window makes it before glutInit connects to it, and
// close_gl_window releases it last.
std::unique_ptr<xvfb> server;
// GLUT's id for the one test window, kept so close_gl_window can destroy it.
int window = 0;
// What draw_lesson returned for the most recent draw or draw_offscreen, handed out by last_frame.
drawn_frame last{};
// Frame::SetUp opens it per test and truncates it, so each test's log starts empty. TearDown
// closes it.
std::ofstream probe_log;  // open while a test runs, when ORVENA_PROBE_DIR is set

// Materials of the two cubes and the lighting defaults the program keeps.
constexpr std::array<double, 3> GREY = {0.6, 0.6, 0.6};
constexpr std::array<double, 3> BLUE = {0.0, 0.5, 1.0};
// Added to each corner's N·L before scaling by the material. A grey face turned away from the
// light gets 0.2 × 0.6 = 0.12 per channel.
constexpr double GLOBAL_AMBIENT = 0.2;
// Half the cube's edge: a cube's local faces lie at ±0.25 along their axis.
constexpr double HALF_EDGE = 0.25;

// Any cube that isn't grey takes the blue material.
const std::array<double, 3>& material(cube which) { return which == cube::grey ? GREY : BLUE; }

double dot(const vec3& a, const vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

vec3 unit(const vec3& v)
{
    // A zero vector has zero length, and the division then gives non-finite components.
    const double n = std::sqrt(dot(v, v));
    return {v[0] / n, v[1] / n, v[2] / n};
}

}  // namespace

// As given in the fixed mode, turned about the axis in the moving mode, carried from eye
// coordinates in the viewpoint mode.
vec3 world_light()
{
    const vec3 pos = {light_pos[0], light_pos[1], light_pos[2]};
    // The mode picks how light_pos maps to world space. Any mode other than moving or viewpoint
    // returns it untouched.
    switch (light_mode) {
    case LIGHT_MOVING:
        // A pure rotation, so the light's point turns by light_angle about light_axis through the
        // world origin.
        return transform_point(rotation(light_angle, light_axis[0], light_axis[1], light_axis[2]),
                               pos);
    case LIGHT_VIEWPOINT:
        // light_pos is read as eye coordinates and carried into the world under the current view.
        return eye_to_world(scene_view(), pos);
    default:
        return pos;
    }
}

vec3 world_light_origin()
{
    // Where a directional light's rays start: the eye in viewpoint mode, the world origin
    // otherwise. shading and expect_frame_state subtract it from world_light to get the direction.
    return light_mode == LIGHT_VIEWPOINT ? eye_to_world(scene_view(), {0, 0, 0}) : vec3{0, 0, 0};
}

namespace {

// Local to world for a cube at the current angles: the grey one turned about Z after its
// step along X, the blue one spun about its own Y at (1.5, 1.5, 0).
mat4 cube_to_world(cube which)
{
    if (which == cube::grey) {
        // multiply applies its right-hand matrix first, so a local point moves to x + 1 and then
        // turns about Z. At angle 0 the cube's centre is at (1, 0, 0).
        return multiply(rotation(ang_obj1, 0, 0, 1), translation(1, 0, 0));
    }
    // Here the spin comes first, so the cube turns in place and its centre stays at (1.5, 1.5, 0)
    // at every angle.
    return multiply(translation(1.5, 1.5, 0), rotation(ang_obj2, 0, 1, 0));
}

// The smallest box holding all the points, grown by pad pixels.
pixel_box box_holding(const std::vector<window_point>& points, int pad)
{
    // Starts from the first point, so points must not be empty.
    double x0 = points.front().x;
    double x1 = x0;
    double y0 = points.front().y;
    double y1 = y0;
    for (const window_point& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // Floor keeps the pixel each coordinate falls in. For example, x from 12.7 to 20.2 with pad 2
    // gives 10 to 22.
    return {static_cast<int>(std::floor(x0)) - pad, static_cast<int>(std::floor(y0)) - pad,
            static_cast<int>(std::floor(x1)) + pad, static_cast<int>(std::floor(y1)) + pad};
}

// The eight corners of the marker cube, edge 0.1, as the camera sees them.
pixel_box marker_box(const vec3& centre, int width, int height)
{
    // Half the marker's 0.1 edge. The eight sign combinations of ±0.05 give its corners.
    constexpr double half = 0.05;
    std::vector<window_point> corners;
    for (const double dx : {-half, half}) {
        for (const double dy : {-half, half}) {
            for (const double dz : {-half, half}) {
                corners.push_back(
                    seen({centre[0] + dx, centre[1] + dy, centre[2] + dz}, width, height));
            }
        }
    }
    // No pad: the box is exactly the projected corners' extent.
    return box_holding(corners, 0);
}

// Checks the GL state after each drawn frame. Every difference is reported as a non-fatal failure,
// so one draw lists all of them.
void expect_frame_state(int width, int height)
{
    // glGetError hands back one queued error at a time and clears it, so this loops until none are
    // left.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        ADD_FAILURE() << "GL error 0x" << std::hex << error;
    }
    GLint value = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &value);
    // Depth 1 means every modelview push during the frame was popped.
    EXPECT_EQ(value, 1) << "modelview stack depth";
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &value);
    EXPECT_EQ(value, 1) << "projection stack depth";
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &value);
    EXPECT_EQ(value, 0) << "attribute stack depth";
    glGetIntegerv(GL_MATRIX_MODE, &value);
    EXPECT_EQ(value, GL_MODELVIEW) << "matrix mode";
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING)) << "lighting";
    GLfloat line_width = 0;
    glGetFloatv(GL_LINE_WIDTH, &line_width);
    EXPECT_EQ(line_width, 1.0F) << "line width";
    GLfloat colour[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(colour[0], 1.0F) << "current colour";
    EXPECT_EQ(colour[1], 1.0F) << "current colour";
    EXPECT_EQ(colour[2], 1.0F) << "current colour";
    EXPECT_EQ(colour[3], 1.0F) << "current colour";
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[0], 0) << "viewport";
    EXPECT_EQ(viewport[1], 0) << "viewport";
    EXPECT_EQ(viewport[2], width) << "viewport";
    EXPECT_EQ(viewport[3], height) << "viewport";
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST)) << "depth test";
    EXPECT_FALSE(glIsEnabled(GL_BLEND)) << "blending";
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST)) << "scissor test";
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << "texturing";
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &value);
    EXPECT_EQ(value, 0) << "texture binding";
    // The initial ones are overwritten by the query. The expected clear colour is all zeros.
    GLfloat clear[4] = {1, 1, 1, 1};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_EQ(std::vector<GLfloat>(clear, clear + 4), std::vector<GLfloat>(4, 0.0F))
        << "clear colour";
    // The light where the frame put it, in eye coordinates: the world view places it under a
    // camera of its own and must put it back.
    GLfloat light[4] = {};
    glGetLightfv(GL_LIGHT0, GL_POSITION, light);
    const mat4 view = scene_view();
    const vec3 world = world_light();
    const vec3 origin = world_light_origin();
    // w = 0 marks a directional light, for which GL keeps only a direction. The expectation
    // therefore turns origin-to-light through the view without translation, while w ≠ 0 carries
    // the point through the full view.
    const vec3 placed = light_pos[3] == 0
                            ? transform_direction(view, {world[0] - origin[0], world[1] - origin[1],
                                                         world[2] - origin[2]})
                            : transform_point(view, world);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(light[i], placed[i], 1e-4) << "light position " << i;
    }
    EXPECT_EQ(light[3], light_pos[3]) << "light position w";
    GLdouble projection[16] = {};
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    // A zero height is taken as one pixel. OpenGL keeps the matrix in 32-bit floats, which a
    // window a pixel wide makes large.
    const mat4 expected = window_projection(width, std::max(height, 1));
    for (std::size_t i = 0; i < 16; ++i) {
        // The tolerance scales with the element: 2000 allows 0.002, and anything at or below 1
        // allows 1e-6.
        EXPECT_NEAR(projection[i], expected[i], 1e-6 * std::max(1.0, std::abs(expected[i])))
            << "projection matrix element " << i;
    }
}

// What display draws before the swap, after the window's reshape.
void draw_window(int width, int height)
{
    // reshape comes first, as GLUT delivers it, so the viewport and projection match this size
    // before drawing.
    reshape(width, height);
    // The scene is snapshotted afresh for each draw, and the result is kept for last_frame.
    last = draw_lesson(snapshot_of_scene(), teaching, width, height);
    // Checked before any read-back, on exactly the state the frame leaves.
    expect_frame_state(width, height);
}

}  // namespace

void open_gl_window()
{
    server = std::make_unique<xvfb>();
    // glutInit takes GLUT's own -display option, so DISPLAY is left alone.
    std::string name = "frame_tests";
    std::string option = "-display";
    std::string display = server->display();
    // argv points into the local strings, which outlive glutInit. argc counts the three arguments,
    // and a null ends the array.
    char* argv[] = {name.data(), option.data(), display.data(), nullptr};
    int argc = 3;
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(WINDOW_SIZE, WINDOW_SIZE);
    window = glutCreateWindow("Orvena frame tests");
    // Runs only once the window, and with it a current GL context, exists.
    init();
}

void close_gl_window()
{
    // GLUT lets go of the X connection before the server goes away.
    glutDestroyWindow(window);
    // Frees GLUT's resources and its display connection, so the server reset that follows happens
    // with no client left attached.
    glutExit();
    server.reset();
}

std::string gl_renderer()
{
    // glGetString yields null when it fails, and the empty string then stands for no answer.
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return text == nullptr ? std::string() : std::string(text);
}

std::string expected_renderer()
{
    const char* wanted = std::getenv("ORVENA_EXPECT_RENDERER");
    // Unset or empty falls back to llvmpipe.
    return wanted == nullptr || *wanted == '\0' ? std::string("llvmpipe") : std::string(wanted);
}

rgb picture::at(int x, int y) const
{
    // Rows run bottom-up, as glReadPixels gives them, at three bytes per pixel. In a 4-wide
    // picture, (1, 2) starts at (2 × 4 + 1) × 3 = 27.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)) *
                          3;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
}

picture read_frame(int width, int height)
{
    picture pic;
    pic.width = width;
    pic.height = height;
    // Sized for tightly packed rows, which the alignment of 1 below makes GL write.
    pic.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    // Saving the client pixel-store state lets the alignment of 1 end with this read.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    {
        // Rows of RGB bytes are packed tight, whatever the width.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pic.pixels.data());
    }
    glPopClientAttrib();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "reading the frame back";
    return pic;
}

const drawn_frame& last_frame() { return last; }

picture draw(int width, int height)
{
    // The frame is never swapped here, so the back buffer holds exactly what was drawn.
    glReadBuffer(GL_BACK);
    draw_window(width, height);
    return read_frame(width, height);
}

picture draw_offscreen(int width, int height)
{
    // Renders into a framebuffer object of the asked size, so frames larger than the window can be
    // drawn and read. The colour and depth renderbuffers live only for this call.
    GLuint framebuffer = 0;
    GLuint buffers[2] = {};
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(2, buffers);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
    // Needed because the frame-state checks expect the depth test on, and the cubes must hide each
    // other as on screen.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers[1]);
    // Non-fatal: the draw still runs on an incomplete framebuffer, and the failure is reported.
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER),
              static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    draw_window(width, height);
    picture pic = read_frame(width, height);
    // Unbinding before deleting returns later drawing to the window.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(2, buffers);
    glDeleteFramebuffers(1, &framebuffer);
    return pic;
}

rgb probe_pixel(const picture& pic, const window_point& p)
{
    // Floor picks the pixel a point falls in: (10.9, 3.2) reads column 10, row 3. Each probe is
    // logged when the probe log is open.
    const rgb pixel = pic.at(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
    record_probe("colour", pixel.r, pixel.g, pixel.b);
    return pixel;
}

bool near(rgb pixel, rgb expected, int tolerance)
{
    // Each channel is compared on its own, and a difference equal to the tolerance still counts as
    // near.
    return std::abs(pixel.r - expected.r) <= tolerance &&
           std::abs(pixel.g - expected.g) <= tolerance &&
           std::abs(pixel.b - expected.b) <= tolerance;
}

bool is_white(rgb pixel) { return near(pixel, {255, 255, 255}); }

pixel_box box_around(const window_point& p, int radius)
{
    const int x = static_cast<int>(std::floor(p.x));
    const int y = static_cast<int>(std::floor(p.y));
    // For example, radius 3 around (10.5, 4.9) spans 7 to 13 in x and 1 to 7 in y.
    return {x - radius, y - radius, x + radius, y + radius};
}

window_point seen(const vec3& world, int width, int height)
{
    // Uses the current camera and the window projection, so it matches a draw only at the same
    // size.
    return project(world, scene_view(), window_projection(width, height), width, height);
}

window_point on_overlay(const vec3& p, int width, int height)
{
    // The same projection, with overlay_view in place of the camera.
    return project(p, overlay_view(), window_projection(width, height), width, height);
}

namespace {

// Measures text in the stroke font, in the form lay_out_window takes.
int roman_width(const char* text) { return stroke_width(text); }

}  // namespace

// command is taken by value because argv points into its strings, which must stay alive while the
// options are parsed.
taken_command take_command(std::vector<std::string> command)
{
    std::vector<char*> argv;
    argv.reserve(command.size());
    for (std::string& a : command) {
        argv.push_back(a.data());
    }
    taken_command taken;
    // Starts as the argument count. open_lesson expects it to be 1 afterwards, the program name
    // alone.
    taken.left = static_cast<int>(argv.size());
    taken.asked = start_lesson();
    taken.refusal = take_lesson_options(taken.left, argv.data(), taken.asked);
    return taken;
}

void open_lesson(const std::vector<std::string>& options)
{
    // The program name goes first, as on a real command line.
    std::vector<std::string> command = {"orvena"};
    command.insert(command.end(), options.begin(), options.end());
    const taken_command taken = take_command(command);
    // An empty refusal means the options were accepted.
    ASSERT_EQ(taken.refusal, "");
    ASSERT_EQ(taken.left, 1) << "an option left over";
    start_scene();
    // Cleared before the lesson applies, so nothing from an earlier test carries over.
    teaching = {};
    apply_lesson(taken.asked, teaching);
    teaching.window.plain = {0, 0, taken.asked.width, taken.asked.height};
    if (teaching.shaders_wanted) {
        follow_shaders(teaching);
    }
}

// The eye view's rectangle as x, y, width, height for this window size.
std::array<int, 4> eye_view_of(int width, int height)
{
    const pixel_rect r =
        lay_out_window(snapshot_of_scene(), teaching, width, height, roman_width).eye;
    return {r.x, r.y, r.width, r.height};
}

world_view_shot world_view_of(int width, int height)
{
    const window_layout layout =
        lay_out_window(snapshot_of_scene(), teaching, width, height, roman_width);
    const pixel_rect& r = layout.world.scene;  // the picture, above the caption
    const world_camera& c = layout.world.camera;
    const vec3 camera = {c.position.x, c.position.y, c.position.z};
    return {r.x,
            r.y,
            r.width,
            r.height,
            camera,
            look_at(camera, {0, 0, 0}, {0, 1, 0}),
            perspective(c.fovy, static_cast<double>(r.width) / r.height, c.near_plane, c.far_plane),
            c.distance};
}

window_point seen_in_world_view(const world_view_shot& shot, const vec3& world)
{
    // Projects into the sub-view's own size, then shifts by its offset to reach window
    // coordinates.
    window_point p = project(world, shot.view, shot.projection, shot.width, shot.height);
    p.x += shot.x;
    p.y += shot.y;
    return p;
}

int marker_pixels(const picture& pic, const vec3& centre)
{
    // Counts white pixels in the marker's projected box, seen through the current camera.
    return count(pic, marker_box(centre, pic.width, pic.height), is_white);
}

vec3 point_on(cube which, face f, double a, double b)
{
    vec3 local{};
    // f.axis is the face's normal axis, and the other two, in cyclic order, take a and b. For Z, a
    // runs along X and b along Y. Values in [-1, 1] stay on the face, with (0, 0) at its middle.
    const auto axis = static_cast<std::size_t>(f.axis);
    local[axis] = f.sign * HALF_EDGE;
    local[(axis + 1) % 3] = a * HALF_EDGE;
    local[(axis + 2) % 3] = b * HALF_EDGE;
    return transform_point(cube_to_world(which), local);
}

double facing(cube which, face f, const vec3& viewer)
{
    const vec3 middle = point_on(which, f, 0, 0);
    // The opposite face's middle. The difference from it gives the outward normal in world space,
    // whatever the cube's rotation.
    const vec3 centre = point_on(which, {f.axis, -f.sign}, 0, 0);
    const vec3 out = unit({middle[0] - centre[0], middle[1] - centre[1], middle[2] - centre[2]});
    // The cosine between the outward normal and the direction to the viewer. It is positive when
    // the face turns toward the viewer.
    return dot(out, unit({viewer[0] - middle[0], viewer[1] - middle[1], viewer[2] - middle[2]}));
}

face_shading shading(cube which, face f)
{
    // Bounds the lit colour over the face's four corners as min(1, (0.2 + max(0, N·L)) ×
    // material). For blue with N·L = 0.5 that gives (0, 0.35, 0.7).
    vec3 local_normal{};
    local_normal[static_cast<std::size_t>(f.axis)] = f.sign;
    const vec3 normal = transform_direction(cube_to_world(which), local_normal);
    const vec3 light = world_light();
    const vec3 origin = world_light_origin();
    const bool directional = light_pos[3] == 0;
    const std::array<double, 3>& m = material(which);

    // Lows start at 1 and highs at 0, the far ends each can reach, so the first corner sets both.
    face_shading s{{1, 1, 1}, {0, 0, 0}, 1, 0};
    for (const double a : {-1.0, 1.0}) {
        for (const double b : {-1.0, 1.0}) {
            const vec3 corner = point_on(which, f, a, b);
            // A direction's rays come from the light's origin towards the light, parallel.
            const vec3& from = directional ? origin : corner;
            const vec3 to_light =
                unit({light[0] - from[0], light[1] - from[1], light[2] - from[2]});
            // Clamped at zero, so a face turned from the light keeps the ambient part alone.
            const double n_dot_l = std::max(0.0, dot(normal, to_light));
            s.least_n_dot_l = std::min(s.least_n_dot_l, n_dot_l);
            s.most_n_dot_l = std::max(s.most_n_dot_l, n_dot_l);
            for (std::size_t c = 0; c < 3; ++c) {
                const double colour = std::min(1.0, (GLOBAL_AMBIENT + n_dot_l) * m[c]);
                s.low[c] = std::min(s.low[c], colour);
                s.high[c] = std::max(s.high[c], colour);
            }
        }
    }
    return s;
}

std::array<double, 3> ambient_only(cube which)
{
    const std::array<double, 3>& m = material(which);
    // The colour of an unlit face. Grey gives 0.12 in each channel.
    return {GLOBAL_AMBIENT * m[0], GLOBAL_AMBIENT * m[1], GLOBAL_AMBIENT * m[2]};
}

void record_probe(const char* kind, int a, int b, int c)
{
    // Writes nothing unless SetUp opened the log for the running test.
    if (probe_log.is_open()) {
        probe_log << kind << ' ' << a << ' ' << b << ' ' << c << '\n';
    }
}

bool within(rgb pixel, const std::array<double, 3>& low, const std::array<double, 3>& high,
            int tolerance)
{
    const int channel[3] = {pixel.r, pixel.g, pixel.b};
    for (std::size_t c = 0; c < 3; ++c) {
        // The bounds are fractions of full scale. A low of 0.35 with tolerance 3 accepts channel
        // values from 89.25 − 3 = 86.25 upward.
        if (channel[c] < low[c] * 255 - tolerance || channel[c] > high[c] * 255 + tolerance) {
            return false;
        }
    }
    return true;
}

void Frame::SetUp()
{
    // A prefix, not a substring: zink names the Vulkan driver under it, "zink (llvmpipe ...)".
    ASSERT_EQ(gl_renderer().rfind(expected_renderer(), 0), 0U)
        << "GL_RENDERER is \"" << gl_renderer() << "\", expected it to start with \""
        << expected_renderer() << "\" (ORVENA_EXPECT_RENDERER)";
    const char* dir = std::getenv("ORVENA_PROBE_DIR");
    if (dir != nullptr && *dir != '\0') {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        // Parameterised test names contain '/', which the path would otherwise read as a
        // directory.
        std::replace(name.begin(), name.end(), '/', '_');
        probe_log.open(std::string(dir) + "/" + name + ".txt", std::ios::trunc);
        ASSERT_TRUE(probe_log.is_open()) << "cannot write the probe log in " << dir;
    }
    // Each test starts from the scene's start state, with every shown flag cleared, no pointer, no
    // drag, the starting world view and shaders off.
    start_scene();
    std::fill(std::begin(teaching.shown), std::end(teaching.shown), false);
    teaching.pointer = {false, 0, 0};
    end_drag(teaching.drag);
    teaching.world_view = WORLD_VIEW_START;
    teaching.shaders_wanted = false;
}

// Closes the log, after which record_probe writes nothing until the next SetUp opens a new file.
void Frame::TearDown() { probe_log.close(); }
