// The lit cubes, lit per vertex as the fixed pipeline lights them in Orvena: GL_LIGHT0 white,
// no specular, the global ambient light of 0.2, and a material whose ambient and diffuse
// colours are the same. GLSL 1.10, which every OpenGL 2.0 has.
#version 110

uniform mat4 modelview;        // view * model: the cube's corners into eye coordinates
uniform mat4 projection;
uniform mat3 normal_matrix;    // the inverse transpose of the modelview's upper 3 x 3
uniform vec4 light_eye;        // in eye coordinates, worked out by the program; w = 0: a direction
uniform vec4 material;         // ambient and diffuse
// A spot: its direction in eye coordinates, worked out by the program as light_eye is, and left
// (0, 0, 0) for a light that is no spot; its cone's half angle in degrees; how it fades.
uniform vec3 spot_eye;
uniform float spot_cutoff;
uniform float spot_exponent;

varying vec4 colour;

void main()
{
    vec4 corner = modelview * gl_Vertex;
    vec3 normal = normalize(normal_matrix * gl_Normal);

    // The light is already in eye coordinates, like the corner: no matrix touches it here.
    // A point light shines from its place towards the corner; a direction from w = 0's xyz.
    vec3 to_light = light_eye.w == 0.0 ? light_eye.xyz
                                  : light_eye.xyz - corner.xyz;
    float diffuse = max(dot(normal, normalize(to_light)), 0.0);

    // A spot lights a corner only inside its cone, less towards the cone's edge, as
    // GL_SPOT_CUTOFF and GL_SPOT_EXPONENT have the fixed pipeline do; a direction is no spot.
    if (light_eye.w != 0.0 && spot_eye != vec3(0.0)) {
        float along = dot(normalize(corner.xyz - light_eye.xyz), normalize(spot_eye));
        diffuse *= along < cos(radians(spot_cutoff)) ? 0.0 : pow(max(along, 0.0), spot_exponent);
    }

    // The global ambient 0.2 and the diffuse term, both times the material, as the fixed
    // pipeline sums them; the light itself has no ambient part, the material no specular.
    colour = vec4(min((0.2 + diffuse) * material.rgb, 1.0), material.a);
    gl_Position = projection * corner;
}
