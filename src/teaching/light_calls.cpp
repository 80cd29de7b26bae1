// The light-calls panel's text, read from the scene state as the frame reads it.
#include "teaching/light_calls.h"

#include <cmath>
#include <cstdio>

#include "app/orvena.h"

namespace {

template <typename... Values> std::string format(const char* pattern, Values... values)
{
    // Output longer than the 159 characters that fit is cut off by snprintf, which still ends it
    // with a terminator.
    char buf[160];
    std::snprintf(buf, sizeof buf, pattern, values...);
    return buf;
}

// To two places; a value that rounds to zero shows as 0.00, whatever its sign.
double shown(float value)
{
    const auto v = static_cast<double>(value);
    // For example -0.004 shows as 0.00 rather than -0.00.
    return std::fabs(v) < 0.005 ? 0.0 : v;
}

// A line put together piece by piece, noting where each number lands.
class line_of {
  public:
    // A line starts empty, with no numbers and no place; a marked line is built only by light_call
    // and shader_light_line.
    explicit line_of(bool marked = false)
        : line_{"", marked, {}, filled_from::nothing, false, NO_PLACE}
    {
    }
    line_of& text(const std::string& text)
    {
        line_.text += text;
        return *this;
    }
    line_of& number(number_id id, float value)
    {
        // begin and end bracket the formatted digits: after "gluLookAt(" (10 characters), a 3.00
        // is recorded as spanning 10 to 14.
        const std::size_t begin = line_.text.size();
        line_.text += format("%.2f", shown(value));
        // The recorded span is what lets a number's position in the line be matched to its id.
        line_.numbers.push_back({id, begin, line_.text.size()});
        return *this;
    }
    panel_line done() const { return line_; }

  private:
    panel_line line_;
};

// The same fields as line_of's start, but with the text given whole and no numbers recorded.
panel_line plain(const std::string& text)
{
    return {text, false, {}, filled_from::nothing, false, NO_PLACE};
}

panel_line dimmed_unless(bool moving, const std::string& text)
{
    // Dimmed in every mode except the moving one, where the push, rotate and pop lines apply.
    panel_line line = plain(text);
    line.dimmed = !moving;
    return line;
}

// A place the light's call can go to, shown with the call as it would stand there.
panel_line place_line(int place, const std::string& text)
{
    // Always dimmed: it shows where the call could stand, not where it stands this frame.
    panel_line line = plain(text);
    line.dimmed = true;
    line.place = place;
    return line;
}

// Carries no text of its own; its filled_from tag names which read-back belongs on it.
panel_line read_back_line(filled_from filled) { return {"", false, {}, filled, false, NO_PLACE}; }

// The exact W of 0 decides: only a W of exactly 0 counts as a direction.
bool directional() { return light_pos[3] == 0; }

std::string position_text()
{
    return format("(%.2f, %.2f, %.2f)", shown(light_pos[0]), shown(light_pos[1]),
                  shown(light_pos[2]));
}

const char* const coordinate_names[] = {"x", "y", "z"};

std::string four_numbers(const char* pattern, const float v[4])
{
    return format(pattern, shown(v[0]), shown(v[1]), shown(v[2]), shown(v[3]));
}

// light_pos's four numbers, each where the mouse finds it.
line_of& with_light(line_of& line)
{
    // Each number is recorded under its own id, so the four components of light_pos can be told
    // apart in the line.
    return line.number(LIGHT_X, light_pos[0])
        .text(", ")
        .number(LIGHT_Y, light_pos[1])
        .text(", ")
        .number(LIGHT_Z, light_pos[2])
        .text(", ")
        .number(LIGHT_W, light_pos[3]);
}

// The braces stand a space off the numbers: in the stroke font a brace and a digit beside it
// are a pixel or two apart, and they run together.
panel_line light_call()
{
    // Marked true: this is the line that can be dragged to another place.
    line_of line(true);
    line.text("glLightfv(GL_LIGHT0, GL_POSITION, { ");
    return with_light(line).text(" });").done();
}

panel_line camera_call()
{
    // Only the eye's three numbers are recorded; the target and up are written as fixed text.
    return line_of()
        .text("gluLookAt(")
        .number(EYE_X, cam_x)
        .text(", ")
        .number(EYE_Y, cam_y)
        .text(", ")
        .number(EYE_Z, cam_z)
        .text(",  0, 0, 0,  0, 1, 0);")
        .done();
}

std::string rotation_call()
{
    return format("glRotatef(%.2f, %.2f, %.2f, %.2f);", shown(light_angle), shown(light_axis[0]),
                  shown(light_axis[1]), shown(light_axis[2]));
}

std::string taken_line()
{
    // Each of the three modes has two endings, one for a direction (W 0) and one for a point.
    if (light_mode == LIGHT_VIEWPOINT) {
        return directional() ? "// taken in eye coordinates: a direction that turns with the eye"
                             : "// taken in eye coordinates: the light moves with the eye";
    }
    if (light_mode == LIGHT_MOVING) {
        return directional() ? "// taken in world coordinates turned by the angle: a direction"
                             : "// taken in world coordinates turned by the angle about the axis";
    }
    return directional() ? "// taken in world coordinates: a direction, parallel rays"
                         : "// taken in world coordinates";
}

// The shader's light, worked out for each place: light_pos as it is, through the view, or
// through the orbit and the view.
const char* const light_eye_of_place[PLACE_COUNT] = {"light_eye = ", "light_eye = view * ",
                                                     "light_eye = view * orbit * "};

panel_line shader_light_line()
{
    line_of line(true);
    // The prefix follows the mode through place_of_mode: viewpoint uses light_pos alone, fixed
    // multiplies by view, and moving by view and the orbit.
    line.text(light_eye_of_place[place_of_mode(light_mode)]).text("vec4(");
    return with_light(line).text(")").done();
}

std::string orbit_line()
{
    return format("orbit = rotate(%.2f, (%.2f, %.2f, %.2f))", shown(light_angle),
                  shown(light_axis[0]), shown(light_axis[1]), shown(light_axis[2]));
}

std::string shader_taken_line()
{
    if (light_mode == LIGHT_VIEWPOINT) {
        return "// light_pos taken as it is: the light moves with the eye";
    }
    if (light_mode == LIGHT_MOVING) {
        return "// light_pos turned by the orbit, then seen from the eye";
    }
    return "// light_pos seen from the eye: the light stays in the world";
}

}  // namespace

