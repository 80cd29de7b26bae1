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
// The arrows' length and foot, in capitals; how far in from the view's edge their tip stands;
// how far along the edge, in steps of a capital, one may slide off a line.
constexpr double ARROW_LENGTH = 1.4;
constexpr double ARROW_INSET = 0.4;
constexpr int ARROW_SLIDES = 24;
// Lines a pixel wider for every 500 pixels of the window's height.
constexpr int PIXELS_A_LINE_WIDTH = 500;
// The caption's rows, in capitals: a row each, and a little below the last.
constexpr double CAPTION_ROW = 1.6;
constexpr double CAPTION_FOOT = 0.8;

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
    const pixel_rect& v = world.scene;
    const glm::dvec4 viewport(v.x, v.y, v.width, v.height);
    const double depth = -(camera.view * glm::dvec4(point, 1)).z;
    return {depth > camera.near_plane,
            glm::dvec2(glm::project(point, camera.view, camera.projection, viewport)), depth};
}

double pixels_a_unit(const world_view_layout& world, double depth)
{
    return world.scene.height / (2 * std::tan(glm::radians(world.camera.fovy / 2)) * depth);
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

// Every line the scene draws, as the drawing draws it: the axes, the eye's field of view, its
// target's cross and up vector, the light's orbit, a direction's rays, a spot's cone. A line
// with an end behind the camera is left out: what it covers of the view no label can avoid.
void add_line(world_view_layout& world, const glm::dvec3& a, const glm::dvec3& b)
{
    const projected p = project_point(world, a);
    const projected q = project_point(world, b);
    if (p.ahead && q.ahead) {
        world.lines.push_back({p.window, q.window});
    }
}

void gather_lines(world_view_layout& world)
{
    for (int axis = 0; axis < 3; ++axis) {
        glm::dvec3 end(0);
        end[axis] = LIGHT_DISTANCE;
        add_line(world, -end, end);
    }
    const glm::dvec3 eye = world.eye_axes.eye;
    const glm::dvec3* corners = world.pyramid.corners;
    add_line(world, eye, world.target);
    for (int i = 0; i < 4; ++i) {
        add_line(world, eye, corners[i]);
        add_line(world, corners[i], corners[(i + 1) % 4]);
    }
    for (const auto& [from, to] :
         marks_of(eye, world.target, world.up, eye_ball_radius(world.camera)).lines) {
        add_line(world, from, to);
    }
    const light_place& light = world.light;
    if (light.orbits && light.orbit_radius > 0) {
        const orbit_circle circle = orbit_of(light, ORBIT_POINTS);
        for (std::size_t i = 0; i < circle.points.size(); ++i) {
            add_line(world, circle.points[i], circle.points[(i + 1) % circle.points.size()]);
        }
    }
    if (light.directional && world.light_shown) {
        const ray_segments rays = rays_of(light);
        for (int i = 0; i < RAY_COUNT; ++i) {
            add_line(world, rays.outer[i], rays.inner[i]);
        }
    }
    if (light.spot) {
        const cone_lines cone = cone_of(light);
        for (int i = 0; i < CONE_LINES; ++i) {
            add_line(world, cone.apex, cone.rim[i]);
            add_line(world, cone.rim[i], cone.rim[(i + 1) % CONE_LINES]);
        }
    }
}

// Labels in their spots, and what they must keep clear of: the balls, the arrows, the caption,
// the labels placed before, and every line.
struct placing {
    world_view_layout& world;
    text_measure measure;
    label_box room;
    std::vector<label_box> taken;

    double capital() const { return CAPITAL * world.label_scale; }

    bool free(const label_box& box) const
    {
        const double reach = world.line_width / 2 + 1;
        return within(box, room) &&
               std::none_of(taken.begin(), taken.end(),
                            [&](const label_box& t) { return t.overlaps(box); }) &&
               std::none_of(world.lines.begin(), world.lines.end(),
                            [&](const screen_line& line) { return crosses(box, line, reach); });
    }

    void add(const std::string& text, label_colour colour, const label_box& box, float scale)
    {
        world.labels.push_back({text, colour, static_cast<float>(box.x0),
                                static_cast<float>(box.y0 + DESCENDER * scale), scale});
        world.label_boxes.push_back(box);
        taken.push_back(box);
    }

    // The first free spot round a thing of this radius at middle, the way given first, then
    // right, left, above, below and the corners, in rings further and further out; none where
    // every spot is taken, crosses a line or the view's edge.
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
                if (free(box)) {
                    add(text, colour, box, world.label_scale);
                    return;
                }
            }
        }
    }
};

