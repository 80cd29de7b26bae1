// The light-calls panel's text: the calls with which this frame places the camera and the
// light, in the frame's order and with the values it passes, and where the numbers that the
// mouse can change stand in them. No GL, so it tests anywhere.
#ifndef ORVENA_TEACHING_LIGHT_CALLS_H
#define ORVENA_TEACHING_LIGHT_CALLS_H

#include <cstddef>
#include <string>
#include <vector>

#include "teaching/number_id.h"

// Characters [begin, end) of a line's text show the number.
struct number_span {
    number_id number;
    std::size_t begin;
    std::size_t end;
};

struct panel_line {
    std::string text;
    bool marked;  // the light-position call, the line that matters
    std::vector<number_span> numbers;
    // What OpenGL kept of the position, which the frame reads back as it places the light: the
    // text comes from kept_line once the frame has drawn that far.
    bool kept;
};

// A title; the calls, with under the light's call the line of what OpenGL kept; and a line
// saying in which coordinates OpenGL took light_pos. Every number is shown with two decimals.
std::vector<panel_line> light_call_lines();

// What OpenGL kept of the position, as glGetLightfv read it back in the frame.
std::string kept_line(const float kept[4]);

// Whether light_pos x, y and z all lie within half a step of the mouse's drag (0.1) from zero:
// a light there gives no direction, so w stays 1.
bool no_direction();

// What the number is and how this frame takes it; for NO_NUMBER, how to use the panel.
std::string number_help(number_id number);

#endif
