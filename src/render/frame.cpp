// One frame of the scene: camera, light placement, axes, the two cubes and the overlay.
#include "app/gl.h"
#include "app/orvena.h"
#include "render/render.h"

void draw_cubes()
{
    const float mat_obj1[4] = {0.6F, 0.6F, 0.6F, 1.0F};
    const float mat_obj2[4] = {0.0F, 0.5F, 1.0F, 1.0F};

    glPushMatrix();
    {
        glRotatef(ang_obj1, 0, 0, 1);
        glTranslatef(1, 0, 0);
        glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, mat_obj1);
        glutSolidCube(0.5);
    }
    glPopMatrix();

    // Left in force to the end of the frame; the next frame reloads the identity.
    glTranslatef(1.5F, 1.5F, 0);
    glPushMatrix();
    {
        glRotatef(ang_obj2, 0, 1, 0);
        glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, mat_obj2);
        glutSolidCube(0.5);
    }
    glPopMatrix();
}

namespace {

// OpenGL keeps light_pos multiplied by the modelview matrix of this moment, in eye coordinates,
// and a spot's direction multiplied by its upper 3 x 3, as a direction.
void place_light()
{
    glLightfv(GL_LIGHT0, GL_POSITION, light_pos);
    if (spot_on != 0) {
        glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, spot_direction);
    }
}

// The marker where the light is; a directional light (w = 0) is nowhere, and has the line along
// which its rays run instead.
void mark_light()
{
    if (light_pos[3] == 0) {
        draw_light_rays(light_pos);
    } else {
        draw_light_marker(light_pos);
    }
}

}  // namespace

void draw_frame() { draw_frame_with(draw_cubes); }

void draw_frame_with(const std::function<void()>& draw_lit_cubes)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The cone and its fading take no matrix; a cut-off of 180, OpenGL's own, makes the spot a
    // point light again once the frame is drawn.
    if (spot_on != 0) {
        glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, spot_cutoff);
        glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, SPOT_EXPONENT);
    }
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    // The same light_pos, given before the camera transform, is taken in eye coordinates and
    // travels with the eye.
    if (light_mode == LIGHT_VIEWPOINT) {
        place_light();
    }
    gluLookAt(cam_x, cam_y, cam_z, cam_target[0], cam_target[1], cam_target[2], cam_up[0],
              cam_up[1], cam_up[2]);
    if (light_mode == LIGHT_FIXED) {
        place_light();
        mark_light();
    }
    if (light_mode == LIGHT_MOVING) {
        glPushMatrix();
        {
            glRotatef(light_angle, light_axis[0], light_axis[1], light_axis[2]);
            place_light();
            mark_light();
        }
        glPopMatrix();
    }

    draw_axes();
    draw_lit_cubes();
    draw_overlay();
    if (spot_on != 0) {
        glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 180);
        glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, 0);
    }
}

void display()
{
    draw_frame();
    glutSwapBuffers();
}
