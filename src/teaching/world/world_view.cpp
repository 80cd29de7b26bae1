// The world view, painted from the layout: the axes and the cubes lit by the frame's light, the
// light where it really is, yellow, and the eye with its field of view, cyan, each labelled, or
// an arrow at the edge to where it is. Every colour but the lit cubes' stands against the black
// at a contrast of at least 4.5 to 1, as a projector needs.
#include "teaching/world/world_view.h"

#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "app/gl.h"
#include "app/orvena.h"
#include "render/render.h"
#include "teaching/gl/gl_pixels.h"

namespace {

// Yellow is the light's alone in this view.
const float LIGHT_COLOUR[4] = {1, 1, 0, 1};
const float EYE_COLOUR[4] = {0, 1, 1, 1};
// The field of view darker than the eye, so that it does not hide the scene it holds; the spot's
// cone likewise darker than the light.
const float VIEW_COLOUR[4] = {0, 0.75F, 0.75F, 1};
const float CONE_COLOUR[4] = {0.75F, 0.75F, 0, 1};
const float ORBIT_COLOUR[4] = {0.7F, 0.7F, 0.7F, 1};
const float CAPTION_COLOUR[4] = {0.75F, 0.75F, 0.75F, 1};
const float BORDER_COLOUR[4] = {0.6F, 0.6F, 0.6F, 1};
// The axes in the frame's red and green; its blue, at a contrast of 2.4 to 1 against black,
// lightened.
const float AXIS_COLOURS[3][4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0.35F, 0.55F, 1, 1}};

void vertex(const glm::dvec3& p) { glVertex3d(p.x, p.y, p.z); }

void ball(const glm::dvec3& centre, double radius)
{
    glPushMatrix();
    {
        glTranslated(centre.x, centre.y, centre.z);
        glutSolidSphere(radius, 16, 12);
    }
    glPopMatrix();
}

// The axes as the frame draws them, without their labels, which the view writes in pixels.
void draw_axis_lines()
{
    glPushAttrib(GL_LINE_BIT);
    {
        glLineWidth(2);
        glBegin(GL_LINES);
        {
            for (int axis = 0; axis < 3; ++axis) {
                glColor4fv(AXIS_COLOURS[axis]);
                glm::dvec3 end(0);
                end[axis] = LIGHT_DISTANCE;
                vertex(-end);
                vertex(end);
            }
        }
        glEnd();
    }
    glPopAttrib();
}

// A ball at the light, a ring where the eye's ball is in it, or a direction's parallel rays, each
// with a head at its near end; and in the moving mode the circle the light runs on. Where the
// light lies outside the view, only its circle.
void draw_light(const world_view_layout& world)
{
    const light_place& light = world.light;
    glColor4fv(LIGHT_COLOUR);
    if (world.light_shown && !light.directional) {
        glPushMatrix();
        {
            glTranslated(light.position.x, light.position.y, light.position.z);
            if (world.light_as_ring) {
                glutWireSphere(light_ball_radius(world.camera), 16, 12);
            } else {
                glutSolidSphere(light_ball_radius(world.camera), 16, 12);
            }
        }
        glPopMatrix();
    } else if (world.light_shown) {
        const ray_segments rays = rays_of(light);
        const double head = 0.1 * glm::distance(rays.outer[0], rays.inner[0]);
        const glm::dvec3 across = glm::normalize(rays.outer[1] - rays.outer[0]);
        glBegin(GL_LINES);
        {
            for (int i = 0; i < RAY_COUNT; ++i) {
                vertex(rays.outer[i]);
                vertex(rays.inner[i]);
                for (const double side : {-1.0, 1.0}) {
                    vertex(rays.inner[i]);
                    vertex(rays.inner[i] + head * (light.toward + side * across));
                }
            }
        }
        glEnd();
    }
    if (light.spot) {
        const cone_lines cone = cone_of(light);
        glColor4fv(CONE_COLOUR);
        glBegin(GL_LINES);
        {
            for (const glm::dvec3& end : cone.rim) {
                vertex(cone.apex);
                vertex(end);
            }
        }
        glEnd();
        glBegin(GL_LINE_LOOP);
        {
            for (const glm::dvec3& end : cone.rim) {
                vertex(end);
            }
        }
        glEnd();
    }
    if (light.orbits && light.orbit_radius > 0) {
        glColor4fv(ORBIT_COLOUR);
        glBegin(GL_LINE_LOOP);
        {
            for (const glm::dvec3& point : orbit_of(light, ORBIT_POINTS).points) {
                vertex(point);
            }
        }
        glEnd();
    }
}

// A small cross at the point the eye looks at, and gluLookAt's up vector as an arrow from the
// eye's ball.
void draw_target_and_up(const world_view_layout& world)
{
    glBegin(GL_LINES);
    {
        for (const auto& [from, to] :
             marks_of(world.eye_axes.eye, world.target, world.up, eye_ball_radius(world.camera))
                 .lines) {
            vertex(from);
            vertex(to);
        }
    }
    glEnd();
}