// The box round an arrow: its tip and its foot's two corners.
label_box arrow_box(const edge_arrow& arrow)
{
    const glm::dvec2 across(-arrow.way.y, arrow.way.x);
    const glm::dvec2 foot = arrow.tip - arrow.way * arrow.length;
    const glm::dvec2 points[] = {arrow.tip, foot + across * (arrow.length / 2),
                                 foot - across * (arrow.length / 2)};
    label_box box = {points[0].x, points[0].y, points[0].x, points[0].y};
    for (const glm::dvec2& p : points) {
        box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x),
               std::max(box.y1, p.y)};
    }
    return box;
}

// The arrow at the view's edge on the way from its middle towards the point, which lies outside
// it or behind the camera: the way is the point's in the camera's own coordinates, which the
// projection keeps for a point ahead and mirrors for one behind. Where a line runs through that
// spot (the eye's line of sight leaves the view just where the eye lies), the arrow slides
// along the edge to the nearest spot clear of every line.
edge_arrow arrow_to(const placing& labels, const glm::dvec3& point, label_colour colour)
{
    const world_view_layout& world = labels.world;
    const double capital = labels.capital();
    const glm::dvec4 seen = world.camera.view * glm::dvec4(point, 1);
    glm::dvec2 way(seen.x, seen.y);
    way = glm::length(way) > 1e-9 ? glm::normalize(way) : glm::dvec2(0, 1);
    const pixel_rect& v = world.scene;
    const glm::dvec2 middle(v.x + v.width / 2.0, v.y + v.height / 2.0);
    const double inset = ARROW_INSET * capital;
    const double half_x = v.width / 2.0 - inset;
    const double half_y = v.height / 2.0 - inset;
    const double reach_x = std::abs(way.x) > 1e-9 ? half_x / std::abs(way.x) : 1e300;
    const double reach_y = std::abs(way.y) > 1e-9 ? half_y / std::abs(way.y) : 1e300;
    const glm::dvec2 tip = middle + way * std::max(0.0, std::min(reach_x, reach_y));
    // Along the edge the tip stands on.
    const glm::dvec2 along = reach_x < reach_y ? glm::dvec2(0, 1) : glm::dvec2(1, 0);
    const edge_arrow first = {colour, tip, way, ARROW_LENGTH * capital};
    const double reach = world.line_width / 2 + 1;
    for (int slide = 0; slide <= ARROW_SLIDES; ++slide) {
        for (const double side : {1.0, -1.0}) {
            edge_arrow arrow = first;
            arrow.tip += along * (side * slide * capital);
            const glm::dvec2 off = arrow.tip - middle;
            if (std::abs(off.x) > half_x + 0.5 || std::abs(off.y) > half_y + 0.5) {
                continue;
            }
            const label_box box = arrow_box(arrow);
            if (std::none_of(world.lines.begin(), world.lines.end(),
                             [&](const screen_line& l) { return crosses(box, l, reach); })) {
                return arrow;
            }
        }
    }
    return first;
}

// A ball stands whole in the view, its disc a pixel inside the edges, or an arrow points to it.
bool whole(const world_view_layout& world, const projected& p, double radius)
{
    return p.ahead && within(around(p.window, radius), inside_of(world.scene, 1));
}

