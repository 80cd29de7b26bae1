// The call panel's text, read from the frame's snapshot.
#include "teaching/panels/listing.h"

#include <cmath>
#include <cstdio>

#include "app/orvena.h"

namespace {

// snprintf cuts anything past 159 characters, so a longer result comes back shortened rather than
// overflowing the buffer.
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
    // For example -0.003 becomes 0.0, so "%.2f" prints "0.00" and not "-0.00".
    return std::fabs(v) < 0.005 ? 0.0 : v;
}

// A line put together piece by piece, noting where each number lands.
class line_of {
  public:
    // Plain text adds no span, so only number() marks what the mouse can change.
    line_of& text(const std::string& text)
    {
        line_.text += text;
        return *this;
    }
    // The number as a literal: its digits answer the mouse, a suffix after them ("f") does not.
    line_of& number(number_id id, float value, const char* suffix)
    {
        // The span is taken before the suffix is added. For example, after "x(" (size 2), 1.5
        // gives "1.50" at [2, 6), and the "f" at 6 stays outside the span.
        const std::size_t begin = line_.text.size();
        line_.text += format("%.2f", shown(value));
        line_.numbers.push_back({id, begin, line_.text.size()});
        line_.text += suffix;
        return *this;
    }
    // The numbers of a vector, from first on, between commas; float literals unless told
    // otherwise.
    template <typename Vector>
    line_of& numbers(number_id first, const Vector& values, const char* suffix = "f")
    {
        // The ids of the components are taken as consecutive after first: EYE_X, then EYE_X + 1,
        // then EYE_X + 2.
        for (int i = 0; i < Vector::length(); ++i) {
            // Only the first number has no comma before it.
            text(i == 0 ? "" : ", ").number(static_cast<number_id>(first + i), values[i], suffix);
        }
        return *this;
    }
    panel_line done() const { return line_; }

  private:
    // By default a line is not marked, has no numbers, fills nothing, is not dimmed and stands at
    // no place.
    panel_line line_ = {"", false, {}, filled_from::nothing, false, NO_PLACE};
};

panel_line plain(const std::string& text)
{
    return {text, false, {}, filled_from::nothing, false, NO_PLACE};
}

// A call this mode makes, or as a dimmed comment where it makes none.
panel_line made_if(bool made, const std::string& text)
{
    // Dimmed lines get "// " in front, so pasted text still compiles and every mode keeps the same
    // rows.
    return {made ? text : "// " + text, false, {}, filled_from::nothing, !made, NO_PLACE};
}

// Empty text; filled_text supplies the words once the frame has read the values back.
panel_line read_back_line(filled_from filled) { return {"", false, {}, filled, false, NO_PLACE}; }

const place_words& words(const call_place& place, bool shaders)
{
    return shaders ? place.shaders : place.fixed_pipeline;
}

// The place's lines: the call where the mode makes it, and unless it is lifted, with the spot's
// line under it; else comments.
void add_place(std::vector<panel_line>& lines, const frame_snapshot& frame, int place, bool shaders,
               bool call_lifted)
{
    // here is true only at the place of the current mode, and only while the call is not lifted.
    // While it is lifted, every place shows its elsewhere words, dimmed.
    const place_words& w = words(places[place], shaders);
    const bool here = place == place_of_mode(frame.light_mode) && !call_lifted;
    lines.push_back({here ? w.call : w.elsewhere, here, {}, filled_from::nothing, !here, place});
    // The spot's line takes the same here, dimmed and place as the call, so it moves together with
    // it.
    if (frame.spot) {
        lines.push_back(
            {here ? w.spot_call : w.spot_elsewhere, here, {}, filled_from::nothing, !here, place});
    }
}

std::string three(const char* pattern, const float* v)
{
    return format(pattern, shown(v[0]), shown(v[1]), shown(v[2]));
}

std::string four(const char* pattern, const float* v)
{
    return format(pattern, shown(v[0]), shown(v[1]), shown(v[2]), shown(v[3]));
}

