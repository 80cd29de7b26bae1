// The three places of the light's call and what the listings say of each.
#include "teaching/common/places.h"

#include <algorithm>
#include <cassert>
#include <iterator>

#include "app/orvena.h"

// There is one row for each light mode, and a row's position is the place index that place_of_mode
// returns. Each row holds two groups of listing lines, one written with glLightfv and one with
// glm. The glm group's light_eye uses no matrix, view, or view * orbit, row by row. The two flags
// read false, false; true, false; and true, true.
const call_place places[PLACE_COUNT] = {
    {LIGHT_VIEWPOINT,
     "at the viewpoint",
     false,
     false,
     {"glLightfv(GL_LIGHT0, GL_POSITION, light_pos);",
      "// glLightfv here: the light at the viewpoint",
      "glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, spot_dir);", "//   with the spot's direction",
      "// in eye coordinates: it moves with the eye",
      "// in eye coordinates: a direction turning with the eye", " in eye coordinates",
      ", in eye coordinates: before gluLookAt"},
     {"glm::vec4 light_eye = light_pos;", "// glm::vec4 light_eye = light_pos;",
      "glm::vec3 spot_eye = spot_dir;", "//   and spot_eye from spot_dir",
      "// light_pos as it is: it moves with the eye",
      "// as it is: a direction turning with the eye", " in eye coordinates",
      ", in eye coordinates: no matrix multiplies it"},
     ", in the world: the light rides with the eye"},
    {LIGHT_FIXED,
     "fixed",
     true,
     false,
     {"glLightfv(GL_LIGHT0, GL_POSITION, light_pos);", "// glLightfv here: the light fixed",
      "glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, spot_dir);", "//   with the spot's direction",
      "// in world coordinates: it stays in the world",
      "// in world coordinates: a direction, parallel rays", " in world coordinates",
      ", in world coordinates: after gluLookAt"},
     {"glm::vec4 light_eye = view * light_pos;", "// glm::vec4 light_eye = view * light_pos;",
      "glm::vec3 spot_eye = glm::mat3(view) * spot_dir;", "//   and spot_eye from spot_dir",
      "// seen from the eye: the light stays in the world",
      "// seen from the eye: a direction, parallel rays", " in world coordinates",
      ", in world coordinates, times view"},
     ", in the world: the light stays in the world"},
    {LIGHT_MOVING,
     "moving",
     true,
     true,
     {"glLightfv(GL_LIGHT0, GL_POSITION, light_pos);", "// glLightfv here: the light moving",
      "glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, spot_dir);", "//   with the spot's direction",
      "// in world coordinates, turned by the orbit",
      "// in world coordinates, turned: a direction", " turned by glRotatef",
      ", in world coordinates, turned by glRotatef"},
     {"glm::vec4 light_eye = view * orbit * light_pos;",
      "// glm::vec4 light_eye = view * orbit * light_pos;",
      "glm::vec3 spot_eye = glm::mat3(view * orbit) * spot_dir;", "//   and spot_eye from spot_dir",
      "// turned by the orbit, then seen from the eye",
      "// turned, then seen from the eye: a direction", " turned by the orbit",
      ", in world coordinates, times view * orbit"},
     ", in the world: the light orbits all the same"},
};

int place_of_mode(std::int32_t mode)
{
    // This is a linear search. If two rows shared a mode, the first of them would win.
    const auto* const row = std::find_if(std::begin(places), std::end(places),
                                         [mode](const call_place& p) { return p.mode == mode; });
    // The index is the distance from the table's start. NO_PLACE is returned when no row has the
    // mode.
    return row == std::end(places) ? NO_PLACE : static_cast<int>(row - std::begin(places));
}

const call_place& place_for(std::int32_t mode)
{
    const int place = place_of_mode(mode);
    // The caller must pass a mode that has a row in places. The assert checks this only in builds
    // without NDEBUG.
    assert(place != NO_PLACE && "every light mode has a place");
    return places[place];
}
