// The shaders of F4, as the files lit_330.vert, lit_330.frag, lit_110.vert and lit_110.frag hold
// them, put into the program at build time.
#ifndef ORVENA_TEACHING_SHADERS_SHADER_SOURCES_H
#define ORVENA_TEACHING_SHADERS_SHADER_SOURCES_H

extern const char lit_330_vertex_shader[];
extern const char lit_330_fragment_shader[];
extern const char lit_110_vertex_shader[];
extern const char lit_110_fragment_shader[];

#endif
