// What the function keys show beside the scene: the teaching panels, the world view and full
// screen. A state of its own beside the scene state; nothing here draws.
#ifndef ORVENA_TEACHING_PANELS_H
#define ORVENA_TEACHING_PANELS_H

enum panel_id {
    PANEL_KEYS,   // F1: every key and what it does
    PANEL_CALLS,  // F2: the calls that placed the camera and the light in this frame
    PANEL_WORLD,  // F3: the world view beside the eye's
    PANEL_COUNT
};

// All off at start.
extern bool panel_shown[PANEL_COUNT];

// F11: whether the window is to fill the screen; off at start.
extern bool full_screen_wanted;

void toggle_key_panel();
void toggle_call_panel();
void toggle_world_view();
void toggle_full_screen_wanted();

#endif
