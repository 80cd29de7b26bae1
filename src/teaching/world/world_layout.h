// What the world view (F3) shows in its rectangle of the window, worked out from the state: its
// camera, the light and the eye's field of view as the scene has them, arrows at its edge to
// what lies outside it, and the labels, each in the first free spot round what it names, clear
// of every line the view draws, in window pixels; its caption in a strip of its own below the
// scene. No GL.
#ifndef ORVENA_TEACHING_WORLD_WORLD_LAYOUT_H
#define ORVENA_TEACHING_WORLD_WORLD_LAYOUT_H

#include <string>
#include <vector>

#include "teaching/common/screen.h"
#include "teaching/common/state.h"
#include "teaching/world/world_camera.h"

enum class label_colour { white, light, eye, caption };

struct world_label {
    std::string text;
    label_colour colour;
    float x;
    float baseline;
    float scale;  // pixels a font unit
};

// A label's rectangle in window pixels, from its descenders to the top of its capitals.
struct label_box {
    double x0, y0, x1, y1;

    bool overlaps(const label_box& other) const
    {
        return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
    }
};

// An arrow at the view's edge towards the eye or the light where it lies outside the view.
struct edge_arrow {
    label_colour colour;
    glm::dvec2 tip;  // window pixels, just inside the view's edge
    glm::dvec2 way;  // unit: from the view's middle towards what it points to
    double length;   // pixels, from the tip back to the middle of its foot
};

// A line the world view draws, as it lands in the window, in pixels.
struct screen_line {
    glm::dvec2 from;
    glm::dvec2 to;
};

// Whether a line crosses the box, or passes within reach pixels of it.
bool crosses(const label_box& box, const screen_line& line, double reach);

struct world_view_layout {
    pixel_rect view;   // empty when the world view is hidden or has no room
    pixel_rect scene;  // the view but the strip of its caption: what its camera draws in
    world_camera camera;
    light_place light;
    eye_frame eye_axes;   // the eye and its directions, as gluLookAt builds them
    glm::dvec3 target;    // the point the eye looks at
    glm::dvec3 up;        // gluLookAt's up vector, as it is given
    eye_pyramid pyramid;  // the eye's field of view, as wide and high as its view
    float label_scale;    // pixels a font unit of the labels
    float line_width;     // of the field of view, the orbit and the rays
    // Whether the light's ball (or a direction's rays) and the eye's ball stand whole in the
    // view: otherwise an arrow points to them. Where the two balls meet, the light's is drawn as
    // a ring round the eye's.
    bool light_shown;
    bool eye_shown;
    bool light_as_ring;
    std::vector<edge_arrow> arrows;
    std::vector<world_label> labels;
    std::vector<label_box> label_boxes;  // each label's, in the order of labels
    std::vector<screen_line> lines;      // every line the scene draws, the axes' among them
};

// The caption takes at most this many lines, its capitals as small as that needs.
constexpr int CAPTION_LINES_MOST = 2;

// The world view in its rectangle, beside the eye's view, in a window window_height pixels high,
// with labels whose capitals are capital pixels tall and a caption under the scene, which names
// the pair of shaders that draws the cubes where one does (F4).
world_view_layout lay_out_world(const frame_snapshot& frame, const world_view_state& turned,
                                const pixel_rect& view, const pixel_rect& eye, float capital,
                                int window_height, const std::string& shader_pair,
                                text_measure measure);

#endif