// The caption's words in at most CAPTION_LINES_MOST lines of the view's width, at the labels'
// size or as much smaller as that needs.
struct caption_lines {
    std::vector<std::string> lines;
    float scale;
};

caption_lines caption_for(const std::string& text, const pixel_rect& view, float scale,
                          text_measure measure)
{
    caption_lines caption{{}, scale};
    for (;;) {
        const double room = static_cast<double>(view.width) / caption.scale - 2 * CAPITAL;
        caption.lines = wrapped(text, static_cast<float>(room), measure);
        if (caption.lines.size() <= CAPTION_LINES_MOST || caption.scale < 0.01F) {
            return caption;
        }
        caption.scale *= 0.95F;
    }
}

}  // namespace

bool crosses(const label_box& box, const screen_line& line, double reach)
{
    // The segment clipped to the box grown by reach, as Liang and Barsky clip: it crosses where
    // a part of it is left.
    const double x0 = box.x0 - reach;
    const double y0 = box.y0 - reach;
    const double x1 = box.x1 + reach;
    const double y1 = box.y1 + reach;
    const glm::dvec2 d = line.to - line.from;
    double enter = 0;
    double leave = 1;
    const double p[] = {-d.x, d.x, -d.y, d.y};
    const double q[] = {line.from.x - x0, x1 - line.from.x, line.from.y - y0, y1 - line.from.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) {
                return false;
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            enter = std::max(enter, t);
        } else {
            leave = std::min(leave, t);
        }
    }
    return enter <= leave;
}

world_view_layout lay_out_world(const frame_snapshot& frame, const world_view_state& turned,
                                const pixel_rect& view, const pixel_rect& eye, float capital,
                                int window_height, const std::string& shader_pair,
                                text_measure measure)
{
    world_view_layout world{};
    world.view = view;
    world.label_scale = capital / CAPITAL;
    world.line_width = static_cast<float>(std::max(1, window_height / PIXELS_A_LINE_WIDTH));

    // The caption first, in a strip of its own under the scene, where no line can cross it.
    const std::string caption_text =
        frame.fault != view_fault::none
            ? std::string(no_view_words(frame.fault))
            : "world view: drag to turn, wheel to zoom" +
                  (shader_pair.empty() ? std::string() : "; cubes: " + shader_pair + " (F4)");
    const caption_lines caption = caption_for(caption_text, view, world.label_scale, measure);
    const double caption_capital = CAPITAL * caption.scale;
    const int strip = whole_pixel(static_cast<float>(
        caption_capital *
        (CAPTION_ROW * static_cast<double>(caption.lines.size()) + CAPTION_FOOT)));
    world.scene = {view.x, view.y + strip, view.width, std::max(0, view.height - strip)};
    placing labels{world, measure, inside_of(world.scene, 2), {}};
    double baseline = view.y + caption_capital * CAPTION_FOOT;
    for (auto line = caption.lines.rbegin(); line != caption.lines.rend(); ++line) {
        const double width = static_cast<double>(measure(line->c_str())) * caption.scale;
        const double left = view.x + caption_capital;
        labels.add(
            *line, label_colour::caption,
            {left, baseline - DESCENDER * caption.scale, left + width, baseline + caption_capital},
            caption.scale);
        baseline += CAPTION_ROW * caption_capital;
    }

    const double eye_aspect = window_aspect(eye.width, eye.height);
    world.camera = world_camera_for(
        frame, turned, window_aspect(world.scene.width, world.scene.height), eye_aspect);
    world.light = light_in_world(frame);
    world.eye_axes = camera_frame(frame);
    world.target = glm::dvec3(frame.target);
    world.up = glm::dvec3(frame.up);
    world.pyramid = field_of_view(frame, eye_aspect);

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
    gather_lines(world);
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
            const edge_arrow arrow = arrow_to(labels, thing.at, thing.colour);
            world.arrows.push_back(arrow);
            labels.taken.push_back(arrow_box(arrow));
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
