// The mouse's and the keys' events as functions of the state and the frame on screen, without a
// display: a press and its release are judged against the frame that was on screen at the press,
// whatever frames would have followed; a key ends what the mouse holds and asks for a frame; the
// copy of the frame on screen is its listing, line for line; the shaders' normal matrix.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "app/orvena.h"
#include "scene_start.h"
#include "teaching/common/places.h"
#include "teaching/events/keys.h"
#include "teaching/events/mouse.h"
#include "teaching/panels/listing.h"
#include "teaching/shaders/shader_light.h"
#include "teaching/window/copies.h"
#include "teaching/window/layout.h"

namespace {

// The 500 x 500 window that F3 widened.
constexpr int WIDTH = 1000;
constexpr int SIZE = 500;

// A font whose every character is 80 units wide: the layout works with any measure.
int even_width(const char* text) { return 80 * static_cast<int>(std::string(text).size()); }

// The frame the program would put on screen now.
drawn_frame frame_now()
{
    const frame_snapshot snapshot = snapshot_of_scene();
    return {snapshot, lay_out_window(snapshot, teaching, WIDTH, SIZE, even_width), {}, {}};
}

// The middle of a rectangle, as GLUT gives the pointer: from the top left.
struct spot {
    int x, y;
};
spot middle_of(const pixel_rect& r) { return {r.x + r.width / 2, SIZE - 1 - (r.y + r.height / 2)}; }

spot on_number(const drawn_frame& frame, number_id number)
{
    for (const placed_number& n : frame.layout.calls.numbers) {
        if (n.number == number) {
            return middle_of(n.box);
        }
    }
    ADD_FAILURE() << "no number " << number;
    return {0, 0};
}

// The marked line a few pixels into its text, and the row of a place.
spot on_call(const drawn_frame& frame)
{
    for (const placed_line& line : frame.layout.calls.lines) {
        if (line.marked) {
            return {static_cast<int>(line.x) + 5, SIZE - 1 - (line.band.y + line.band.height / 2)};
        }
    }
    ADD_FAILURE() << "no marked line";
    return {0, 0};
}

int row_y_of_place(const drawn_frame& frame, int place)
{
    for (const placed_line& line : frame.layout.calls.lines) {
        if (line.place == place) {
            return SIZE - 1 - (line.band.y + line.band.height / 2);
        }
    }
    ADD_FAILURE() << "no place " << place;
    return 0;
}

class Events : public ::testing::Test {
  protected:
    void SetUp() override
    {
        start_scene();
        teaching = {};
        teaching.shown[PANEL_CALLS] = true;
        teaching.shown[PANEL_WORLD] = true;
        teaching.window.widened = true;
        teaching.window.unwidened = {0, 0, SIZE, SIZE};
        teaching.window.plain = {0, 0, WIDTH, SIZE};
    }
    void TearDown() override { teaching = {}; }
};

struct release_case {
    const char* name;
    const char* press_on;  // "call", "eye x", "world", "eye view"
    int dx, dy;            // the pointer's way from the press, through a drag, to the release
    // After the release: the light mode, the eye's x, the world view's turn.
    std::int32_t mode;
    float eye_x;
    int turn;
};

void PrintTo(const release_case& c, std::ostream* os) { *os << c.name; }

class Releases : public Events, public ::testing::WithParamInterface<release_case> {};

// The press, the drag and the release all come before any frame is drawn: the frame on screen is
// the one from before the press, where the call is not lifted and no number is marked. A release
// where the press was is a click, which changes nothing; the call dropped a row up (the place at
// the viewpoint's) takes that place's mode; a number follows the pointer's way, a step of 0.1 for
// each 1.25 pixels in the 500 pixels high window, and stays where the release leaves it.
TEST_P(Releases, AreJudgedAgainstTheFrameOnScreenAtThePress)
{
    const release_case& c = GetParam();
    const drawn_frame before = frame_now();
    const std::string where = c.press_on;
    const spot at = where == "call"    ? on_call(before)
                    : where == "eye x" ? on_number(before, EYE_X)
                    : where == "world" ? middle_of(before.layout.world.view)
                                       : middle_of(before.layout.eye);
    int dy = c.dy;
    if (c.dy == 999) {
        dy = row_y_of_place(before, place_of_mode(LIGHT_VIEWPOINT)) - at.y;
    }
    mouse_button_event(teaching, before, LEFT_BUTTON, true, at.x, at.y);
    pointer_dragged_event(teaching, before, at.x + c.dx, at.y + dy);
    const bool drew =
        mouse_button_event(teaching, before, LEFT_BUTTON, false, at.x + c.dx, at.y + dy);
    EXPECT_EQ(light_mode, c.mode);
    EXPECT_EQ(cam_x, c.eye_x);
    EXPECT_EQ(teaching.world_view.turn, c.turn);
    EXPECT_EQ(teaching.drag.number, NO_NUMBER);
    EXPECT_FALSE(teaching.drag.call || teaching.drag.world);
    if (where == "call") {
        EXPECT_TRUE(drew) << "the call goes back into the listing";
    }
    // Nothing moves after the release.
    pointer_moved_event(teaching, before, at.x + 40, at.y + 40);
    EXPECT_EQ(light_mode, c.mode);
    EXPECT_EQ(cam_x, c.eye_x);
    EXPECT_EQ(teaching.world_view.turn, c.turn);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Releases,
    ::testing::Values(
        release_case{"CallClicked", "call", 0, 0, LIGHT_FIXED, HOME_X, WORLD_VIEW_START.turn},
        release_case{"CallAFewPixelsAway", "call", 2, -3, LIGHT_FIXED, HOME_X,
                     WORLD_VIEW_START.turn},
        release_case{"CallToTheViewpoint", "call", 0, 999, LIGHT_VIEWPOINT, HOME_X,
                     WORLD_VIEW_START.turn},
        release_case{"CallOutOfThePanel", "call", -400, -400, LIGHT_FIXED, HOME_X,
                     WORLD_VIEW_START.turn},
        release_case{"EyeXDragged", "eye x", 10, 0, LIGHT_FIXED, static_cast<float>(HOME_X + 0.8),
                     WORLD_VIEW_START.turn},
        release_case{"EyeXDraggedBack", "eye x", 0, 0, LIGHT_FIXED, HOME_X, WORLD_VIEW_START.turn},
        release_case{"WorldTurned", "world", 30, 0, LIGHT_FIXED, HOME_X,
                     WORLD_VIEW_START.turn - 30},
        release_case{"EyeViewPressed", "eye view", 30, 30, LIGHT_FIXED, HOME_X,
                     WORLD_VIEW_START.turn}),
    [](const auto& info) { return std::string(info.param.name); });

// A key while the mouse holds something ends the hold and asks for a frame, so that a lifted
// call or a marked number does not stay up until the next tick; Escape while the menu is open
// closes the menu and nothing else.
TEST_F(Events, AKeyEndsTheDragAndAsksForAFrame)
{
    const drawn_frame before = frame_now();
    const spot at = on_call(before);
    mouse_button_event(teaching, before, LEFT_BUTTON, true, at.x, at.y);
    ASSERT_TRUE(teaching.drag.call);
    const key_event_result special = special_key_event(teaching, 200);
    EXPECT_FALSE(teaching.drag.call);
    EXPECT_TRUE(special.draw);
    EXPECT_EQ(special.follows, FOLLOW_NOTHING);
    EXPECT_FALSE(special_key_event(teaching, 200).draw) << "nothing held, an unknown key";

    mouse_button_event(teaching, before, LEFT_BUTTON, true, at.x, at.y);
    const key_event_result typed = character_key_event(teaching, 'a');
    EXPECT_TRUE(typed.scene_key);
    EXPECT_TRUE(typed.draw);
    EXPECT_FALSE(teaching.drag.call);

    menu_status_event(teaching, before, true);
    const key_event_result escape = character_key_event(teaching, KEY_ESCAPE);
    EXPECT_TRUE(escape.close_menu);
    EXPECT_FALSE(escape.scene_key) << "Escape in the menu must not quit";
    menu_status_event(teaching, before, false);
    const key_event_result quit = character_key_event(teaching, KEY_ESCAPE);
    EXPECT_FALSE(quit.close_menu);
    EXPECT_TRUE(quit.scene_key);
}

// Ctrl+C's copy is the frame on screen's listing: after a line that says where it comes from,
// the panel's lines one for one, what OpenGL kept filled in, the title and the help line as
// comments.
TEST_F(Events, TheCopyIsThePanelsListingLineForLine)
{
    for (const int mode : {LIGHT_FIXED, LIGHT_MOVING, LIGHT_VIEWPOINT}) {
        SCOPED_TRACE(mode);
        light_mode = mode;
        drawn_frame frame = frame_now();
        frame.kept = {{1.25F, -2.5F, 0, 1}, {0, 0, -1}};
        std::istringstream copy(copied_text(copy_kind::listing, frame, teaching));
        std::vector<std::string> copied;
        for (std::string line; std::getline(copy, line);) {
            copied.push_back(line);
        }
        const std::vector<placed_line>& shown = frame.layout.calls.lines;
        ASSERT_EQ(copied.size(), shown.size() + 1);
        EXPECT_EQ(copied[0].rfind("// Orvena: the light ", 0), 0U) << copied[0];
        for (std::size_t i = 0; i < shown.size(); ++i) {
            std::string text = shown[i].filled == filled_from::nothing
                                   ? shown[i].text
                                   : filled_text(shown[i].filled, frame.kept, frame.held);
            const bool comment = i == 0 || i + 1 == shown.size();
            EXPECT_EQ(copied[i + 1], (comment ? "// " : "") + text);
        }
    }
}

// The normal matrix carries a face's normal square to the face also where a model is scaled
// unevenly, as a student's own may be: the model-view's upper 3 x 3 alone tilts it.
TEST(NormalMatrix, KeepsNormalsSquareToTheirFacesUnderUnevenScaling)
{
    const glm::mat4 modelview =
        glm::scale(glm::rotate(glm::mat4(1), 0.7F, glm::vec3(1, 2, 3)), glm::vec3(1, 3, 0.5F));
    // A face of a unit cube turned 30 degrees about Z: its two edges and its normal.
    const glm::vec3 edge_a(std::cos(0.5236F), std::sin(0.5236F), 0);
    const glm::vec3 edge_b(0, 0, 1);
    const glm::vec3 normal = glm::cross(edge_a, edge_b);
    const glm::mat3 m(modelview);
    const glm::vec3 carried = normal_matrix(modelview) * normal;
    EXPECT_NEAR(glm::dot(glm::normalize(carried), glm::normalize(m * edge_a)), 0, 1e-5);
    EXPECT_NEAR(glm::dot(glm::normalize(carried), glm::normalize(m * edge_b)), 0, 1e-5);
    EXPECT_GT(std::abs(glm::dot(glm::normalize(m * normal), glm::normalize(m * edge_a))), 0.1)
        << "the upper 3 x 3 alone would have done, and the case shows nothing";
}

#ifndef NDEBUG
// Every light mode has a place; a value that is no mode is a fault of the caller.
TEST(Places, RefuseAModeTheyDoNotKnow)
{
    EXPECT_DEATH(place_for(3), "");
    EXPECT_EQ(place_of_mode(3), NO_PLACE);
}
#endif

}  // namespace
