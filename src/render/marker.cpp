// The small white wire cube that shows where the light is, and the line of a directional
// light's rays.
#include "app/gl.h"
#include "app/orvena.h"
#include "render/render.h"

// Unlit, the cube takes the current colour, which every frame leaves white (the overlay's).
void draw_light_marker(const float* pos)
{
    glDisable(GL_LIGHTING);
    {
        glPushMatrix();
        {
            glTranslatef(pos[0], pos[1], pos[2]);
            glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, colors[WHITE]);
            glutWireCube(0.1);
        }
        glPopMatrix();
    }
    glEnable(GL_LIGHTING);
}

// From the marker to the origin of the coordinates it is drawn in, which a directional light's
// parallel rays run along. Unlit and in the current colour, like the marker.
void draw_light_rays(const float* pos)
{
    glDisable(GL_LIGHTING);
    {
        glBegin(GL_LINES);
        {
            glVertex3f(pos[0], pos[1], pos[2]);
            glVertex3f(0, 0, 0);
        }
        glEnd();
    }
    glEnable(GL_LIGHTING);
}