std::string axis_numbers(const frame_snapshot& frame)
{
    // The axis has no spans, so the mouse cannot drag its numbers in either listing.
    return format("%.2ff, %.2ff, %.2ff", shown(frame.light_axis.x), shown(frame.light_axis.y),
                  shown(frame.light_axis.z));
}

// gluLookAt's nine numbers on three lines, as programs set them out: the eye, the point it
// looks at, the up vector. gluLookAt takes doubles: its numbers without the f.
void add_look_at(std::vector<panel_line>& lines, const frame_snapshot& frame)
{
    line_of eye;
    // The suffix is "", so these print as double literals, as gluLookAt takes them.
    eye.text("gluLookAt(").numbers(EYE_X, frame.eye, "").text(",   // eye");
    line_of target;
    target.text("          ").numbers(TARGET_X, frame.target, "").text(",   // target");
    line_of up;
    up.text("          ").numbers(UP_X, frame.up, "").text(");  // up");
    lines.insert(lines.end(), {eye.done(), target.done(), up.done()});
}

std::vector<panel_line> fixed_pipeline_lines(const frame_snapshot& frame, bool call_lifted)
{
    const call_place& place = place_for(frame.light_mode);
    // Only the moving mode makes the push, the rotation and the pop; in other modes they stay as
    // dimmed rows.
    const bool moving = place.through_orbit;
    std::vector<panel_line> lines = {plain("This frame places the camera and the light with:")};
    line_of array;
    lines.push_back(
        array.text("GLfloat light_pos[] = { ").numbers(LIGHT_X, frame.light).text(" };").done());
    if (frame.spot) {
        line_of direction;
        lines.push_back(direction.text("GLfloat spot_dir[] = { ")
                            .numbers(SPOT_X, frame.spot_direction)
                            .text(" };")
                            .done());
        line_of cutoff;
        lines.push_back(cutoff.text("glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, ")
                            .number(SPOT_CUTOFF, frame.spot_cutoff, "f")
                            .text(");")
                            .done());
        // The exponent is a constant shown as plain text with no span, so it cannot be dragged.
        lines.push_back(plain(format("glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, %.2ff);",
                                     static_cast<double>(SPOT_EXPONENT))));
    }
    lines.push_back(plain("glMatrixMode(GL_MODELVIEW);"));
    lines.push_back(plain("glLoadIdentity();"));
    // Places 0, 1 and 2 are set out in the frame's order: before gluLookAt, after it, and inside
    // the rotation.
    add_place(lines, frame, 0, false, call_lifted);
    add_look_at(lines, frame);
    add_place(lines, frame, 1, false, call_lifted);
    lines.push_back(made_if(moving, "glPushMatrix();"));
    // The angle and axis are plain text, not spans: they are shown but not dragged here.
    lines.push_back(made_if(moving, format("glRotatef(%.2ff, ", shown(frame.light_angle)) +
                                        axis_numbers(frame) + ");"));
    add_place(lines, frame, 2, false, call_lifted);
    lines.push_back(made_if(moving, "glPopMatrix();"));
    // This row is always added; its text depends on what glGetLightfv returned this frame.
    lines.push_back(read_back_line(filled_from::kept));
    if (frame.spot) {
        lines.push_back(read_back_line(filled_from::kept_spot));
    }
    // Chooses the mode's wording for w = 0 or for a point.
    lines.push_back(plain(directional(frame) ? place.fixed_pipeline.taken_direction
                                             : place.fixed_pipeline.taken));
    return lines;
}

