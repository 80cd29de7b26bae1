// What the shader program of F4 is given besides the frame's view and light, which its snapshot
// holds: the cubes' models, and the normal matrix. GLM in 32-bit floats, as OpenGL takes them;
// no GL.
#ifndef ORVENA_TEACHING_SHADERS_SHADER_LIGHT_H
#define ORVENA_TEACHING_SHADERS_SHADER_LIGHT_H

#include <glm/glm.hpp>

#include "teaching/common/frame_snapshot.h"

// The cubes as draw_cubes places them at the frame's angles: the grey one turned about Z after
// its step along X, the blue one spun about its own Y at (1.5, 1.5, 0).
glm::mat4 grey_cube_model(const frame_snapshot& frame);
glm::mat4 blue_cube_model(const frame_snapshot& frame);

// The normal matrix: the inverse transpose of the model-view's upper 3 x 3, which carries
// normals so that they stay square to their faces also where a model is scaled unevenly, as a
// student's own models may be; for the cubes, which are only turned and moved, it equals the
// model-view's rotation.
glm::mat3 normal_matrix(const glm::mat4& modelview);

#endif
