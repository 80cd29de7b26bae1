// Each pixel takes the colour lit at the corners, blended across the face, as the fixed
// pipeline's smooth shading does. GLSL 3.30 core.
#version 330 core

in vec4 colour;

out vec4 pixel;

void main()
{
    pixel = colour;
}