std::vector<panel_line> shader_lines(const frame_snapshot& frame, const std::string& pair,
                                     bool call_lifted)
{
    const call_place& place = place_for(frame.light_mode);
    const bool moving = place.through_orbit;
    std::vector<panel_line> lines = {plain("The " + pair + " shaders get the light with:")};
    line_of light;
    lines.push_back(
        light.text("glm::vec4 light_pos(").numbers(LIGHT_X, frame.light).text(");").done());
    if (frame.spot) {
        line_of direction;
        lines.push_back(direction.text("glm::vec3 spot_dir(")
                            .numbers(SPOT_X, frame.spot_direction)
                            .text(");")
                            .done());
    }
    line_of eye;
    lines.push_back(eye.text("glm::vec3 eye(").numbers(EYE_X, frame.eye).text(");").done());
    line_of target;
    lines.push_back(
        target.text("glm::vec3 target(").numbers(TARGET_X, frame.target).text(");").done());
    line_of up;
    lines.push_back(up.text("glm::vec3 up(").numbers(UP_X, frame.up).text(");").done());
    lines.push_back(plain("glm::mat4 view = glm::lookAt(eye, target, up);"));
    // The orbit rows are present in every mode but dimmed unless the mode moves the light, to
    // match the fixed pipeline's fixed rows.
    lines.push_back(
        made_if(moving, format("float angle = glm::radians(%.2ff);", shown(frame.light_angle))));
    lines.push_back(made_if(moving, "glm::vec3 axis(" + axis_numbers(frame) + ");"));
    lines.push_back(made_if(moving, "glm::mat4 orbit = glm::rotate(glm::mat4(1), angle, axis);"));
    // Here the places all follow the view and the orbit, since the program computes the light by
    // itself rather than through the matrix stack.
    for (int p = 0; p < PLACE_COUNT; ++p) {
        add_place(lines, frame, p, true, call_lifted);
    }
    lines.push_back(plain("glUniform4fv(light_eye_at, 1, glm::value_ptr(light_eye));"));
    if (frame.spot) {
        lines.push_back(plain("glUniform3fv(spot_eye_at, 1, glm::value_ptr(spot_eye));"));
        line_of cutoff;
        lines.push_back(cutoff.text("glUniform1f(spot_cutoff_at, ")
                            .number(SPOT_CUTOFF, frame.spot_cutoff, "f")
                            .text(");")
                            .done());
        lines.push_back(plain(
            format("glUniform1f(spot_exponent_at, %.2ff);", static_cast<double>(SPOT_EXPONENT))));
    }
    // What glGetUniformfv read back, filled in later by filled_text.
    lines.push_back(read_back_line(filled_from::held));
    if (frame.spot) {
        lines.push_back(read_back_line(filled_from::held_spot));
    }
    lines.push_back(
        plain(directional(frame) ? place.shaders.taken_direction : place.shaders.taken));
    return lines;
}

std::string position_text(const frame_snapshot& frame)
{
    return format("(%.2f, %.2f, %.2f)", shown(frame.light.x), shown(frame.light.y),
                  shown(frame.light.z));
}

// Indexed by a number's offset from its X id, so this relies on the x, y and z ids being
// consecutive.
const char* const coordinate_names[] = {"x", "y", "z"};

}  // namespace

std::vector<panel_line> listing_lines(const frame_snapshot& frame, const std::string& shader_pair,
                                      bool call_lifted)
{
    // An empty pair name is what selects the fixed pipeline.
    return shader_pair.empty() ? fixed_pipeline_lines(frame, call_lifted)
                               : shader_lines(frame, shader_pair, call_lifted);
}

std::vector<panel_line> lifted_call(const frame_snapshot& frame, bool shaders)
{
    const place_words& w = words(place_for(frame.light_mode), shaders);
    std::vector<panel_line> lines = {plain(w.call)};
    if (frame.spot) {
        lines.push_back(plain(w.spot_call));
    }
    for (panel_line& line : lines) {
        // Every line is marked, the spot's too, so they are drawn as one moving block.
        line.marked = true;
    }
    return lines;
}

