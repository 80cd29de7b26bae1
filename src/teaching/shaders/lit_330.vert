// The lit cubes, lit per vertex as the fixed pipeline lights them in Orvena: GL_LIGHT0 white,
// no specular, the global ambient light of 0.2, and a material whose ambient and diffuse
// colours are the same. GLSL 3.30 core: the cube's corners and normals come from a vertex
// array, the matrices and the light from uniforms.
#version 330 core

layout(location = 0) in vec3 corner;  // in the cube's own coordinates
layout(location = 1) in vec3 normal;

uniform mat4 model;          // the cube in the world
uniform mat4 view;           // the world seen from the eye: lookAt
uniform mat4 projection;     // the eye's perspective
uniform mat3 normal_matrix;  // the inverse transpose of (view * model)'s upper 3 x 3
uniform vec4 light_eye;      // in eye coordinates, worked out by the program; w = 0: a direction
uniform vec4 material;       // ambient and diffuse
// A spot: its direction in eye coordinates, worked out by the program as light_eye is, and left
// (0, 0, 0) for a light that is no spot; its cone's half angle in degrees; how it fades.
uniform vec3 spot_eye;
uniform float spot_cutoff;
uniform float spot_exponent;

out vec4 colour;

void main()
{
    vec4 eye_corner = view * model * vec4(corner, 1.0);
    vec3 eye_normal = normalize(normal_matrix * normal);

    // The light is already in eye coordinates, like the corner: no matrix touches it here.
    // A point light shines from its place towards the corner; a direction from w = 0's xyz.
    vec3 to_light = light_eye.w == 0.0 ? light_eye.xyz : light_eye.xyz - eye_corner.xyz;
    float diffuse = max(dot(eye_normal, normalize(to_light)), 0.0);

    // A spot lights a corner only inside its cone, less towards the cone's edge, as
    // GL_SPOT_CUTOFF and GL_SPOT_EXPONENT have the fixed pipeline do; a direction is no spot.
    if (light_eye.w != 0.0 && spot_eye != vec3(0.0)) {
        float along = dot(normalize(eye_corner.xyz - light_eye.xyz), normalize(spot_eye));
        diffuse *= along < cos(radians(spot_cutoff)) ? 0.0 : pow(max(along, 0.0), spot_exponent);
    }

    // The global ambient 0.2 and the diffuse term, both times the material, as the fixed
    // pipeline sums them, at each corner; the rasterizer blends the colours across the face.
    // Lit per pixel instead, with eye_normal and to_light passed on and this sum done in the
    // fragment shader, a point light near a face would show a bright spot between its corners
    // that the fixed pipeline's per-vertex lighting cannot.
    colour = vec4(min((0.2 + diffuse) * material.rgb, 1.0), material.a);
    gl_Position = projection * eye_corner;
}