// The places follow the order of the calls: 0 before gluLookAt, 1 after it, and 2 inside the push
// and rotate. Any mode other than viewpoint or moving maps to 1.
int place_of_mode(std::int32_t mode)
{
    return mode == LIGHT_VIEWPOINT ? 0 : mode == LIGHT_MOVING ? 2 : 1;
}

// The inverse of place_of_mode; any place other than 0 or 2 gives the fixed mode.
std::int32_t mode_of_place(int place)
{
    return place == 0 ? LIGHT_VIEWPOINT : place == 2 ? LIGHT_MOVING : LIGHT_FIXED;
}

bool no_direction()
{
    // The limit is 0.05 on each axis, far looser than the 0.005 that shown rounds to zero, so
    // (0.04, 0, 0) shows 0.04 yet counts as having no direction.
    return std::fabs(light_pos[0]) < 0.05F && std::fabs(light_pos[1]) < 0.05F &&
           std::fabs(light_pos[2]) < 0.05F;
}

std::string kept_line(const float kept[4])
{
    // kept is read as four floats.
    return four_numbers("// OpenGL keeps (%.2f, %.2f, %.2f, %.2f) in eye space", kept);
}

std::string held_line(const float held[4])
{
    return four_numbers("// the program holds (%.2f, %.2f, %.2f, %.2f)", held);
}

std::vector<panel_line> light_call_lines(bool moving_the_call)
{
    // moving_the_call swaps the frame's real sequence for a skeleton that shows the call at all
    // three places.
    const bool moving = light_mode == LIGHT_MOVING;
    std::vector<panel_line> lines = {plain("This frame places the camera and the light with:"),
                                     plain("glLoadIdentity();")};
    // During a drag, the generic call stands dimmed at each place, the camera call stays live, and
    // the rotation lines are dimmed unless the mode is moving; no read-back or closing comment is
    // added.
    if (moving_the_call) {
        const char* const call = "glLightfv(GL_LIGHT0, GL_POSITION, light_pos);";
        lines.push_back(place_line(0, call));
        lines.push_back(camera_call());
        lines.push_back(place_line(1, call));
        lines.push_back(dimmed_unless(moving, "glPushMatrix();"));
        lines.push_back(dimmed_unless(moving, rotation_call()));
        lines.push_back(place_line(2, call));
        lines.push_back(dimmed_unless(moving, "glPopMatrix();"));
        return lines;
    }
    // In viewpoint mode the light call comes before the camera call, which is why its numbers are
    // in eye coordinates.
    if (light_mode == LIGHT_VIEWPOINT) {
        lines.push_back(light_call());
        lines.push_back(read_back_line(filled_from::kept));
        lines.push_back(camera_call());
    } else if (moving) {
        lines.push_back(camera_call());
        lines.push_back(plain("glPushMatrix();"));
        lines.push_back(plain(rotation_call()));
        lines.push_back(light_call());
        lines.push_back(read_back_line(filled_from::kept));
        lines.push_back(plain("glPopMatrix();"));
    } else {
        lines.push_back(camera_call());
        lines.push_back(light_call());
        lines.push_back(read_back_line(filled_from::kept));
    }
    // The closing comment follows the mode and whether W makes the light a direction.
    lines.push_back(plain(taken_line()));
    return lines;
}

