// The call panel's text: the calls with which this frame places the camera and the light, in
// the frame's order and with the values it passes, or under F4 what the program hands the shader;
// where the numbers that the mouse can change stand in them; and, while the light's call is
// moved, the places it can go. No GL, so it tests anywhere.
#ifndef ORVENA_TEACHING_LIGHT_CALLS_H
#define ORVENA_TEACHING_LIGHT_CALLS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "teaching/number_id.h"

// Characters [begin, end) of a line's text show the number.
struct number_span {
    number_id number;
    std::size_t begin;
    std::size_t end;
};

// A line whose text the frame fills in once it has placed the light: what OpenGL kept of the
// position, or what the shader program holds of it.
enum class filled_from { nothing, kept, held };

// The places the light's call can go, from top to bottom: before the camera's (the light at the
// viewpoint), after it (fixed), inside a rotation after it (moving).
constexpr int NO_PLACE = -1;
constexpr int PLACE_COUNT = 3;
int place_of_mode(std::int32_t mode);
std::int32_t mode_of_place(int place);

struct panel_line {
    std::string text;
    bool marked;  // the light's call, the line that matters, which the mouse can move
    std::vector<number_span> numbers;
    filled_from filled;
    bool dimmed;  // a call this mode does not make, shown while the light's call is moved
    int place;    // a place the light's call can go to, shown while it is moved; or NO_PLACE
};

// The fixed pipeline's calls: a title; the calls, with under the light's call the line of what
// OpenGL kept; and a line saying in which coordinates OpenGL took light_pos. While the light's
// call is moved it stands nowhere in them: they show the rotation's calls in every mode, dimmed
// where the mode makes none, and the three places the call can go, as lines of their own.
std::vector<panel_line> light_call_lines(bool moving_the_call);

// Under F4, what the program hands the shader: the view matrix, the light in eye coordinates
// worked out from it and light_pos, the glUniform4fv call, and what the program then holds. The
// marked line is the one that works out the light, with an expression for each place.
std::vector<panel_line> shader_call_lines(bool moving_the_call);

// The marked line alone, as it follows the pointer while it is moved.
panel_line moved_call_line(bool shaders);

// The read-back lines' text, from what glGetLightfv or glGetUniformfv read back in the frame.
std::string kept_line(const float kept[4]);
std::string held_line(const float held[4]);

// Whether light_pos x, y and z all lie within half a step of the mouse's drag (0.1) from zero:
// a light there gives no direction, so w stays 1.
bool no_direction();

// What the number is and how this frame takes it; for NO_NUMBER, how to use the panel.
std::string number_help(number_id number, bool shaders);

// What the marked line does under the pointer, and while it is moved.
std::string call_help(bool moving_the_call);

#endif
