// A lesson: every part of the state on screen that the command line sets, so that a teacher can
// open any step of a lesson with one command, and Ctrl+L can copy the command that opens the
// frame on screen. One table of options drives the parsing, the copy, --help and the manual
// page. No GL.
#ifndef ORVENA_TEACHING_LESSON_LESSON_H
#define ORVENA_TEACHING_LESSON_LESSON_H

#include <cstdint>
#include <cstdio>
#include <string>

#include <glm/glm.hpp>

#include "teaching/common/frame_snapshot.h"
#include "teaching/common/state.h"

struct lesson {
    // The scene.
    glm::vec3 eye;
    glm::vec3 target;
    glm::vec3 up;
    glm::vec4 light;
    std::int32_t mode;
    float light_angle;
    glm::vec3 light_axis;
    float cubes_angle;
    bool paused;
    bool spot;
    glm::vec3 spot_direction;
    float spot_cutoff;
    // What the function keys show, and the world view.
    bool shown[PANEL_COUNT];
    bool shaders;
    world_view_state world_view;
    // The window: its size where it is plain and without the world view's widening.
    int width;
    int height;
    bool full_screen;
};

// The lesson that the program starts with when no option says otherwise.
lesson start_lesson();

// Takes the lesson's options, --name=value and --name, out of argv, leaving everything else
// (GLUT's options among it) in its order. Returns "" and the lesson, or the line that names the
// first bad option and the form it takes.
std::string take_lesson_options(int& argc, char** argv, lesson& taken);

// The command that opens the lesson: "orvena" and the options whose values are not the start's.
std::string lesson_command(const lesson& asked);

// The lesson of a frame: its snapshot, the state, and the window as the state has it.
lesson lesson_of(const frame_snapshot& frame, const teaching_state& state);

// Puts the lesson's scene into the scene state, and what it shows into the teaching state.
void apply_lesson(const lesson& asked, teaching_state& state);

// The options as the manual page's tagged paragraphs; --help's lines are write_option_help's
// (app/extras.h).
void write_option_list_man(std::FILE* out);

#endif
