// What the function keys show beside the scene: the teaching panels, the world view, the lit
// cubes in shaders and full screen. A state of its own beside the scene state; nothing here
// draws.
#ifndef ORVENA_TEACHING_PANELS_H
#define ORVENA_TEACHING_PANELS_H

#include <string>

enum panel_id {
    PANEL_KEYS,   // F1: every key and what it does
    PANEL_CALLS,  // F2: the calls that placed the camera and the light in this frame
    PANEL_WORLD,  // F3: the world view beside the eye's
    PANEL_COUNT
};

// All off at start.
extern bool panel_shown[PANEL_COUNT];

// F4: whether the lit cubes are to be drawn by the shader program; off at start.
extern bool shaders_wanted;

// Whether the shader program is built, which the first F4 tries; and where it cannot be, why,
// for a line in the window.
extern bool shaders_built;
extern std::string shader_notice;

// F11: whether the window is to fill the screen; off at start.
extern bool full_screen_wanted;

void toggle_key_panel();
void toggle_call_panel();
void toggle_world_view();
void toggle_shaders();
void toggle_full_screen_wanted();

// Whether the cubes are drawn by the shaders now: wanted, and built.
bool shaders_drawing();

#endif
