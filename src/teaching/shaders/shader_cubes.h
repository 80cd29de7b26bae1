// F4: the lit cubes drawn by a GLSL program with the fixed pipeline's lighting, given the
// matrices and the light in eye coordinates as uniforms: GLSL 3.30 core with a vertex array where
// the context offers it, GLSL 1.10 on glutSolidCube where it does not.
#ifndef ORVENA_TEACHING_SHADERS_SHADER_CUBES_H
#define ORVENA_TEACHING_SHADERS_SHADER_CUBES_H

#include <string>

#include "teaching/common/frame_snapshot.h"
#include "teaching/common/state.h"
#include "teaching/panels/listing.h"

// Builds the program the first time the shaders are wanted, once, and says in the state whether
// it is built and from which pair, with the cube's vertex array where the pair takes one: where
// OpenGL has no shaders (before 2.0) or no GLSL 1.10, or the shaders do not build, the state's
// notice says why for the window, a build's log goes to standard error, and the cubes stay with the
// fixed pipeline. Needs the window's context.
void follow_shaders(teaching_state& state);

// The cubes as draw_cubes draws them, through the program, under the projection of an eye's
// view of this size and the frame's view; leaves what draw_cubes leaves. Needs the program
// built.
void draw_cubes_in_shaders(const frame_snapshot& frame, int view_width, int view_height);

// What was handed to the program of the light's position and the spot's direction in the last
// frame it drew, read back with glGetUniformfv.
void read_light_handed_over(read_back& held);

// A program made of the two sources, or 0 and what the compiler or linker said. Needs the entry
// points that follow_shaders loads.
struct shader_build {
    unsigned program;
    std::string log;
};
shader_build build_program(const char* vertex, const char* fragment);

#endif
