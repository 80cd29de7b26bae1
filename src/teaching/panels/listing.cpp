// The call panel's text, read from the scene state as the frame reads it.
#include "teaching/panels/listing.h"

#include <cmath>
#include <cstdio>

#include "teaching/common/places.h"

namespace {

template <typename... Values> std::string format(const char* pattern, Values... values)
{
    char buf[160];
    std::snprintf(buf, sizeof buf, pattern, values...);
    return buf;
}

// To two places; a value that rounds to zero shows as 0.00, whatever its sign.
double shown(float value)
{
    const auto v = static_cast<double>(value);
    return std::fabs(v) < 0.005 ? 0.0 : v;
}

// A line put together piece by piece, noting where each number lands.
class line_of {
  public:
    line_of& text(const std::string& text)
    {
        line_.text += text;
        return *this;
    }
    // The number as a literal: its digits answer the mouse, a suffix after them ("f") does not.
    line_of& number(number_id id, float value, const char* suffix)
    {
        const std::size_t begin = line_.text.size();
        line_.text += format("%.2f", shown(value));
        line_.numbers.push_back({id, begin, line_.text.size()});
        line_.text += suffix;
        return *this;
    }
    panel_line done() const { return line_; }

  private:
    panel_line line_ = {"", false, {}, filled_from::nothing, false, NO_PLACE};
};

panel_line plain(const std::string& text)
{
    return {text, false, {}, filled_from::nothing, false, NO_PLACE};
}

// A call this mode makes, or as a dimmed comment where it makes none.
panel_line made_if(bool made, const std::string& text)
{
    return {made ? text : "// " + text, false, {}, filled_from::nothing, !made, NO_PLACE};
}

panel_line read_back_line(filled_from filled) { return {"", false, {}, filled, false, NO_PLACE}; }

const place_words& words(const call_place& place, bool shaders)
{
    return shaders ? place.shaders : place.fixed_pipeline;
}

// The place's line: the call where the mode makes it, and unless it is lifted; else a comment.
panel_line place_line(const frame_snapshot& frame, int place, bool shaders, bool call_lifted)
{
    const place_words& w = words(places[place], shaders);
    const bool here = place == place_of_mode(frame.light_mode) && !call_lifted;
    return {here ? w.call : w.elsewhere, here, {}, filled_from::nothing, !here, place};
}

std::string position_text(const frame_snapshot& frame)
{
    return format("(%.2f, %.2f, %.2f)", shown(frame.light.x), shown(frame.light.y),
                  shown(frame.light.z));
}

const char* const coordinate_names[] = {"x", "y", "z"};

std::string four_numbers(const char* pattern, const float* v)
{
    return format(pattern, shown(v[0]), shown(v[1]), shown(v[2]), shown(v[3]));
}

// The eye's three numbers or the light's four, each where the mouse finds it, between commas;
// float literals unless told otherwise.
template <typename Vector>
line_of& numbers(line_of& line, number_id first, const Vector& values, const char* suffix = "f")
{
    for (int i = 0; i < Vector::length(); ++i) {
        line.text(i == 0 ? "" : ", ").number(static_cast<number_id>(first + i), values[i], suffix);
    }
    return line;
}

std::string axis_numbers(const frame_snapshot& frame)
{
    return format("%.2ff, %.2ff, %.2ff", shown(frame.light_axis.x), shown(frame.light_axis.y),
                  shown(frame.light_axis.z));
}

std::vector<panel_line> fixed_pipeline_lines(const frame_snapshot& frame, bool call_lifted)
{
    const call_place& place = place_for(frame.light_mode);
    const bool moving = place.through_orbit;
    line_of array;
    array.text("GLfloat light_pos[] = { ");
    numbers(array, LIGHT_X, frame.light).text(" };");
    // gluLookAt takes doubles: its numbers without the f.
    line_of camera;
    camera.text("gluLookAt(");
    numbers(camera, EYE_X, frame.eye, "").text(",  0, 0, 0,  0, 1, 0);");
    return {plain("This frame places the camera and the light with:"),
            array.done(),
            plain("glMatrixMode(GL_MODELVIEW);"),
            plain("glLoadIdentity();"),
            place_line(frame, 0, false, call_lifted),
            camera.done(),
            place_line(frame, 1, false, call_lifted),
            made_if(moving, "glPushMatrix();"),
            made_if(moving, format("glRotatef(%.2ff, ", shown(frame.light_angle)) +
                                axis_numbers(frame) + ");"),
            place_line(frame, 2, false, call_lifted),
            made_if(moving, "glPopMatrix();"),
            read_back_line(filled_from::kept),
            plain(directional(frame) ? place.fixed_pipeline.taken_direction
                                     : place.fixed_pipeline.taken)};
}

std::vector<panel_line> shader_lines(const frame_snapshot& frame, const std::string& pair,
                                     bool call_lifted)
{
    const call_place& place = place_for(frame.light_mode);
    const bool moving = place.through_orbit;
    line_of light;
    light.text("glm::vec4 light_pos(");
    numbers(light, LIGHT_X, frame.light).text(");");
    line_of camera;
    camera.text("glm::vec3 eye(");
    numbers(camera, EYE_X, frame.eye).text(");");
    return {plain("This frame gives the " + pair + " shaders the light with:"),
            light.done(),
            camera.done(),
            plain("glm::mat4 view = glm::lookAt(eye, glm::vec3(0), glm::vec3(0, 1, 0));"),
            made_if(moving, format("float angle = glm::radians(%.2ff);", shown(frame.light_angle))),
            made_if(moving, "glm::vec3 axis(" + axis_numbers(frame) + ");"),
            made_if(moving, "glm::mat4 orbit = glm::rotate(glm::mat4(1), angle, axis);"),
            place_line(frame, 0, true, call_lifted),
            place_line(frame, 1, true, call_lifted),
            place_line(frame, 2, true, call_lifted),
            plain("glUniform4fv(light_eye_at, 1, glm::value_ptr(light_eye));"),
            read_back_line(filled_from::held),
            plain(directional(frame) ? place.shaders.taken_direction : place.shaders.taken)};
}

}  // namespace

