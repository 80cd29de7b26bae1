// What the shader program of F4 is given: the matrices a current OpenGL program hands over, and
// the light's position in eye coordinates, which the program works out itself from the view
// matrix and the mode, as the fixed pipeline works it out from the modelview matrix in force
// when glLightfv is called. GLM in 32-bit floats, as OpenGL takes them; no GL.
#ifndef ORVENA_TEACHING_SHADERS_SHADER_LIGHT_H
#define ORVENA_TEACHING_SHADERS_SHADER_LIGHT_H

#include <glm/glm.hpp>

// lookAt(eye, origin, +Y), as gluLookAt builds it.
glm::mat4 view_matrix();

// The light in eye coordinates: light_pos through the matrix of the mode's place, made of view
// and orbit = rotate(light_angle, light_axis). Its w is light_pos's: a point or a direction.
glm::vec4 light_eye();

// The cubes as draw_cubes places them: the grey one turned about Z after its step along X, the
// blue one spun about its own Y at (1.5, 1.5, 0).
glm::mat4 grey_cube_model();
glm::mat4 blue_cube_model();

#endif
