// One frame's cost on the benchmark's GL driver, drawn in this process by the program's own
// functions, against the floor of a frame that only clears and swaps.
#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/gl.h"
#include "app/orvena.h"
#include "bench.h"
#include "render/render.h"
#include "teaching/common/state.h"
#include "teaching/shaders/shader_cubes.h"
#include "teaching/window/drawing.h"
#include "teaching/world/world_camera.h"

// glutMainLoopEvent: this program runs its own loop. Linux only, like the benchmark.
#include <GL/freeglut_ext.h>

namespace {

using bench_clock = std::chrono::steady_clock;

bool exposed = false;

void note_exposed() { exposed = true; }

void floor_frame() { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); }

// All the stroke text of a frame and nothing else: the axis labels as draw_axes places them,
// with the camera in force, and the overlay's two lines.
void text_frame()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(cam_x, cam_y, cam_z, 0, 0, 0, 0, 1, 0);
    glDisable(GL_LIGHTING);
    {
        glColor4fv(colors[WHITE]);
        draw_text(3, 0, 0, 0.002F, "X");
        draw_text(0, 3, 0, 0.002F, "Y");
        draw_text(0, 0, 3, 0.002F, "Z");
    }
    glEnable(GL_LIGHTING);
    draw_overlay();
}

// The window's size, for the frames that lay it out, and what they show.
int window_width = 500;
int window_height = 500;
teaching_state lesson;

// The plain window, and the one that F3 widens it to, with the eye's view the plain one's size.
constexpr int PLAIN_WIDTH = 500;
constexpr int WIDENED_WIDTH = 1000;

void note_size(int width, int height)
{
    window_width = width;
    window_height = height;
    reshape(width, height);
}

// The window at this width, once its reshape has come; and F3's widening, where it is wider.
void take_width(int width)
{
    lesson.window.widened = width == WIDENED_WIDTH;
    lesson.window.unwidened = {0, 0, PLAIN_WIDTH, window_height};
    lesson.window.plain = {0, 0, width, window_height};
    if (window_width == width) {
        return;
    }
    glutReshapeWindow(width, window_height);
    const auto deadline = bench_clock::now() + std::chrono::seconds(30);
    while (window_width != width) {
        if (bench_clock::now() > deadline) {
            throw std::runtime_error("the benchmark's window took no new size");
        }
        glutMainLoopEvent();
    }
}

// The frame as display draws it with these panels shown.
void lesson_frame(std::initializer_list<panel_id> shown)
{
    for (const panel_id p : shown) {
        lesson.shown[p] = true;
    }
    draw_lesson(snapshot_of_scene(), lesson, window_width, window_height);
    std::fill(std::begin(lesson.shown), std::end(lesson.shown), false);
}

// The key panel and the call panel.
void panels_frame() { lesson_frame({PANEL_KEYS, PANEL_CALLS}); }

// The world view beside the eye's.
void world_frame() { lesson_frame({PANEL_WORLD}); }

// The world view turned a step each frame, as a drag turns it.
void world_drag_frame()
{
    lesson.world_view.turn = (lesson.world_view.turn + 1) % TURN_STEPS;
    lesson_frame({PANEL_WORLD});
}

// The call panel beside the world view while the light orbits: the call panel's rotation line
// and the line of what OpenGL kept change in every frame, so those two are put together from
// glyphs each time instead of shown from their pictures.
void calls_orbit_frame()
{
    light_mode = LIGHT_MOVING;
    light_angle = light_angle >= 360 ? 0 : light_angle + 1;
    lesson_frame({PANEL_CALLS, PANEL_WORLD});
    light_mode = LIGHT_FIXED;
}

// The same with the light a spot (F5): its calls in the panel, its cone in the world view.
void spot_orbit_frame()
{
    spot_on = 1;
    calls_orbit_frame();
    spot_on = 0;
}

// The frame with the lit cubes drawn by the shader program (F4).
void shaders_frame()
{
    lesson.shaders_wanted = true;
    draw_lesson(snapshot_of_scene(), lesson, window_width, window_height);
    lesson.shaders_wanted = false;
}

// A drag of the eye's x with the call panel and the world view shown: a step of 0.1 in every
// frame, so that gluLookAt's line and what OpenGL kept change, the number is marked, and the
// world view follows the eye.
void number_drag_frame()
{
    lesson.drag.number = EYE_X;
    cam_x = cam_x > HOME_X ? HOME_X : HOME_X + 0.1F;
    lesson_frame({PANEL_CALLS, PANEL_WORLD});
    lesson.drag.number = NO_NUMBER;
    cam_x = HOME_X;
}

// Milliseconds a frame: draw, swap, and wait for the driver to finish, as many times as fit in
// seconds after a few frames to warm up, in a window of this width.
double time_frames(void (*draw)(), double seconds, int& frames, int width = PLAIN_WIDTH)
{
    take_width(width);
    for (int i = 0; i < 10; ++i) {
        draw();
        glutSwapBuffers();
        glFinish();
    }
    const auto start = bench_clock::now();
    const auto until = start + std::chrono::duration_cast<bench_clock::duration>(
                                   std::chrono::duration<double>(seconds));
    int count = 0;
    auto now = start;
    while (now < until) {
        draw();
        glutSwapBuffers();
        glFinish();
        ++count;
        now = bench_clock::now();
    }
    frames += count;
    return std::chrono::duration<double, std::milli>(now - start).count() / count;
}

