// Exploring with the mouse, without a display: how a drag of a number turns the pointer's way
// into a value, within the number's limits and never where the eye or the light has no view.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/orvena.h"
#include "input/commands.h"
#include "scene_start.h"
#include "teaching/events/drag.h"
#include "teaching/panels/listing.h"
#include "teaching/world/world_camera.h"

namespace {

// The eye's range, -10 to 10, and the light's, -5 to 5.
constexpr float EYE_LIMIT = 10;
constexpr float LIGHT_LIMIT = 5;

// The rate: a value crosses its whole range in half the window's smaller side: 200 steps of
// the eye, 100 of the light, 20 of the up vector, 90 whole degrees of the spot's cut-off.
TEST(DragRate, CrossesTheRangeInHalfTheWindow)
{
    EXPECT_DOUBLE_EQ(pixels_per_step(number_rows[EYE_X], 500, 500), 250.0 / 200);
    EXPECT_DOUBLE_EQ(pixels_per_step(number_rows[LIGHT_Y], 800, 500), 250.0 / 100);
    EXPECT_DOUBLE_EQ(pixels_per_step(number_rows[UP_Z], 500, 500), 250.0 / 20);
    EXPECT_DOUBLE_EQ(pixels_per_step(number_rows[SPOT_CUTOFF], 500, 500), 250.0 / 90);
    // Minimised to no pixel high: a rate still, not a division by zero.
    const double tiny = pixels_per_step(number_rows[EYE_X], 500, 0);
    EXPECT_GT(tiny, 0);
    EXPECT_TRUE(std::isfinite(tiny));
}

struct drag_case {
    const char* name;
    float start;
    int dx, dy;  // pixels from the press, y down
    float limit;
    bool no_zero;
    float expected;
};

class DraggedValue : public ::testing::TestWithParam<drag_case> {};

// 1.25 pixels a step for the eye, 2.5 for the light, as in a 500 x 500 window. Expected values
// are the start plus the steps in double precision, rounded to a 32-bit float.
TEST_P(DraggedValue, IsTheStartPlusTheStepsHeldWithinTheLimits)
{
    const drag_case& c = GetParam();
    const double rate = c.limit == EYE_LIMIT ? 1.25 : 2.5;
    const float got = dragged_value(c.start, c.dx, c.dy, rate,
                                    number_rows[c.limit == EYE_LIMIT ? EYE_X : LIGHT_X],
                                    [&c](float v) { return c.no_zero && std::fabs(v) < 0.05F; });
    EXPECT_EQ(got, c.expected) << got;
    EXPECT_TRUE(std::isfinite(got));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DraggedValue,
    ::testing::Values(
        drag_case{"BackWhereItBegan", 1.69F, 0, 0, EYE_LIMIT, false, 1.69F},
        drag_case{"RightRaises", 1.69F, 10, 0, EYE_LIMIT, false, static_cast<float>(1.69F + 0.8)},
        drag_case{"UpRaises", 1.69F, 0, -10, EYE_LIMIT, false, static_cast<float>(1.69F + 0.8)},
        drag_case{"LeftLowers", 1.69F, -10, 0, EYE_LIMIT, false, static_cast<float>(1.69F - 0.8)},
        drag_case{"DownLowers", 1.69F, 0, 10, EYE_LIMIT, false, static_cast<float>(1.69F - 0.8)},
        drag_case{"RightAndDownCancel", 1.69F, 10, 10, EYE_LIMIT, false, 1.69F},
        drag_case{"LessThanHalfAStepStays", 3, 1, 0, LIGHT_LIMIT, false, 3},
        drag_case{"MoreThanHalfAStepIsAStep", 3, 2, 0, LIGHT_LIMIT, false,
                  static_cast<float>(3 + 0.1)},
        drag_case{"FarPastTheRightEdge", 1.69F, 30000, 0, EYE_LIMIT, false, 10},
        drag_case{"FarPastTheBottomEdge", 1.69F, 0, 30000, EYE_LIMIT, false, -10},
        drag_case{"LightHeldAtItsLimit", 3, 1000, 0, LIGHT_LIMIT, false, 5},
        drag_case{"StartBeyondTheLimitIsNotPulledIn", 10.49F, 50, 0, EYE_LIMIT, false, 10.49F},
        drag_case{"StartBeyondTheLimitGoesDown", 10.49F, -5, 0, EYE_LIMIT, false,
                  static_cast<float>(10.49F - 0.4)},
        drag_case{"ZeroWhereAPointMayBe", 3, -75, 0, LIGHT_LIMIT, false, 0},
        drag_case{"ZeroSkippedForADirection", 3, -75, 0, LIGHT_LIMIT, true,
                  static_cast<float>(3 - 3.1)},
        drag_case{"PastZeroForADirection", 3, -80, 0, LIGHT_LIMIT, true,
                  static_cast<float>(3 - 3.2)},
        drag_case{"ZeroSkippedComingUp", -0.5F, 13, 0, LIGHT_LIMIT, true,
                  static_cast<float>(-0.5F + 0.6)}),
    [](const auto& info) { return std::string(info.param.name); });

class Drag : public ::testing::Test {
  protected:
    void SetUp() override
    {
        start_scene();
        teaching = {};
    }
    void TearDown() override { teaching = {}; }

