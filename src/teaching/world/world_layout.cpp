// The world view's camera, what it shows, the arrows at its edge and where its labels stand.
#include "teaching/world/world_layout.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "app/orvena.h"

namespace {

// Pixels between a thing of the world view and its label, in capitals; a ring further out each
// time the spots round it are taken.
constexpr double LABEL_GAP = 0.6;
constexpr int LABEL_RINGS = 12;
// The arrows' length and foot, in capitals; how far in from the view's edge their tip stands.
constexpr double ARROW_LENGTH = 1.4;
constexpr double ARROW_INSET = 0.4;
// Lines a pixel wider for every 500 pixels of the window's height.
constexpr int PIXELS_A_LINE_WIDTH = 500;

// Where a world point lands in the world view, in window pixels, and how far it lies ahead of
// the camera; behind the camera, nothing.
struct projected {
    bool ahead;
    glm::dvec2 window;
    double depth;
};

projected project_point(const world_view_layout& world, const glm::dvec3& point)
{
    const world_camera& camera = world.camera;
    const pixel_rect& v = world.view;
    const glm::dvec4 viewport(v.x, v.y, v.width, v.height);
    const double depth = -(camera.view * glm::dvec4(point, 1)).z;
    return {depth > camera.near_plane,
            glm::dvec2(glm::project(point, camera.view, camera.projection, viewport)), depth};
}

double pixels_a_unit(const world_view_layout& world, double depth)
{
    return world.view.height / (2 * std::tan(glm::radians(world.camera.fovy / 2)) * depth);
}

label_box inside_of(const pixel_rect& r, double inset)
{
    return {r.x + inset, r.y + inset, r.x + r.width - inset, r.y + r.height - inset};
}

bool within(const label_box& b, const label_box& outer)
{
    return b.x0 >= outer.x0 && b.y0 >= outer.y0 && b.x1 <= outer.x1 && b.y1 <= outer.y1;
}

label_box around(const glm::dvec2& middle, double radius)
{
    return {middle.x - radius, middle.y - radius, middle.x + radius, middle.y + radius};
}

// Labels in their spots, and what they must keep clear of: the balls, the arrows, the caption
// and the labels placed before.
struct placing {
    world_view_layout& world;
    text_measure measure;
    label_box room;
    std::vector<label_box> taken;

    double capital() const { return CAPITAL * world.label_scale; }

    void add(const std::string& text, label_colour colour, const label_box& box)
    {
        world.labels.push_back({text, colour, static_cast<float>(box.x0),
                                static_cast<float>(box.y0 + DESCENDER * world.label_scale)});
        world.label_boxes.push_back(box);
        taken.push_back(box);
    }

    // The first free spot round a thing of this radius at middle, the way given first, then
    // right, left, above, below and the corners, in rings further and further out; none where
    // every spot is taken or crosses the view's edge.
    void label(const std::string& text, label_colour colour, const glm::dvec2& middle,
               double radius, const glm::dvec2& first_way)
    {
        const double width = static_cast<double>(measure(text.c_str())) * world.label_scale;
        const double height = (CAPITAL + DESCENDER) * world.label_scale;
        const double d = std::sqrt(0.5);
        const glm::dvec2 ways[] = {first_way, {1, 0},  {-1, 0}, {0, 1},  {0, -1},
                                   {d, d},    {d, -d}, {-d, d}, {-d, -d}};
        for (int ring = 1; ring <= LABEL_RINGS; ++ring) {
            const double apart = radius + LABEL_GAP * capital() * ring;
            for (const glm::dvec2& way : ways) {
                if (glm::length(way) < 0.5) {
                    continue;
                }
                // The box's middle as far along the way as its own half reaches along it.
                const double half = std::abs(way.x) * width / 2 + std::abs(way.y) * height / 2;
                const glm::dvec2 c = middle + way * (apart + half);
                const label_box box = {c.x - width / 2, c.y - height / 2, c.x + width / 2,
                                       c.y + height / 2};
                const bool free = std::none_of(taken.begin(), taken.end(),
                                               [&](const label_box& t) { return t.overlaps(box); });
                if (free && within(box, room)) {
                    add(text, colour, box);
                    return;
                }
            }
        }
    }
};

// The arrow at the view's edge on the way from its middle towards the point, which lies outside
// it or behind the camera: the way is the point's in the camera's own coordinates, which the
// projection keeps for a point ahead and mirrors for one behind.
edge_arrow arrow_to(const world_view_layout& world, const glm::dvec3& point, label_colour colour,
                    double capital)
{
    const glm::dvec4 seen = world.camera.view * glm::dvec4(point, 1);
    glm::dvec2 way(seen.x, seen.y);
    way = glm::length(way) > 1e-9 ? glm::normalize(way) : glm::dvec2(0, 1);
    const pixel_rect& v = world.view;
    const glm::dvec2 middle(v.x + v.width / 2.0, v.y + v.height / 2.0);
    const double inset = ARROW_INSET * capital;
    const double reach_x =
        std::abs(way.x) > 1e-9 ? (v.width / 2.0 - inset) / std::abs(way.x) : 1e300;
    const double reach_y =
        std::abs(way.y) > 1e-9 ? (v.height / 2.0 - inset) / std::abs(way.y) : 1e300;
    return {colour, middle + way * std::max(0.0, std::min(reach_x, reach_y)), way,
            ARROW_LENGTH * capital};
}

// A ball stands whole in the view, its disc a pixel inside the edges, or an arrow points to it.
bool whole(const world_view_layout& world, const projected& p, double radius)
{
    return p.ahead && within(around(p.window, radius), inside_of(world.view, 1));
}

// The caption in the lower left corner, wrapped to the view's width, its lines above each other,
// kept clear of the labels.
void caption(placing& labels, const std::string& text)
{
    const double capital = labels.capital();
    const pixel_rect& v = labels.world.view;
    const std::vector<std::string> lines =
        wrapped(text, static_cast<float>((v.width - 2 * capital) / labels.world.label_scale),
                labels.measure);
    double baseline = v.y + capital;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const double width =
            static_cast<double>(labels.measure(line->c_str())) * labels.world.label_scale;
        const label_box box = {v.x + capital, baseline - DESCENDER * labels.world.label_scale,
                               v.x + capital + width, baseline + capital};
        labels.add(*line, label_colour::caption, box);
        baseline += 1.6 * capital;
    }
}

}  // namespace

