// The three places where a frame can hand the light's position over, a row each: the light mode
// that calls there, the listings' words for it, and the matrix that carries the coordinates the
// light is given in to the eye's. Everything that differs between the modes is read from here.
// No GL.
#ifndef ORVENA_TEACHING_COMMON_PLACES_H
#define ORVENA_TEACHING_COMMON_PLACES_H

#include <cstdint>

// The places, as the listings show them from top to bottom: before the camera's transform (the
// light at the viewpoint), after it (fixed in the world), inside a rotation after it (orbiting).
constexpr int PLACE_COUNT = 3;
constexpr int NO_PLACE = -1;

// What one listing says of a place.
struct place_words {
    const char* call;       // the place's line where the frame calls there
    const char* elsewhere;  // and where it calls elsewhere
    // With the spot, the line under the call that hands its direction over in the same place,
    // the two moving as one; and under the place where the frame does not call.
    const char* spot_call;
    const char* spot_elsewhere;
    // A comment on the coordinates light_pos is taken in: a point, and a direction (w = 0).
    const char* taken;
    const char* taken_direction;
    const char* coordinates;  // after "w = 1: a point"
    const char* light_help;   // after "light x"
};

struct call_place {
    std::int32_t mode;
    const char* name;  // as the lists name the mode
    // The light's coordinates to the eye's: the view's matrix, times the orbit's rotation, each
    // where the row has it; the identity where it has neither.
    bool through_view;
    bool through_orbit;
    place_words fixed_pipeline;
    place_words shaders;
    const char* eye_help;  // after "eye x"
};

extern const call_place places[PLACE_COUNT];

// The place where the mode calls (NO_PLACE for a value that is no mode), and the row of a mode's
// place, which only a mode has.
int place_of_mode(std::int32_t mode);
const call_place& place_for(std::int32_t mode);

// The matrix from the light's coordinates to the eye's, for a view and an orbit of any of GLM's
// matrix types.
template <typename Matrix>
Matrix light_to_eye(const call_place& place, const Matrix& view, const Matrix& orbit)
{
    Matrix m(1);
    if (place.through_view) {
        m = m * view;
    }
    if (place.through_orbit) {
        m = m * orbit;
    }
    return m;
}

// The matrix from the light's coordinates to the world's: the orbit where the row has it, after
// eye_to_world where the light is given in eye coordinates.
template <typename Matrix>
Matrix light_to_world(const call_place& place, const Matrix& eye_to_world, const Matrix& orbit)
{
    Matrix m = place.through_view ? Matrix(1) : eye_to_world;
    if (place.through_orbit) {
        m = m * orbit;
    }
    return m;
}

#endif
