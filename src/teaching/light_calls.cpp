// The light-calls panel's text, read from the scene state as the frame reads it.
#include "teaching/light_calls.h"

#include <cmath>
#include <cstdio>

#include "app/orvena.h"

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
    explicit line_of(bool marked = false) { line_.marked = marked; }
    line_of& text(const std::string& text)
    {
        line_.text += text;
        return *this;
    }
    line_of& number(number_id id, float value)
    {
        const std::size_t begin = line_.text.size();
        line_.text += format("%.2f", shown(value));
        line_.numbers.push_back({id, begin, line_.text.size()});
        return *this;
    }
    panel_line done() const { return line_; }

  private:
    panel_line line_{};
};

panel_line plain(const std::string& text) { return {text, false, {}, false}; }

bool directional() { return light_pos[3] == 0; }

std::string position_text()
{
    return format("(%.2f, %.2f, %.2f)", shown(light_pos[0]), shown(light_pos[1]),
                  shown(light_pos[2]));
}

const char* const coordinate_names[] = {"x", "y", "z"};

}  // namespace

bool no_direction()
{
    return std::fabs(light_pos[0]) < 0.05F && std::fabs(light_pos[1]) < 0.05F &&
           std::fabs(light_pos[2]) < 0.05F;
}

std::string kept_line(const float kept[4])
{
    return format("OpenGL keeps (%.2f, %.2f, %.2f, %.2f) in eye coordinates", shown(kept[0]),
                  shown(kept[1]), shown(kept[2]), shown(kept[3]));
}

// The braces stand a space off the numbers: in the stroke font a brace and a digit beside it
// are a pixel or two apart, and they run together.
std::vector<panel_line> light_call_lines()
{
    const panel_line light = line_of(true)
                                 .text("glLightfv(GL_LIGHT0, GL_POSITION, { ")
                                 .number(LIGHT_X, light_pos[0])
                                 .text(", ")
                                 .number(LIGHT_Y, light_pos[1])
                                 .text(", ")
                                 .number(LIGHT_Z, light_pos[2])
                                 .text(", ")
                                 .number(LIGHT_W, light_pos[3])
                                 .text(" });")
                                 .done();
    const panel_line kept = {"", false, {}, true};
    const panel_line camera = line_of()
                                  .text("gluLookAt(")
                                  .number(EYE_X, cam_x)
                                  .text(", ")
                                  .number(EYE_Y, cam_y)
                                  .text(", ")
                                  .number(EYE_Z, cam_z)
                                  .text(",  0, 0, 0,  0, 1, 0);")
                                  .done();

    std::vector<panel_line> lines = {plain("This frame places the light with:"),
                                     plain("glLoadIdentity();")};
    if (light_mode == LIGHT_VIEWPOINT) {
        lines.push_back(light);
        lines.push_back(kept);
        lines.push_back(camera);
        lines.push_back(plain(directional()
                                  ? "taken in eye coordinates: a direction that turns with the eye"
                                  : "taken in eye coordinates: the light moves with the eye"));
    } else if (light_mode == LIGHT_MOVING) {
        lines.push_back(camera);
        lines.push_back(plain("glPushMatrix();"));
        lines.push_back(
            plain(format("glRotatef(%.2f, %.2f, %.2f, %.2f);", shown(light_angle),
                         shown(light_axis[0]), shown(light_axis[1]), shown(light_axis[2]))));
        lines.push_back(light);
        lines.push_back(kept);
        lines.push_back(plain("glPopMatrix();"));
        lines.push_back(
            plain(directional() ? "taken in world coordinates turned by the angle: a direction"
                                : "taken in world coordinates turned by the angle about the axis"));
    } else {
        lines.push_back(camera);
        lines.push_back(light);
        lines.push_back(kept);
        lines.push_back(plain(directional()
                                  ? "taken in world coordinates: a direction, parallel rays"
                                  : "taken in world coordinates"));
    }
    return lines;
}

std::string number_help(number_id number)
{
    const bool before_camera = light_mode == LIGHT_VIEWPOINT;
    if (number == NO_NUMBER) {
        return "drag a number; click w for a point light or a direction";
    }
    if (number == LIGHT_W) {
        if (directional()) {
            return "w = 0: a direction, parallel rays from " + position_text();
        }
        if (no_direction()) {
            return "w = 1: at the origin a light has no direction";
        }
        return "w = 1: a point light at " + position_text();
    }
    if (number <= EYE_Z) {
        return std::string("eye ") + coordinate_names[number - EYE_X] +
               (before_camera ? ", in world coordinates: gluLookAt comes after glLightfv"
                              : ", in world coordinates: gluLookAt comes before glLightfv");
    }
    const std::string name =
        std::string(directional() ? "direction " : "light ") + coordinate_names[number - LIGHT_X];
    if (before_camera) {
        return name + ", in eye coordinates: glLightfv comes before gluLookAt";
    }
    if (light_mode == LIGHT_MOVING) {
        return name + ", in world coordinates turned by glRotatef";
    }
    return name + ", in world coordinates: glLightfv comes after gluLookAt";
}
