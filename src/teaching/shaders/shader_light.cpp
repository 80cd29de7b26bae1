// The shader's matrices and light, from the scene state.
#include "teaching/shaders/shader_light.h"

#include <glm/gtc/matrix_transform.hpp>

#include "app/orvena.h"
#include "teaching/common/places.h"

glm::mat4 view_matrix()
{
    return glm::lookAt(glm::vec3(cam_x, cam_y, cam_z), glm::vec3(0), glm::vec3(0, 1, 0));
}

glm::vec4 light_eye()
{
    const glm::vec4 stored(light_pos[0], light_pos[1], light_pos[2], light_pos[3]);
    const glm::mat4 orbit = glm::rotate(glm::mat4(1), glm::radians(light_angle),
                                        glm::vec3(light_axis[0], light_axis[1], light_axis[2]));
    return light_to_eye(place_for(light_mode), view_matrix(), orbit) * stored;
}

glm::mat4 grey_cube_model()
{
    return glm::translate(glm::rotate(glm::mat4(1), glm::radians(ang_obj1), glm::vec3(0, 0, 1)),
                          glm::vec3(1, 0, 0));
}

glm::mat4 blue_cube_model()
{
    return glm::rotate(glm::translate(glm::mat4(1), glm::vec3(1.5F, 1.5F, 0)),
                       glm::radians(ang_obj2), glm::vec3(0, 1, 0));
}
