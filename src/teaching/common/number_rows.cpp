// The call panel's numbers: names, and the ranges a drag crosses.
#include "teaching/common/number_id.h"

namespace {

// Half of the window's smaller side crosses 20 units of the eye and the target, 10 of the
// light, 2 of the up vector and the spot's direction, which are directions, and 90 degrees of
// the cut-off in whole degrees.
constexpr float EYE_REACH = 10;
constexpr float LIGHT_REACH = 5;
constexpr float DIRECTION_REACH = 1;
constexpr float CUTOFF_MOST = 90;

}  // namespace

const number_row number_rows[NUMBER_COUNT] = {
    {"eye x", -EYE_REACH, EYE_REACH, STEPS_A_UNIT},
    {"eye y", -EYE_REACH, EYE_REACH, STEPS_A_UNIT},
    {"eye z", -EYE_REACH, EYE_REACH, STEPS_A_UNIT},
    {"target x", -EYE_REACH, EYE_REACH, STEPS_A_UNIT},
    {"target y", -EYE_REACH, EYE_REACH, STEPS_A_UNIT},
    {"target z", -EYE_REACH, EYE_REACH, STEPS_A_UNIT},
    {"up x", -DIRECTION_REACH, DIRECTION_REACH, STEPS_A_UNIT},
    {"up y", -DIRECTION_REACH, DIRECTION_REACH, STEPS_A_UNIT},
    {"up z", -DIRECTION_REACH, DIRECTION_REACH, STEPS_A_UNIT},
    {"light x", -LIGHT_REACH, LIGHT_REACH, STEPS_A_UNIT},
    {"light y", -LIGHT_REACH, LIGHT_REACH, STEPS_A_UNIT},
    {"light z", -LIGHT_REACH, LIGHT_REACH, STEPS_A_UNIT},
    {"w", 0, 1, 1},
    {"spot x", -DIRECTION_REACH, DIRECTION_REACH, STEPS_A_UNIT},
    {"spot y", -DIRECTION_REACH, DIRECTION_REACH, STEPS_A_UNIT},
    {"spot z", -DIRECTION_REACH, DIRECTION_REACH, STEPS_A_UNIT},
    {"cut-off", 0, CUTOFF_MOST, 1},
};
