// What the function keys show, and their toggles.
#include "teaching/panels.h"

// A global array, so every entry starts false; each toggle below flips one entry.
bool panel_shown[PANEL_COUNT];
bool shaders_wanted = false;
bool shaders_built = false;
std::string shader_notice;
bool full_screen_wanted = false;

void toggle_key_panel() { panel_shown[PANEL_KEYS] = !panel_shown[PANEL_KEYS]; }
void toggle_call_panel() { panel_shown[PANEL_CALLS] = !panel_shown[PANEL_CALLS]; }
void toggle_world_view() { panel_shown[PANEL_WORLD] = !panel_shown[PANEL_WORLD]; }
void toggle_shaders() { shaders_wanted = !shaders_wanted; }
void toggle_full_screen_wanted() { full_screen_wanted = !full_screen_wanted; }

// With F4 on but the program not built, this stays false and the cubes are not drawn by the
// shaders.
bool shaders_drawing() { return shaders_wanted && shaders_built; }
