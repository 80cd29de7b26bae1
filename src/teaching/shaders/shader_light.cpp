// The shader's models and normal matrix.
#include "teaching/shaders/shader_light.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

glm::mat4 grey_cube_model(const frame_snapshot& frame)
{
    // Rotation times translation: each vertex moves one along X first, then turns about Z, so at
    // 90 degrees the cube's centre lands at (0, 1, 0).
    return glm::translate(
        glm::rotate(glm::mat4(1), glm::radians(frame.grey_angle), glm::vec3(0, 0, 1)),
        glm::vec3(1, 0, 0));
}

glm::mat4 blue_cube_model(const frame_snapshot& frame)
{
    // Translation times rotation: the cube turns about its own Y axis first, then moves to (1.5,
    // 1.5, 0).
    return glm::rotate(glm::translate(glm::mat4(1), glm::vec3(1.5F, 1.5F, 0)),
                       glm::radians(frame.blue_angle), glm::vec3(0, 1, 0));
}

glm::mat3 normal_matrix(const glm::mat4& modelview)
{
    return glm::inverseTranspose(glm::mat3(modelview));
}
