// The keyboard's command table and the animation step.
#include "input/commands.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "app/orvena.h"

namespace {

constexpr double CAMERA_STEP = 0.1;

// Steps are added in double precision and rounded back to the 32-bit coordinate.
void step(float& coordinate, double delta)
{
    coordinate = static_cast<float>(static_cast<double>(coordinate) + delta);
}

// A point light again (w = 1), whatever the mouse made of it, with the spot aimed at the origin
// from there: where it stands on an axis, along that axis.
void place_light(float x, float y, float z)
{
    light_pos[0] = x;
    light_pos[1] = y;
    light_pos[2] = z;
    light_pos[3] = 1;
    const float length = std::sqrt(x * x + y * y + z * z);
    if (length > 0) {
        spot_direction[0] = -x / length;
        spot_direction[1] = -y / length;
        spot_direction[2] = -z / length;
    }
}

void set_axis(float x, float y, float z)
{
    light_axis[0] = x;
    light_axis[1] = y;
    light_axis[2] = z;
}

void set_eye(float x, float y, float z)
{
    cam_x = x;
    cam_y = y;
    cam_z = z;
}

void toggle_animation() { animate = animate == 0 ? 1 : 0; }

void light_on_y()
{
    place_light(0, LIGHT_DISTANCE, 0);
    set_axis(0, 0, 1);
}

void light_on_x()
{
    place_light(LIGHT_DISTANCE, 0, 0);
    set_axis(0, 0, 1);
}

void light_on_z()
{
    place_light(0, 0, LIGHT_DISTANCE);
    set_axis(1, 0, 0);
}

void light_at_origin() { place_light(0, 0, 0); }
void next_light_mode() { light_mode = (light_mode + 1) % 3; }
void eye_on_z() { set_eye(0, 0, 5); }
void eye_home() { set_eye(HOME_X, HOME_Y, HOME_Z); }
void eye_behind() { set_eye(HOME_X, HOME_Y, -HOME_Z); }
void mirror_eye() { cam_z = static_cast<float>(static_cast<double>(cam_z) * -1.0); }
void x_up() { step(cam_x, CAMERA_STEP); }
void x_down() { step(cam_x, -CAMERA_STEP); }
void y_up() { step(cam_y, CAMERA_STEP); }
void y_down() { step(cam_y, -CAMERA_STEP); }
void z_up() { step(cam_z, CAMERA_STEP); }
void z_down() { step(cam_z, -CAMERA_STEP); }

// Keys not listed change nothing.
const command keyboard_table[] = {
    {"X", 0, x_up, "Eye along +X", "move the eye 0.1 along +X"},
    {"x", 0, x_down, "Eye along -X", "move the eye 0.1 along -X"},
    {"Y", 0, y_up, "Eye along +Y", "move the eye 0.1 along +Y"},
    {"y", 0, y_down, "Eye along -Y", "move the eye 0.1 along -Y"},
    {"Z", 0, z_up, "Eye along +Z", "move the eye 0.1 along +Z"},
    {"z", 0, z_down, "Eye along -Z", "move the eye 0.1 along -Z"},
    {"Ss", 0, mirror_eye, "Mirror the eye", "mirror the eye through the XY plane (Z changes sign)"},
    {"Rr", 0, eye_home, "Eye home", "eye back home, at (1.69, 2.9, 7.49)"},
    {"Tt", 0, eye_behind, "Eye home, from behind",
     "eye at (1.69, 2.9, -7.49), home seen from behind"},
    {"Oo", 0, eye_on_z, "Eye on the Z axis", "eye at (0, 0, 5), straight down the Z axis"},
    {"1", 0, light_on_y, "Light at (0, 3, 0)", "light at (0, 3, 0); it orbits the Z axis"},
    {"2", 0, light_on_x, "Light at (3, 0, 0)", "light at (3, 0, 0); it orbits the Z axis"},
    {"3", 0, light_on_z, "Light at (0, 0, 3)", "light at (0, 0, 3); it orbits the X axis"},
    {"4", 0, light_at_origin, "Light at the origin",
     "light at the origin (the orbit axis stays as it was)"},
    {"Ll", 0, next_light_mode, "Next placement: Luz Fixa, Movel, no ponto de vista",
     "next light placement: fixed, moving, at the viewpoint"},
    {" ", 0, toggle_animation, "Pause or resume the cubes", "pause or resume the turning cubes"},
    {"\x1b", 0, nullptr, "Quit", "quit"},
};

// strchr would also find the terminating NUL, so key 0 is ruled out first.
bool runs_on(const command& row, unsigned char key)
{
    return key != 0 && std::strchr(row.keys, key) != nullptr;
}

// Adds one step and wraps strictly above the bound: 360 itself is held for a tick.
void turn(float& angle, double degrees)
{
    step(angle, degrees);
    if (angle > ANGLE_WRAP) {
        angle = 0;
    }
}

}  // namespace

command_table key_commands() { return {keyboard_table, std::size(keyboard_table)}; }

bool apply_key(unsigned char key)
{
    for (const command& row : keyboard_table) {
        if (runs_on(row, key)) {
            if (row.run == nullptr) {
                return false;
            }
            row.run();
            break;
        }
    }
    return true;
}

void advance_animation()
{
    if (light_mode == LIGHT_MOVING) {
        turn(light_angle, 1.0);
    }
    if (animate != 0) {
        turn(ang_obj1, 5.0);
        turn(ang_obj2, 5.0);
    }
}

void format_console_line(char* buf, std::size_t size)
{
    std::snprintf(buf, size, "Camera: %f, %f, %f\n", cam_x, cam_y, cam_z);
}