std::vector<panel_line> listing_lines(const frame_snapshot& frame, const std::string& shader_pair,
                                      bool call_lifted)
{
    return shader_pair.empty() ? fixed_pipeline_lines(frame, call_lifted)
                               : shader_lines(frame, shader_pair, call_lifted);
}

panel_line lifted_call(const frame_snapshot& frame, bool shaders)
{
    panel_line line = plain(words(place_for(frame.light_mode), shaders).call);
    line.marked = true;
    return line;
}

std::string kept_line(const float kept[4])
{
    return four_numbers("// OpenGL keeps (%.2f, %.2f, %.2f, %.2f) in eye space", kept);
}

std::string held_line(const float held[4])
{
    return four_numbers("// handed to the shader: (%.2f, %.2f, %.2f, %.2f)", held);
}

std::string listing_text(const frame_snapshot& frame, const std::string& shader_pair,
                         const float kept[4], const float held[4], const std::string& help)
{
    std::string text = format("// Orvena: the light %s, the eye at (%.2f, %.2f, %.2f)",
                              place_for(frame.light_mode).name, shown(frame.eye.x),
                              shown(frame.eye.y), shown(frame.eye.z)) +
                       (shader_pair.empty() ? "" : ", in " + shader_pair + " shaders") + "\n";
    const std::vector<panel_line> lines = listing_lines(frame, shader_pair, false);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const panel_line& line = lines[i];
        text += (i == 0 ? "// " : "") +
                (line.filled == filled_from::kept   ? kept_line(kept)
                 : line.filled == filled_from::held ? held_line(held)
                                                    : line.text) +
                "\n";
    }
    return text + "// " + help + "\n";
}

std::string call_help() { return "drag the marked line to another place, or a number"; }

std::string drop_help(int from_place, int drop)
{
    if (drop == NO_PLACE) {
        return "let go here and nothing changes: the call goes back";
    }
    if (drop == from_place) {
        return "let go on another place to move the call there";
    }
    return std::string("let go here and the light is ") + places[drop].name;
}

std::string number_help(const frame_snapshot& frame, number_id number, bool shaders)
{
    const call_place& place = place_for(frame.light_mode);
    const place_words& w = words(place, shaders);
    if (number == NO_NUMBER) {
        return "drag a number; click w for a point light or a direction";
    }
    if (number == LIGHT_W) {
        if (directional(frame)) {
            return "w = 0: parallel rays from the direction " + position_text(frame);
        }
        if (no_direction(frame.light)) {
            return "w = 1: at the origin a light has no direction";
        }
        return "w = 1: a point at " + position_text(frame) + w.coordinates;
    }
    if (number <= EYE_Z) {
        return std::string("eye ") + coordinate_names[number - EYE_X] + place.eye_help;
    }
    return std::string(directional(frame) ? "direction " : "light ") +
           coordinate_names[number - LIGHT_X] + w.light_help;
}
