// Each pixel takes the colour lit at the corners, blended across the face, as the fixed pipeline's
// smooth shading does.
#version 110

varying vec4 colour;

void main()
{
    gl_FragColor = colour;
}
