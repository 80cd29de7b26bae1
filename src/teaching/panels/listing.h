// The call panel's text: the code with which this frame places the camera and the light, in
// the frame's order and with the values it passes, or under F4 what the program hands the
// shader; where the numbers that the mouse can change stand in it; and what the help line says.
// Every mode has the same rows: the three places the light's call can stand are always shown,
// and what the mode does not do is dimmed, so that no row moves when the mode changes. No GL.
#ifndef ORVENA_TEACHING_PANELS_LISTING_H
#define ORVENA_TEACHING_PANELS_LISTING_H

#include <cstddef>
#include <string>
#include <vector>

#include "teaching/common/frame_snapshot.h"
#include "teaching/common/number_id.h"
#include "teaching/common/places.h"

// Characters [begin, end) of a line's text show the number.
struct number_span {
    number_id number;
    std::size_t begin;
    std::size_t end;
};

// A line whose text the frame fills in once it has placed the light: what OpenGL kept of the
// position and of the spot's direction, or what was handed to the shader of each.
enum class filled_from { nothing, kept, kept_spot, held, held_spot };

// What the frame read back: from OpenGL (glGetLightfv), or from the shader program
// (glGetUniformfv).
struct read_back {
    float light[4];
    float spot[3];
};

struct panel_line {
    std::string text;
    // The light's call, which the mouse can move to another place; with the spot, the line of
    // its direction under it, which moves with it.
    bool marked;
    std::vector<number_span> numbers;
    filled_from filled;
    bool dimmed;  // what this frame does not do, as a comment
    int place;    // the place of the light's call that the line stands at, or NO_PLACE
};

// The most rows a listing has, the help line's among them: the shaders' with the spot.
constexpr std::size_t MOST_LISTING_LINES = 26;

// The fixed pipeline's calls, or under F4 what the program hands the shaders of the pair named
// ("GLSL 3.30 core"; empty for the fixed pipeline), without the help line. With the call lifted,
// as while the mouse moves it, its own place shows what the other places show.
std::vector<panel_line> listing_lines(const frame_snapshot& frame, const std::string& shader_pair,
                                      bool call_lifted);

// The light's call alone, with the spot's line where there is one, as it follows the pointer
// while it is moved.
std::vector<panel_line> lifted_call(const frame_snapshot& frame, bool shaders);

// A read-back line's text, from what the frame read back.
std::string filled_text(filled_from filled, const read_back& kept, const read_back& held);

// The listing as plain text to paste, which compiles as the body of a function once the names
// it uses are declared: a comment that says where it came from (Orvena, the mode, the eye), the
// title as a comment, the lines with what OpenGL kept (or what was handed to the shaders) filled
// in, and the help line as a comment; each line ends with a newline.
std::string listing_text(const frame_snapshot& frame, const std::string& shader_pair,
                         const read_back& kept, const read_back& held, const std::string& help);

// What the number is and how this frame takes it; for NO_NUMBER, how to use the panel.
std::string number_help(const frame_snapshot& frame, number_id number, bool shaders);

// What the marked line does under the pointer.
std::string call_help();

// While the call is moved: what letting go does, on a place (NO_PLACE outside the panel).
std::string drop_help(int from_place, int drop);

#endif