// The median over the rounds of each round's ratio: a round's kinds run within a second of
// each other, so a machine that speeds up or slows down over the run changes them alike.
double round_ratio(const std::vector<double>& kind, const std::vector<double>& against)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < kind.size(); ++i) {
        ratios.push_back(kind[i] / against[i]);
    }
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 2];
}

frame_time summary(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2]};
}

}  // namespace

frame_costs measure_frames(const std::string& display, double seconds_each, int rounds)
{
    std::string program = "orvena_bench";
    std::string display_option = "-display";
    std::string display_name = display;
    char* argv[] = {program.data(), display_option.data(), display_name.data(), nullptr};
    int argc = 3;
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(500, 500);
    glutInitWindowPosition(100, 100);
    glutCreateWindow("Orvena benchmark");
    init();
    glutDisplayFunc(note_exposed);
    glutReshapeFunc(note_size);
    // Swapping onto a window that is not on screen yet would cost less than the real thing.
    const auto deadline = bench_clock::now() + std::chrono::seconds(30);
    while (!exposed) {
        if (bench_clock::now() > deadline) {
            throw std::runtime_error("the benchmark's window was never shown");
        }
        glutMainLoopEvent();
    }

    frame_costs costs;
    costs.renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    costs.gl_version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    costs.width = glutGet(GLUT_WINDOW_WIDTH);
    costs.height = glutGet(GLUT_WINDOW_HEIGHT);
    window_width = costs.width;
    window_height = costs.height;
    // The first F4 loads OpenGL's entry points and builds the shaders.
    lesson.shaders_wanted = true;
    const auto building = bench_clock::now();
    follow_shaders(lesson);
    costs.first_shaders_ms =
        std::chrono::duration<double, std::milli>(bench_clock::now() - building).count();
    lesson.shaders_wanted = false;
    if (!lesson.shaders_built) {
        throw std::runtime_error("the shaders did not build: " + lesson.shader_notice);
    }

    // Rounds take turns, so a slow patch of the machine falls on every kind of frame alike.
    std::vector<double> floor_ms;
    std::vector<double> scene_ms;
    std::vector<double> text_ms;
    std::vector<double> panels_ms;
    std::vector<double> world_ms;
    std::vector<double> world_drag_ms;
    std::vector<double> calls_orbit_ms;
    std::vector<double> spot_orbit_ms;
    std::vector<double> number_drag_ms;
    std::vector<double> shaders_ms;
    int frames = 0;
    for (int round = 0; round < rounds; ++round) {
        floor_ms.push_back(time_frames(floor_frame, seconds_each, frames));
        scene_ms.push_back(time_frames(draw_frame, seconds_each, frames));
        text_ms.push_back(time_frames(text_frame, seconds_each, frames));
        panels_ms.push_back(time_frames(panels_frame, seconds_each, frames));
        world_ms.push_back(time_frames(world_frame, seconds_each, frames, WIDENED_WIDTH));
        world_drag_ms.push_back(time_frames(world_drag_frame, seconds_each, frames, WIDENED_WIDTH));
        calls_orbit_ms.push_back(
            time_frames(calls_orbit_frame, seconds_each, frames, WIDENED_WIDTH));
        spot_orbit_ms.push_back(time_frames(spot_orbit_frame, seconds_each, frames, WIDENED_WIDTH));
        number_drag_ms.push_back(
            time_frames(number_drag_frame, seconds_each, frames, WIDENED_WIDTH));
        shaders_ms.push_back(time_frames(shaders_frame, seconds_each, frames));
    }
    costs.floor = summary(floor_ms);
    costs.scene = summary(scene_ms);
    costs.text = summary(text_ms);
    costs.panels = summary(panels_ms);
    costs.world = summary(world_ms);
    costs.world_drag = summary(world_drag_ms);
    costs.calls_orbit = summary(calls_orbit_ms);
    costs.spot_orbit = summary(spot_orbit_ms);
    costs.number_drag = summary(number_drag_ms);
    costs.shaders = summary(shaders_ms);
    costs.scene_ratio = round_ratio(scene_ms, floor_ms);
    costs.panels_ratio = round_ratio(panels_ms, scene_ms);
    costs.world_ratio = round_ratio(world_ms, scene_ms);
    costs.world_drag_ratio = round_ratio(world_drag_ms, scene_ms);
    costs.calls_orbit_ratio = round_ratio(calls_orbit_ms, scene_ms);
    costs.spot_orbit_ratio = round_ratio(spot_orbit_ms, scene_ms);
    costs.number_drag_ratio = round_ratio(number_drag_ms, scene_ms);
    costs.shaders_ratio = round_ratio(shaders_ms, scene_ms);
    costs.rounds = rounds;
    costs.frames_per_kind = frames / 10;
    // Closes the connection before the server goes, which GLUT would take for a fatal error.
    glutExit();
    return costs;
}