std::string filled_text(filled_from filled, const read_back& kept, const read_back& held)
{
    switch (filled) {
    case filled_from::kept:
        return four("// kept in eye space: (%.2f, %.2f, %.2f, %.2f)", kept.light);
    case filled_from::kept_spot:
        return three("// and the spot's direction (%.2f, %.2f, %.2f)", kept.spot);
    case filled_from::held:
        return four("// the shader gets (%.2f, %.2f, %.2f, %.2f)", held.light);
    case filled_from::held_spot:
        return three("// and spot_eye (%.2f, %.2f, %.2f)", held.spot);
    // A line with nothing to fill comes back as "".
    case filled_from::nothing:
        break;
    }
    return "";
}

std::string listing_text(const frame_snapshot& frame, const std::string& shader_pair,
                         const read_back& kept, const read_back& held, const std::string& help)
{
    // The light mode's name and the eye's position start the pasted text, so you can see which
    // frame it came from.
    std::string text = format("// Orvena: the light %s, the eye at (%.2f, %.2f, %.2f)",
                              place_for(frame.light_mode).name, shown(frame.eye.x),
                              shown(frame.eye.y), shown(frame.eye.z)) +
                       (frame.spot ? ", a spot" : "") +
                       (shader_pair.empty() ? "" : ", in " + shader_pair + " shaders") + "\n";
    // Never lifted: the pasted text always has the call at its mode's place.
    const std::vector<panel_line> lines = listing_lines(frame, shader_pair, false);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const panel_line& line = lines[i];
        // Only the first line, the title, gets "// "; the others are already code or dimmed
        // comments. Read-back lines take their text from kept or held.
        text += (i == 0 ? "// " : "") +
                (line.filled == filled_from::nothing ? line.text
                                                     : filled_text(line.filled, kept, held)) +
                "\n";
    }
    return text + "// " + help + "\n";
}

std::string call_help() { return "drag the marked line to another place, or a number"; }

std::string drop_help(int from_place, int drop)
{
    // NO_PLACE means the pointer is outside the panel.
    if (drop == NO_PLACE) {
        return "let go here and nothing changes: the call goes back";
    }
    // Dropping on the place it came from changes nothing.
    if (drop == from_place) {
        return "let go on another place to move the call there";
    }
    return std::string("let go here and the light is ") + places[drop].name;
}

std::string number_help(const frame_snapshot& frame, number_id number, bool shaders)
{
    const call_place& place = place_for(frame.light_mode);
    const place_words& w = words(place, shaders);
    // Special ids are handled first; after that the ranges below rely on the ids running eye, then
    // target, then up, then light, then spot.
    switch (number) {
    case NO_NUMBER:
        return "drag a number; click w for a point light or a direction";
    case LIGHT_W:
        // With w = 0 the position is shown as where the parallel rays come from.
        if (directional(frame)) {
            return "w = 0: parallel rays from " + position_text(frame);
        }
        // A point light at the origin leaves no direction, so the click hint is left out.
        if (no_direction(frame.light)) {
            return "w = 1: at the origin a light has no direction";
        }
        return std::string("w = 1: a point") + w.coordinates + "; click: a direction";
    case SPOT_CUTOFF:
        return "the cone's half angle, in degrees: no matrix takes it";
    default:
        break;
    }
    // EYE_Z is the upper bound. For example, EYE_Y gives "eye y" followed by the mode's eye help.
    if (number <= EYE_Z) {
        return std::string("eye ") + coordinate_names[number - EYE_X] + place.eye_help;
    }
    if (number <= TARGET_Z) {
        return std::string("target ") + coordinate_names[number - TARGET_X] +
               ", in world coordinates: where the eye looks";
    }
    if (number <= UP_Z) {
        return std::string("up ") + coordinate_names[number - UP_X] +
               ": which way is up in the eye's view";
    }
    // The light's words change with w: "direction" when it is 0 and "light" when it is 1.
    if (in_light(number)) {
        return std::string(directional(frame) ? "direction " : "light ") +
               coordinate_names[number - LIGHT_X] + w.light_help;
    }
    // Any id not caught above is taken as a spot component.
    return std::string("spot ") + coordinate_names[number - SPOT_X] + w.light_help;
}
