// The three places of the light's call and what the listings say of each.
#include "teaching/common/places.h"

#include <algorithm>
#include <cassert>
#include <iterator>

#include "app/orvena.h"

const call_place places[PLACE_COUNT] = {
    {LIGHT_VIEWPOINT,
     "at the viewpoint",
     false,
     false,
     {"glLightfv(GL_LIGHT0, GL_POSITION, light_pos);",
      "// glLightfv here: the light at the viewpoint",
      "// taken in eye coordinates: the light moves with the eye",
      "// taken in eye coordinates: a direction that turns with the eye", " in eye coordinates",
      ", in eye coordinates: glLightfv comes before gluLookAt"},
     {"glm::vec4 light_eye = light_pos;", "// glm::vec4 light_eye = light_pos;",
      "// light_pos taken as it is: the light moves with the eye",
      "// light_pos taken as it is: a direction that turns with the eye", " in eye coordinates",
      ", in eye coordinates: no matrix multiplies it"},
     ", in world coordinates: the light, given before, rides with it"},
    {LIGHT_FIXED,
     "fixed",
     true,
     false,
     {"glLightfv(GL_LIGHT0, GL_POSITION, light_pos);", "// glLightfv here: the light fixed",
      "// taken in world coordinates", "// taken in world coordinates: a direction, parallel rays",
      " in world coordinates", ", in world coordinates: glLightfv comes after gluLookAt"},
     {"glm::vec4 light_eye = view * light_pos;", "// glm::vec4 light_eye = view * light_pos;",
      "// light_pos seen from the eye: the light stays in the world",
      "// light_pos seen from the eye: a direction, parallel rays", " in world coordinates",
      ", in world coordinates: view takes it to the eye's"},
     ", in world coordinates: the light, given after the view, stays where it is in the world"},
    {LIGHT_MOVING,
     "moving",
     true,
     true,
     {"glLightfv(GL_LIGHT0, GL_POSITION, light_pos);", "// glLightfv here: the light moving",
      "// taken in world coordinates turned by the angle about the axis",
      "// taken in world coordinates turned by the angle: a direction", ", turned by glRotatef",
      ", in world coordinates turned by glRotatef"},
     {"glm::vec4 light_eye = view * orbit * light_pos;",
      "// glm::vec4 light_eye = view * orbit * light_pos;",
      "// light_pos turned by the orbit, then seen from the eye",
      "// light_pos turned by the orbit, seen from the eye: a direction", ", turned by the orbit",
      ", in world coordinates turned by the orbit"},
     ", in world coordinates: the light orbits in the world, whatever the eye does"},
};

int place_of_mode(std::int32_t mode)
{
    const auto* const row = std::find_if(std::begin(places), std::end(places),
                                         [mode](const call_place& p) { return p.mode == mode; });
    return row == std::end(places) ? NO_PLACE : static_cast<int>(row - std::begin(places));
}

const call_place& place_for(std::int32_t mode)
{
    const int place = place_of_mode(mode);
    assert(place != NO_PLACE && "every light mode has a place");
    return places[place];
}
