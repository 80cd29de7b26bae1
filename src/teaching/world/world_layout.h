// What the world view (F3) shows in its rectangle of the window, worked out from the state: its
// camera, the light and the eye's field of view as the scene has them, and the labels in window
// pixels. No GL.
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
};

struct world_view_layout {
    pixel_rect view;  // empty when the world view is hidden or has no room
    world_camera camera;
    light_place light;
    eye_pyramid pyramid;  // the eye's field of view, as wide and high as its view
    float label_scale;    // pixels a font unit of the labels
    std::vector<world_label> labels;
};

// The world view in its rectangle, beside the eye's view, with labels whose capitals are at
// least capital pixels tall, and a caption in its lower left corner.
world_view_layout lay_out_world(const world_view_state& turned, const pixel_rect& view,
                                const pixel_rect& eye, float capital, text_measure measure);

#endif
