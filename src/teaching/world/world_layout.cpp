// The world view's camera, what it shows, and where its labels stand.
#include "teaching/world/world_layout.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "app/orvena.h"

namespace {

// Pixels between a point of the world view and its label, in capitals.
constexpr float LABEL_GAP = 0.6F;

// Where a world point lands in the world view, in window pixels, and how far it lies ahead of
// the camera; behind the camera, nothing.
struct projected {
    bool ahead;
    glm::dvec3 window;
    double depth;
};

projected project_point(const world_view_layout& world, const glm::dvec3& point)
{
    const world_camera& camera = world.camera;
    const pixel_rect& v = world.view;
    const glm::dvec4 viewport(v.x, v.y, v.width, v.height);
    const double depth = -(camera.view * glm::dvec4(point, 1)).z;
    return {depth > camera.near_plane,
            glm::project(point, camera.view, camera.projection, viewport), depth};
}

double pixels_a_unit(const world_view_layout& world, double depth)
{
    return world.view.height / (2 * std::tan(glm::radians(world.camera.fovy / 2)) * depth);
}

// A label right of a point of the world, clear of a ball of the radius round it, its capitals'
// middle at the point's height.
void label_point(world_view_layout& world, const glm::dvec3& point, double radius, const char* text,
                 label_colour colour)
{
    const projected p = project_point(world, point);
    if (!p.ahead) {
        return;
    }
    const float capital = CAPITAL * world.label_scale;
    world.labels.push_back(
        {text, colour,
         static_cast<float>(p.window.x + radius * pixels_a_unit(world, p.depth)) +
             LABEL_GAP * capital,
         static_cast<float>(p.window.y) - capital / 2});
}

// An axis's letter just beyond its end, the way the axis runs on the screen, and clear of the
// light's ball, which the light keys put at the ends.
void label_axis(world_view_layout& world, int axis, text_measure measure)
{
    glm::dvec3 end(0);
    end[axis] = LIGHT_DISTANCE;
    const projected p = project_point(world, end);
    const projected further = project_point(world, end * 1.1);
    if (!p.ahead || !further.ahead) {
        return;
    }
    glm::dvec2 way(further.window - p.window);
    way = glm::length(way) > 1e-6 ? glm::normalize(way) : glm::dvec2(1, 0);
    const float capital = CAPITAL * world.label_scale;
    const double clear = light_ball_radius(world.camera) * pixels_a_unit(world, p.depth) +
                         (0.5 + LABEL_GAP) * capital;
    const char* const text = axis == 0 ? "X" : axis == 1 ? "Y" : "Z";
    const glm::dvec2 middle = glm::dvec2(p.window) + clear * way;
    world.labels.push_back(
        {text, label_colour::white,
         static_cast<float>(middle.x) - static_cast<float>(measure(text)) * world.label_scale / 2,
         static_cast<float>(middle.y) - capital / 2});
}

}  // namespace

world_view_layout lay_out_world(const world_view_state& turned, const pixel_rect& view,
                                const pixel_rect& eye, float capital, text_measure measure)
{
    world_view_layout world{};
    world.view = view;
    const double eye_aspect = window_aspect(eye.width, eye.height);
    world.camera = world_camera_for(turned, window_aspect(view.width, view.height), eye_aspect);
    world.light = light_in_world();
    world.pyramid = field_of_view(eye_aspect);
    world.label_scale = capital / CAPITAL;
    for (int axis = 0; axis < 3; ++axis) {
        label_axis(world, axis, measure);
    }
    if (world.light.directional) {
        if (glm::length(world.light.toward) > 0) {
            label_point(world, rays_of(world.light).outer[0], 0, "light", label_colour::light);
        }
    } else {
        label_point(world, world.light.position, light_ball_radius(world.camera), "light",
                    label_colour::light);
    }
    label_point(world, camera_frame().eye, eye_ball_radius(world.camera), "eye", label_colour::eye);
    world.labels.push_back({"world view: drag to turn, wheel to zoom", label_colour::caption,
                            static_cast<float>(view.x) + capital,
                            static_cast<float>(view.y) + capital});
    return world;
}