// A ball at the eye, its line of sight to its target, and its field of view as a pyramid that
// reaches to the target's distance. The lines start on the ball, so that none crosses its middle.
void draw_eye(const world_view_layout& world)
{
    const glm::dvec3 eye = world.eye_axes.eye;
    const double radius = eye_ball_radius(world.camera);
    const glm::dvec3* corners = world.pyramid.corners;
    const auto from_ball = [&](const glm::dvec3& to) {
        vertex(eye + radius * glm::normalize(to - eye));
        vertex(to);
    };
    if (world.eye_shown) {
        glColor4fv(EYE_COLOUR);
        ball(eye, radius);
    }
    glColor4fv(VIEW_COLOUR);
    draw_target_and_up(world);
    glBegin(GL_LINES);
    {
        from_ball(world.target);
        for (int i = 0; i < 4; ++i) {
            from_ball(corners[i]);
        }
    }
    glEnd();
    glBegin(GL_LINE_LOOP);
    {
        for (int i = 0; i < 4; ++i) {
            vertex(corners[i]);
        }
    }
    glEnd();
}

const float* colour_of(label_colour colour)
{
    switch (colour) {
    case label_colour::light:
        return LIGHT_COLOUR;
    case label_colour::eye:
        return EYE_COLOUR;
    case label_colour::caption:
        return CAPTION_COLOUR;
    case label_colour::white:
        break;
    }
    return colors[WHITE];
}

// A filled arrowhead in pixels, its tip at the view's edge.
void draw_arrow(const edge_arrow& arrow)
{
    const glm::dvec2 across(-arrow.way.y, arrow.way.x);
    const glm::dvec2 foot = arrow.tip - arrow.way * arrow.length;
    const glm::dvec2 left = foot + across * (arrow.length / 2);
    const glm::dvec2 right = foot - across * (arrow.length / 2);
    glColor4fv(colour_of(arrow.colour));
    glBegin(GL_TRIANGLES);
    {
        glVertex2d(arrow.tip.x, arrow.tip.y);
        glVertex2d(left.x, left.y);
        glVertex2d(right.x, right.y);
    }
    glEnd();
}

// The scene under the world view's camera, with the light given where it is in the world, so
// that the same faces are lit as in the eye's view.
void draw_world(const world_view_layout& world)
{
    const light_place& light = world.light;
    const float position[4] = {
        static_cast<float>(light.directional ? light.toward.x : light.position.x),
        static_cast<float>(light.directional ? light.toward.y : light.position.y),
        static_cast<float>(light.directional ? light.toward.z : light.position.z),
        light.directional ? 0.0F : 1.0F};
    const float spot[3] = {static_cast<float>(light.spot_toward.x),
                           static_cast<float>(light.spot_toward.y),
                           static_cast<float>(light.spot_toward.z)};
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    {
        glLoadMatrixd(glm::value_ptr(world.camera.projection));
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        {
            glLoadMatrixd(glm::value_ptr(world.camera.view));
            glLightfv(GL_LIGHT0, GL_POSITION, position);
            if (light.spot) {
                glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, spot);
                glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, static_cast<float>(light.spot_cutoff));
                glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, SPOT_EXPONENT);
            }
            glDisable(GL_LIGHTING);
            {
                draw_axis_lines();
            }
            glEnable(GL_LIGHTING);
            glPushMatrix();
            {
                draw_cubes();
            }
            glPopMatrix();
            glDisable(GL_LIGHTING);
            glPushAttrib(GL_LINE_BIT);
            {
                glLineWidth(world.line_width);
                draw_light(world);
                draw_eye(world);
            }
            glPopAttrib();
            glEnable(GL_LIGHTING);
        }
        glPopMatrix();
        glMatrixMode(GL_PROJECTION);
    }
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

}  // namespace

void draw_world_view(const world_view_layout& world, int width, int height)
{
    const pixel_rect& v = world.scene;
    glPushAttrib(GL_VIEWPORT_BIT | GL_SCISSOR_BIT | GL_ENABLE_BIT | GL_LIGHTING_BIT |
                 GL_CURRENT_BIT | GL_LINE_BIT);
    {
        // The frame's clear left the view black and far: the eye's view draws in its own.
        glViewport(v.x, v.y, v.width, v.height);
        glScissor(v.x, v.y, v.width, v.height);
        glEnable(GL_SCISSOR_TEST);
        draw_world(world);

        // The labels, the caption under the scene and the border in the window's pixels, on top
        // of everything.
        glViewport(0, 0, width, height);
        glScissor(world.view.x, world.view.y, world.view.width, world.view.height);
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        in_pixels(width, height, [&] {
            for (const world_label& label : world.labels) {
                set_text_line_width(label.scale);
                glColor4fv(colour_of(label.colour));
                draw_text(label.x, label.baseline, 0, label.scale, label.text.c_str());
            }
            for (const edge_arrow& arrow : world.arrows) {
                draw_arrow(arrow);
            }
            glColor4fv(BORDER_COLOUR);
            outline(world.view);
        });
    }
    glPopAttrib();
}
