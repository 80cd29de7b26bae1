// The numbers of the call panel that answer the mouse: the eye in gluLookAt, light_pos in
// glLightfv; and the step in which the mouse moves them.
#ifndef ORVENA_TEACHING_COMMON_NUMBER_ID_H
#define ORVENA_TEACHING_COMMON_NUMBER_ID_H

enum number_id { NO_NUMBER = -1, EYE_X, EYE_Y, EYE_Z, LIGHT_X, LIGHT_Y, LIGHT_Z, LIGHT_W };

// A drag moves a number in whole steps of a tenth, counted from where it began: the value is
// the start plus steps / STEPS_A_UNIT, exact where steps * 0.1 would not be.
constexpr double STEPS_A_UNIT = 10;
constexpr double DRAG_STEP = 1 / STEPS_A_UNIT;

#endif