std::vector<panel_line> shader_call_lines(bool moving_the_call)
{
    const bool moving = light_mode == LIGHT_MOVING;
    std::vector<panel_line> lines = {plain("This frame gives the shader the light with:")};
    // The eye's numbers are recorded as in camera_call, so they carry the same ids in both panels.
    lines.push_back(line_of()
                        .text("view = lookAt(eye (")
                        .number(EYE_X, cam_x)
                        .text(", ")
                        .number(EYE_Y, cam_y)
                        .text(", ")
                        .number(EYE_Z, cam_z)
                        .text("), origin, up)")
                        .done());
    // While dragging, each place's light_eye formula is listed for light_pos, in place order, with
    // the orbit dimmed unless the mode is moving.
    if (moving_the_call) {
        lines.push_back(dimmed_unless(moving, orbit_line()));
        for (int place = 0; place < PLACE_COUNT; ++place) {
            lines.push_back(
                place_line(place, std::string(light_eye_of_place[place]) + "light_pos"));
        }
        lines.push_back(plain("glUniform4fv(light_position, 1, light_eye);"));
        return lines;
    }
    // The orbit line is shown only when the light's formula uses it.
    if (moving) {
        lines.push_back(plain(orbit_line()));
    }
    lines.push_back(shader_light_line());
    lines.push_back(plain("glUniform4fv(light_position, 1, light_eye);"));
    // The shader path reads back what the program holds, where the fixed-function path reads back
    // what OpenGL keeps.
    lines.push_back(read_back_line(filled_from::held));
    lines.push_back(plain(shader_taken_line()));
    return lines;
}

// The line that can be dragged, as the panel in use writes it.
panel_line moved_call_line(bool shaders) { return shaders ? shader_light_line() : light_call(); }

std::string call_help(bool moving_the_call)
{
    // The prompt changes while the call is carried.
    return moving_the_call ? "let go on a place: the light takes that place's mode"
                           : "drag the marked line to another place, or a number";
}

namespace {

// Where the light's own numbers are given, for w's line.
std::string coordinates_of_light(bool shaders)
{
    // The wording of the mode for a point light; it is used only in w's help line.
    if (light_mode == LIGHT_VIEWPOINT) {
        return " in eye coordinates";
    }
    if (light_mode == LIGHT_MOVING) {
        return shaders ? ", turned by the orbit" : ", turned by glRotatef";
    }
    return " in world coordinates";
}

}  // namespace

std::string number_help(number_id number, bool shaders)
{
    const bool before_camera = light_mode == LIGHT_VIEWPOINT;
    // With no number under the mouse, the help gives the panel's two actions.
    if (number == NO_NUMBER) {
        return "drag a number; click w for a point light or a direction";
    }
    // w is checked first: a direction, then a point with no direction (counted with no_direction's
    // loose limit), then a point placed in the mode's coordinates.
    if (number == LIGHT_W) {
        if (directional()) {
            return "w = 0: parallel rays from the direction " + position_text();
        }
        // A direction is never tested against no_direction, so w = 0 at (0, 0, 0) still takes the
        // first answer.
        if (no_direction()) {
            return "w = 1: at the origin a light has no direction";
        }
        return "w = 1: a point at " + position_text() + coordinates_of_light(shaders);
    }
    // This relies on number_id order: every id up to EYE_Z is taken for an eye coordinate, and
    // every later id for one of the light's.
    if (number <= EYE_Z) {
        // For example EYE_Y gives "eye y".
        const std::string name = std::string("eye ") + coordinate_names[number - EYE_X];
        if (before_camera) {
            return name + ", in world coordinates: the light, given before, rides with it";
        }
        return name + ", in world coordinates: its view carries the light too";
    }
    // The same coordinate is called "direction" or "light" depending on W; for example LIGHT_Y in
    // fixed mode without shaders gives "light y, in world coordinates: glLightfv comes after
    // gluLookAt".
    const std::string name =
        std::string(directional() ? "direction " : "light ") + coordinate_names[number - LIGHT_X];
    // In viewpoint mode no matrix stands before the light, so its numbers are eye coordinates as
    // given.
    if (before_camera) {
        return name + (shaders ? ", in eye coordinates: no matrix multiplies it"
                               : ", in eye coordinates: glLightfv comes before gluLookAt");
    }
    if (light_mode == LIGHT_MOVING) {
        return name + (shaders ? ", in world coordinates turned by the orbit"
                               : ", in world coordinates turned by glRotatef");
    }
    return name + (shaders ? ", in world coordinates: view takes it to the eye's"
                           : ", in world coordinates: glLightfv comes after gluLookAt");
}
