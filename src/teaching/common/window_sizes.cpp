// The plain window's place and size through F3, F11 and maximise.
#include "teaching/common/window_sizes.h"

#include <algorithm>

window_box widened_box(const window_box& unwidened, int screen_width, int frame_sides)
{
    // For example, 800 wide on a 1280 screen with 10 of frame gives min(1600, 1270) = 1270, and x
    // = min(x, 0) = 0.
    const int width = std::min(2 * unwidened.width, screen_width - frame_sides);
    if (width <= unwidened.width) {
        // No room to widen: the box comes back unchanged, so widened stays false below.
        return unwidened;
    }
    const int x = std::min(unwidened.x, screen_width - frame_sides - width);
    return {std::max(0, x), unwidened.y, width, unwidened.height};
}

bool world_view_shown(window_state& window, bool shown, bool plain_now, const window_box& now,
                      int screen_width, int frame_sides)
{
    // Taken before now is recorded, so a move by the user shows as plain's corner differing from
    // kept's.
    const window_box kept = window.plain;
    if (plain_now) {
        window.plain = now;
    }
    if (shown && !window.widened) {
        window.unwidened = window.plain;
        window.plain = widened_box(window.unwidened, screen_width, frame_sides);
        window.widened = window.plain.width > window.unwidened.width;
    } else if (!shown && window.widened) {
        // Back where it was before the widening, unless it has been moved since.
        const bool moved = window.plain.x != kept.x || window.plain.y != kept.y;
        window.plain = moved ? window_box{window.plain.x, window.plain.y, window.unwidened.width,
                                          window.unwidened.height}
                             : window.unwidened;
        window.widened = false;
    } else {
        // Nothing to change: nothing is asked.
        return false;
    }
    // Where the window is not plain, the new plain waits to be asked for when it comes back.
    return plain_now;
}

void full_screen_asked(window_state& window, bool plain_now, const window_box& now)
{
    if (plain_now) {
        window.plain = now;
    }
}

bool window_reshaped(window_state& window, int width, int height, bool filled,
                     const window_box& now)
{
    ++window.reshapes;
    const bool back = window.was_filled && !filled;
    window.was_filled = filled;
    window.width = width;
    window.height = height;
    // Reshapes while an asked size is on its way are not the user's; the wait ends only when
    // exactly that size arrives.
    if (window.asked_width > 0) {
        window.coming_back = false;
        if (window.asked_width == width && window.asked_height == height) {
            window.asked_width = 0;
            window.asked_height = 0;
        }
        return false;
    }
    // Stays set through the run of reshapes that follows leaving a filled window, until a filled
    // reshape or window_settled clears it.
    window.coming_back = !filled && (back || window.coming_back);
    if (window.coming_back) {
        return true;
    }
    // A reshape to plain's own size was asked for; any other size of a plain window is the user's,
    // which becomes plain and ends the widening.
    if (filled || (width == window.plain.width && height == window.plain.height)) {
        return false;
    }
    window.plain = now;
    window.widened = false;
    return false;
}

bool window_settled(window_state& window)
{
    const bool was_coming_back = window.coming_back;
    window.coming_back = false;
    return was_coming_back &&
           (window.width != window.plain.width || window.height != window.plain.height);
}

int widened_eye_width(const window_state& window, int width, int height)
{
    // Only the widened plain size counts, not a full screen that happens to match it.
    const bool is_widened = window.widened && !window.full_screen_wanted &&
                            width == window.plain.width && height == window.plain.height;
    return is_widened ? window.unwidened.width : 0;
}
