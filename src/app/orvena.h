// Orvena's shared settings: the scene state that the keyboard and the timer write and
// the frame reads, the light modes, the colour table and the shell's entry points.
#ifndef ORVENA_APP_ORVENA_H
#define ORVENA_APP_ORVENA_H

#include <cstdint>

// Where the frame hands the light's position to OpenGL.
enum light_mode_id : std::int32_t {
    LIGHT_FIXED = 0,     // in world coordinates, after the camera transform
    LIGHT_MOVING = 1,    // inside a rotation by light_angle about light_axis
    LIGHT_VIEWPOINT = 2  // in eye coordinates, before the camera transform
};

// The scene state: process-wide, zero until init() gives the start values.
extern float cam_x, cam_y, cam_z;  // the eye
extern float cam_target[3];        // the point the eye looks at: the origin at the start
extern float cam_up[3];            // gluLookAt's up vector: +Y at the start
extern std::uint8_t animate;       // 1: each timer tick turns the cubes
extern std::int32_t timer_ms;      // animation period
extern float ang_obj1;             // grey cube's orbit about the world Z axis, degrees
extern float ang_obj2;             // blue cube's spin about its own Y axis, degrees
extern float light_angle;          // light's orbit angle in the moving mode, degrees
extern std::int32_t light_mode;    // a light_mode_id
extern float light_pos[4];         // GL_LIGHT0 position: a point (w = 1) or a direction (w = 0)
extern float light_axis[3];        // orbit axis in the moving mode
extern std::uint8_t spot_on;       // 1: the light is a spot, handed over with light_pos
extern float spot_direction[3];    // GL_SPOT_DIRECTION: where the spot points
extern float spot_cutoff;          // GL_SPOT_CUTOFF: the cone's half angle, degrees

enum color_id { RED, GREEN, BLUE, WHITE };
extern const float colors[4][4];

// Start values shared by init and the keyboard.
constexpr float HOME_X = 1.69F, HOME_Y = 2.9F, HOME_Z = 7.49F;
constexpr float LIGHT_DISTANCE = 3.0F;
constexpr double ANGLE_WRAP = 360.0;
// The spot, as it starts: from the start light down to the origin, in a cone that takes in the
// grey cube and leaves out the blue one; and how its light fades towards the cone's edge.
constexpr float SPOT_START_CUTOFF = 30;
constexpr float SPOT_EXPONENT = 2;
// The window as it opens.
constexpr int START_WINDOW_WIDTH = 500, START_WINDOW_HEIGHT = 500;
constexpr int START_WINDOW_X = 100, START_WINDOW_Y = 100;
// The window's projection: vertical field of view in degrees.
constexpr double WINDOW_FOVY = 50.0;

// Gives the scene state its start values; light_mode and light_angle keep theirs.
void set_start_values();

// Switches on lighting and depth testing and sets the start values. Needs a current GL context.
void init();

// Ends the program with status 0 once no frame is still on its way to the window: the
// Escape key, and the window manager's close request.
[[noreturn]] void quit();

// GLUT's close callback: quit, unless the process is already ending, when GLUT's own clean-up
// at exit destroys the window. Needs watch_for_exit called after glutInit, so that the exit
// handler it adds runs before GLUT's.
void window_closed();
void watch_for_exit();

// GLUT reshape callback: viewport and perspective projection for the window's size.
void reshape(int width, int height);

// Aspect for the projection. A zero height (a minimised window) is taken as one pixel, so the
// projection stays finite; nothing is visible in a zero-height viewport anyway.
inline double window_aspect(int width, int height)
{
    return static_cast<double>(width) / static_cast<double>(height > 0 ? height : 1);
}

#endif