    // A press on a number of the frame of the scene as it is now, in a 500 x 500 window.
    bool press(number_id number, int x, int y)
    {
        drawn_frame frame{};
        frame.snapshot = snapshot_of_scene();
        frame.layout.width = 500;
        frame.layout.height = 500;
        return press_number(teaching, frame, number, x, y);
    }
};

// A drag follows the pointer from where it began; back there, the value is the one it began
// with, even after it reached its limit. The drag ends with the release, and the keys then
// work from the dragged value.
TEST_F(Drag, FollowsThePointerAndComesBackExactly)
{
    EXPECT_FALSE(press(EYE_X, 100, 200));
    EXPECT_TRUE(drag_to(teaching, 110, 200));
    EXPECT_EQ(cam_x, static_cast<float>(1.69F + 0.8));
    EXPECT_FALSE(drag_to(teaching, 110, 200)) << "the same place changes nothing";
    EXPECT_TRUE(drag_to(teaching, 5000, 200));
    EXPECT_EQ(cam_x, 10);
    EXPECT_TRUE(drag_to(teaching, 100, 200));
    EXPECT_EQ(cam_x, 1.69F);
    EXPECT_TRUE(drag_to(teaching, 100, 100));
    EXPECT_EQ(cam_x, static_cast<float>(1.69F + 8.0));
    EXPECT_EQ(cam_y, 2.9F);
    EXPECT_EQ(cam_z, 7.49F);
    end_drag(teaching.drag);
    EXPECT_FALSE(drag_to(teaching, 300, 300));
    EXPECT_EQ(cam_x, static_cast<float>(1.69F + 8.0));
    apply_key('x');
    EXPECT_EQ(cam_x, static_cast<float>(static_cast<float>(1.69F + 8.0) - 0.1));
}

// Each draggable number moves its own value only, down to the lowest of its range: gluLookAt's
// nine, the light's x, y and z, the spot's direction and cut-off.
TEST_F(Drag, EachNumberMovesItsOwnValueOnly)
{
    float* const values[NUMBER_COUNT] = {&cam_x,
                                         &cam_y,
                                         &cam_z,
                                         &cam_target[0],
                                         &cam_target[1],
                                         &cam_target[2],
                                         &cam_up[0],
                                         &cam_up[1],
                                         &cam_up[2],
                                         &light_pos[0],
                                         &light_pos[1],
                                         &light_pos[2],
                                         &light_pos[3],
                                         &spot_direction[0],
                                         &spot_direction[1],
                                         &spot_direction[2],
                                         &spot_cutoff};
    for (int n = 0; n < NUMBER_COUNT; ++n) {
        if (n == LIGHT_W) {
            continue;
        }
        SCOPED_TRACE(number_rows[n].name);
        start_scene();
        std::vector<float> before;
        for (const float* v : values) {
            before.push_back(*v);
        }
        press(static_cast<number_id>(n), 250, 250);
        drag_to(teaching, -20000, 250);
        end_drag(teaching.drag);
        for (int i = 0; i < NUMBER_COUNT; ++i) {
            EXPECT_EQ(*values[i], i == n ? number_rows[n].low : before[static_cast<std::size_t>(i)])
                << number_rows[i].name;
        }
    }
}

// w flips between a point and a direction, but a light at the origin has no direction to give.
TEST_F(Drag, ClickOnWFlipsItUnlessTheLightIsAtTheOrigin)
{
    EXPECT_TRUE(press(LIGHT_W, 10, 10));
    EXPECT_EQ(light_pos[3], 0);
    EXPECT_FALSE(drag_to(teaching, 300, 300)) << "w is clicked, not dragged";
    EXPECT_TRUE(press(LIGHT_W, 10, 10));
    EXPECT_EQ(light_pos[3], 1);
    apply_key('4');
    EXPECT_FALSE(press(LIGHT_W, 10, 10));
    EXPECT_EQ(light_pos[3], 1);
}

// Dragged across zero, a direction's last coordinate skips it: OpenGL is never handed w = 0
// with x = y = z = 0. A point light passes through zero.
TEST_F(Drag, ADirectionNeverShrinksToNothing)
{
    apply_key('2');  // (3, 0, 0)
    ASSERT_TRUE(flip_w(snapshot_of_scene()));
    press(LIGHT_X, 0, 0);
    for (int dx = 0; dx >= -400; --dx) {
        drag_to(teaching, dx, 0);
        ASSERT_FALSE(no_direction(snapshot_of_scene().light)) << dx;
        ASSERT_GE(light_pos[0], -LIGHT_LIMIT);
    }
    EXPECT_EQ(light_pos[0], -5);
    end_drag(teaching.drag);
    ASSERT_TRUE(flip_w(snapshot_of_scene()));
    bool reached_zero = false;
    press(LIGHT_X, 0, 0);
    for (int dx = 0; dx <= 400; ++dx) {
        drag_to(teaching, dx, 0);
        reached_zero = reached_zero || light_pos[0] == 0;
    }
    EXPECT_TRUE(reached_zero);
}

// Dragged across the y axis, the eye skips it: there it would look along the up vector, and
// gluLookAt and the world view would have no view to give. Either of x and z skips zero while
// the other is zero; away from the axis each passes through zero.
TEST_F(Drag, TheEyeNeverReachesTheAxisItWouldLookAlong)
{
    const auto on_zero = [](float v) { return std::fabs(v) < 0.05F; };
    const struct {
        float x, z;
        number_id dragged;
        bool may_reach_zero;
    } cases[] = {{0, 5, EYE_Z, false},
                 {5, 0, EYE_X, false},
                 {HOME_X, HOME_Z, EYE_X, true},
                 {HOME_X, HOME_Z, EYE_Z, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dragged);
        start_scene();
        cam_x = c.x;
        cam_z = c.z;
        float& value = c.dragged == EYE_X ? cam_x : cam_z;
        bool reached_zero = false;
        press(c.dragged, 0, 0);
        for (int dx = 0; dx >= -400; --dx) {
            drag_to(teaching, dx, 0);
            reached_zero = reached_zero || on_zero(value);
            ASSERT_FALSE(on_zero(cam_x) && on_zero(cam_z)) << dx;
            const frame_snapshot snapshot = snapshot_of_scene();
            ASSERT_EQ(snapshot.fault, view_fault::none) << dx;
            const eye_frame frame = camera_frame(snapshot);
            for (const glm::dvec3& v : {frame.right, frame.up, frame.forward}) {
                ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << dx;
            }
        }
        EXPECT_EQ(value, -EYE_LIMIT);
        EXPECT_EQ(reached_zero, c.may_reach_zero);
        end_drag(teaching.drag);
    }
}

// With the eye straight above its target, the up vector lies along the line of sight and
// gluLookAt has no view; a drag of the up vector's x or z gives it one, the line of sight
// unchanged, and the words say no more of its absence.
TEST_F(Drag, AnUpVectorAlongTheLineOfSightIsMendedByADrag)
{
    for (const number_id n : {UP_X, UP_Z}) {
        SCOPED_TRACE(number_rows[n].name);
        start_scene();
        cam_x = 0;
        cam_y = 3;
        cam_z = 0;
        ASSERT_EQ(snapshot_of_scene().fault, view_fault::along_up);
        press(n, 0, 0);
        drag_to(teaching, 25, 0);  // 12.5 pixels a step in a 500 x 500 window
        end_drag(teaching.drag);
        const frame_snapshot mended = snapshot_of_scene();
        EXPECT_EQ(mended.fault, view_fault::none);
        EXPECT_EQ(cam_up[n - UP_X], 0.2F) << "two steps of 0.1";
        EXPECT_EQ(number_help(mended, NO_NUMBER, false).find("no view"), std::string::npos);
        const eye_frame frame = camera_frame(mended);
        EXPECT_NEAR(frame.forward.y, -1, 1e-6) << "the line of sight moved";
    }
}

}  // namespace
