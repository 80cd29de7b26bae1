// The scene state's storage and its start values.
#include "app/orvena.h"

// Static storage, so each value starts at zero until set_start_values runs.
float cam_x, cam_y, cam_z;
float cam_target[3];
float cam_up[3];
std::uint8_t animate;
std::int32_t timer_ms;
float ang_obj1;
float ang_obj2;
float light_angle;
std::int32_t light_mode;
float light_pos[4];
float light_axis[3];
std::uint8_t spot_on;
float spot_direction[3];
float spot_cutoff;

void set_start_values()
{
    ang_obj2 = 0;
    ang_obj1 = ang_obj2;
    timer_ms = 100;
    animate = 1;
    cam_x = HOME_X;
    cam_y = HOME_Y;
    cam_z = HOME_Z;
    cam_target[0] = cam_target[1] = cam_target[2] = 0;
    cam_up[0] = 0;
    cam_up[1] = 1;
    cam_up[2] = 0;
    // A point light (w = 1), three units up the Y axis and orbiting the Z axis: the same placement
    // as key 1 gives.
    light_pos[0] = 0;
    light_pos[1] = LIGHT_DISTANCE;
    light_pos[2] = 0;
    light_pos[3] = 1;
    light_axis[0] = 0;
    light_axis[1] = 0;
    light_axis[2] = 1;
    spot_on = 0;
    // Points straight down from the start light to the origin, as place_light would aim it.
    spot_direction[0] = 0;
    spot_direction[1] = -1;
    spot_direction[2] = 0;
    spot_cutoff = SPOT_START_CUTOFF;
}
