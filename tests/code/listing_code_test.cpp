// What Ctrl+C copies, and what F2 shows, compiles: each listing, in every mode, for a point and
// for a direction, with the fixed pipeline and with each pair of shaders, with its numbers
// dragged below zero and to zero, is handed to the system's compiler as the body of a function,
// with the real GL, GLU and GLM headers. The fixed pipeline's listings compile as C too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/orvena.h"
#include "compile_code.h"
#include "scene_start.h"
#include "teaching/common/places.h"
#include "teaching/panels/listing.h"

namespace {

// Numbers as the mouse can leave them, with a spot or without.
struct numbers_case {
    const char* name;
    float light[3];
    float eye[3];
    float target[3];
    float up[3];
    float angle;
    float axis[3];
    bool spot;
    float spot_direction[3];
    float spot_cutoff;
};

const numbers_case number_cases[] = {
    {"as they start",
     {0, 3, 0},
     {1.69F, 2.9F, 7.49F},
     {0, 0, 0},
     {0, 1, 0},
     8,
     {0, 0, 1},
     false,
     {0, -1, 0},
     30},
    {"below zero",
     {-2.5F, -0.25F, -13},
     {-3.2F, -0.5F, -7.25F},
     {-1, -0.5F, 0},
     {-0.1F, -1, 0},
     187.5F,
     {-1, 0, 0},
     true,
     {-0.5F, -1, 0},
     12.5F},
    {"at zero", {0, 0, 0}, {0, 0, 0.01F}, {0, 0, 0}, {0, 1, 0}, 0, {0, 1, 0}, true, {0, 0, -1}, 0},
};

// Every help line the panel can show, as its last line.
std::vector<std::string> every_help()
{
    std::vector<std::string> helps = {call_help(), no_view_words(view_fault::on_target),
                                      no_view_words(view_fault::along_up)};
    for (int n = NO_NUMBER; n < NUMBER_COUNT; ++n) {
        helps.push_back(number_help(snapshot_of_scene(), static_cast<number_id>(n), false));
        helps.push_back(number_help(snapshot_of_scene(), static_cast<number_id>(n), true));
    }
    for (int from = 0; from < PLACE_COUNT; ++from) {
        for (int drop = NO_PLACE; drop < PLACE_COUNT; ++drop) {
            helps.push_back(drop_help(from, drop));
        }
    }
    return helps;
}

}  // namespace

TEST(CopiedListing, CompilesInEveryModeForAPointAndADirectionWithAndWithoutShaders)
{
    const std::vector<std::string> helps = every_help();
    const read_back kept = {{-1.25F, 0, 26, 1}, {0, -1, 0.5F}};
    const read_back held = {{0, -0.5F, -7.75F, 0}, {-0.25F, 0, 1}};
    source_file c{GL_HEADERS};
    source_file cpp{std::string(GL_HEADERS) + GLM_HEADERS};
    std::size_t help = 0;
    for (const std::int32_t mode : {LIGHT_VIEWPOINT, LIGHT_FIXED, LIGHT_MOVING}) {
        for (const float w : {0.0F, 1.0F}) {
            for (const numbers_case& n : number_cases) {
                start_scene();
                light_mode = mode;
                light_pos[0] = n.light[0];
                light_pos[1] = n.light[1];
                light_pos[2] = n.light[2];
                light_pos[3] = w;
                cam_x = n.eye[0];
                cam_y = n.eye[1];
                cam_z = n.eye[2];
                light_angle = n.angle;
                light_axis[0] = n.axis[0];
                light_axis[1] = n.axis[1];
                light_axis[2] = n.axis[2];
                spot_on = n.spot ? 1 : 0;
                spot_cutoff = n.spot_cutoff;
                for (int i = 0; i < 3; ++i) {
                    cam_target[i] = n.target[i];
                    cam_up[i] = n.up[i];
                    spot_direction[i] = n.spot_direction[i];
                }
                for (const char* pair : {"", "GLSL 3.30 core", "GLSL 1.10"}) {
                    const std::string text = listing_text(snapshot_of_scene(), pair, kept, held,
                                                          helps[help++ % helps.size()]);
                    // The fixed pipeline's as C and as C++, the shaders' as C++.
                    if (*pair == '\0') {
                        c.add(text);
                    }
                    cpp.add(text);
                }
            }
        }
    }
    // Every help line went over with some listing.
    EXPECT_GE(help, helps.size());
    const verdict as_c = compile(c, AS_C, "listings.c");
    EXPECT_EQ(as_c.status, 0) << as_c.messages << c.text;
    const verdict as_cpp = compile(cpp, AS_CPP, "listings.cpp");
    EXPECT_EQ(as_cpp.status, 0) << as_cpp.messages << cpp.text;
}

// The listing as it was shown before: a braced list is no argument. A compiler that took it, or
// a test that asked nothing of it, would let the test above pass on anything.
TEST(CopiedListing, TheCompilerRefusesWhatIsNotCode)
{
    source_file c{GL_HEADERS};
    c.add("glLightfv(GL_LIGHT0, GL_POSITION, { 0.00, 3.00, 0.00, 1.00 });\n");
    const verdict v = compile(c, AS_C, "not_code.c");
    EXPECT_NE(v.status, 0);
    EXPECT_NE(v.messages.find("error"), std::string::npos) << v.messages;
}
