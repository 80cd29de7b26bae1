// The numbers of the call panel that answer the mouse, a row each: gluLookAt's nine, light_pos's
// four, and the spot's direction and cut-off; and the steps in which the mouse moves them.
#ifndef ORVENA_TEACHING_COMMON_NUMBER_ID_H
#define ORVENA_TEACHING_COMMON_NUMBER_ID_H

enum number_id {
    NO_NUMBER = -1,
    EYE_X,
    EYE_Y,
    EYE_Z,
    TARGET_X,
    TARGET_Y,
    TARGET_Z,
    UP_X,
    UP_Y,
    UP_Z,
    LIGHT_X,
    LIGHT_Y,
    LIGHT_Z,
    LIGHT_W,
    SPOT_X,
    SPOT_Y,
    SPOT_Z,
    SPOT_CUTOFF,
    NUMBER_COUNT
};

// A drag moves a number in whole steps counted from where it began: the value is the start plus
// steps / steps_a_unit, exact where steps times the step would not be.
constexpr double STEPS_A_UNIT = 10;
constexpr double DRAG_STEP = 1 / STEPS_A_UNIT;

struct number_row {
    const char* name;  // "eye x", as the help line names it
    // A drag holds the number within [low, high], or within its start where that lies further
    // out, and crosses that range in half of the window's smaller side.
    float low;
    float high;
    double steps_a_unit;
};

// Every number's row, by its number_id.
extern const number_row number_rows[NUMBER_COUNT];

// gluLookAt's numbers, light_pos's, the spot's direction.
inline bool in_look_at(number_id n) { return n >= EYE_X && n <= UP_Z; }
inline bool in_light(number_id n) { return n >= LIGHT_X && n <= LIGHT_W; }
inline bool in_spot_direction(number_id n) { return n >= SPOT_X && n <= SPOT_Z; }

#endif
