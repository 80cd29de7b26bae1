// Drawing the world view (F3) in its rectangle of a window of width x height, from its layout.
#ifndef ORVENA_TEACHING_WORLD_WORLD_VIEW_H
#define ORVENA_TEACHING_WORLD_WORLD_VIEW_H

#include "teaching/world/world_layout.h"

void draw_world_view(const world_view_layout& world, int width, int height);

#endif