world_view_layout lay_out_world(const frame_snapshot& frame, const world_view_state& turned,
                                const pixel_rect& view, const pixel_rect& eye, float capital,
                                int window_height, const std::string& shader_pair,
                                text_measure measure)
{
    world_view_layout world{};
    world.view = view;
    const double eye_aspect = window_aspect(eye.width, eye.height);
    world.camera =
        world_camera_for(frame, turned, window_aspect(view.width, view.height), eye_aspect);
    world.light = light_in_world(frame);
    world.eye_axes = camera_frame(frame);
    world.pyramid = field_of_view(frame, eye_aspect);
    world.label_scale = capital / CAPITAL;
    world.line_width = static_cast<float>(std::max(1, window_height / PIXELS_A_LINE_WIDTH));
    placing labels{world, measure, inside_of(view, 2), {}};
    caption(labels, frame.fault != view_fault::none
                        ? std::string(no_view_words(frame.fault))
                        : "world view: drag to turn, wheel to zoom" +
                              (shader_pair.empty()
                                   ? std::string()
                                   : "; the cubes drawn by the " + shader_pair + " shaders (F4)"));

    // The light: its ball, or for a direction where its rays come from; and the eye's ball.
    const light_place& light = world.light;
    const bool rays = light.directional;
    const glm::dvec3 light_at = rays ? rays_of(light).outer[0] : light.position;
    const double light_radius = rays ? 0 : light_ball_radius(world.camera);
    const projected light_seen = project_point(world, light_at);
    const double light_pixels =
        light_radius * pixels_a_unit(world, std::max(light_seen.depth, 1e-9));
    const glm::dvec3 eye_at = world.eye_axes.eye;
    const projected eye_seen = project_point(world, eye_at);
    const double eye_pixels =
        eye_ball_radius(world.camera) * pixels_a_unit(world, std::max(eye_seen.depth, 1e-9));
    const bool has_light = !rays || glm::length(light.toward) > 0;
    world.light_shown = has_light && whole(world, light_seen, light_pixels);
    world.eye_shown = whole(world, eye_seen, eye_pixels);
    world.light_as_ring =
        !rays && glm::distance(light_at, eye_at) <
                     light_ball_radius(world.camera) + eye_ball_radius(world.camera);
    const glm::dvec2 right(1, 0);
    if (world.light_shown) {
        labels.taken.push_back(around(light_seen.window, light_pixels));
    }
    if (world.eye_shown) {
        labels.taken.push_back(around(eye_seen.window, eye_pixels));
    }
    const struct {
        bool shown;
        bool exists;
        glm::dvec3 at;
        label_colour colour;
    } things[] = {{world.light_shown, has_light, light_at, label_colour::light},
                  {world.eye_shown, true, eye_at, label_colour::eye}};
    for (const auto& thing : things) {
        if (!thing.shown && thing.exists) {
            const edge_arrow arrow = arrow_to(world, thing.at, thing.colour, labels.capital());
            world.arrows.push_back(arrow);
            labels.taken.push_back(
                around(arrow.tip - arrow.way * (arrow.length / 2), arrow.length / 2));
        }
    }
    std::size_t arrow = 0;
    for (const auto& thing : things) {
        const char* text = thing.colour == label_colour::light ? "light" : "eye";
        if (thing.shown) {
            const projected& p = thing.colour == label_colour::light ? light_seen : eye_seen;
            labels.label(text, thing.colour, p.window,
                         thing.colour == label_colour::light ? light_pixels : eye_pixels, right);
        } else if (thing.exists) {
            const edge_arrow& a = world.arrows[arrow++];
            labels.label(text, thing.colour, a.tip - a.way * (a.length / 2), a.length / 2, -a.way);
        }
    }

    // Each axis's letter just beyond its end, the way the axis runs on the screen, clear of the
    // light's ball, which the light keys put at the ends.
    const char* const letters[] = {"X", "Y", "Z"};
    for (int axis = 0; axis < 3; ++axis) {
        glm::dvec3 end(0);
        end[axis] = LIGHT_DISTANCE;
        const projected p = project_point(world, end);
        const projected further = project_point(world, end * 1.1);
        if (!p.ahead || !further.ahead) {
            continue;
        }
        glm::dvec2 way = further.window - p.window;
        way = glm::length(way) > 1e-6 ? glm::normalize(way) : right;
        labels.label(letters[axis], label_colour::white, p.window,
                     light_ball_radius(world.camera) * pixels_a_unit(world, p.depth), way);
    }
    return world;
}
