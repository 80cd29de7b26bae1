// The shaders of F4, as the files shaders/lit.vert and shaders/lit.frag hold them, put into the
// program at build time.
#ifndef ORVENA_TEACHING_SHADERS_SHADER_SOURCES_H
#define ORVENA_TEACHING_SHADERS_SHADER_SOURCES_H

extern const char lit_vertex_shader[];
extern const char lit_fragment_shader[];

#endif
