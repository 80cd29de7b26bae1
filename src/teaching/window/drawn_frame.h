// A frame as it was drawn: the snapshot it was drawn from, its layout, and what OpenGL kept of
// the light's position and the spot's direction as the eye's view handed them over, with what
// was handed to the shader program where F4 drew with it. The frame on screen is one of these: the
// mouse's events are judged against it and every copy is made from it. No GL.
#ifndef ORVENA_TEACHING_WINDOW_DRAWN_FRAME_H
#define ORVENA_TEACHING_WINDOW_DRAWN_FRAME_H

#include "teaching/common/frame_snapshot.h"
#include "teaching/panels/listing.h"
#include "teaching/window/window_layout.h"

struct drawn_frame {
    frame_snapshot snapshot;
    window_layout layout;
    read_back kept;
    read_back held;
};

#endif
