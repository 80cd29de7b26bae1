// The copies of the frame on screen.
#include "teaching/window/copies.h"

#include "teaching/lesson/lesson.h"
#include "teaching/panels/listing.h"
#include "teaching/window/layout.h"

// Builds the clipboard text from the frame on screen: the command line of the frame's lesson for
// copy_kind::lesson, otherwise the listing with the frame's read-backs and its current help line.
std::string copied_text(copy_kind kind, const drawn_frame& frame, const teaching_state& state)
{
    if (kind == copy_kind::lesson) {
        return lesson_command(lesson_of(frame.snapshot, state));
    }
    return listing_text(frame.snapshot, drawing_pair(state), frame.kept, frame.held,
                        call_help_line(frame.snapshot, frame.layout, state));
}
