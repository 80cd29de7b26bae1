// Drawing the text panels over the finished frame, from their layout.
#ifndef ORVENA_TEACHING_PANELS_TEXT_PANELS_H
#define ORVENA_TEACHING_PANELS_TEXT_PANELS_H

#include "teaching/panels/panel_layout.h"

// The call and key panels, where laid out, and the notice of F4, in a window of width x height:
// the number marked (under the pointer, or being dragged) gets a box, the place a release of
// the moved call would take is marked; kept is what OpenGL kept of the light in this frame, held
// what was handed to the shader program.
void draw_text_panels(const call_panel_layout& calls, const key_panel_layout& keys,
                      const std::vector<placed_line>& notice, number_id marked, int drop,
                      const read_back& kept, const read_back& held, int width, int height);

#endif
