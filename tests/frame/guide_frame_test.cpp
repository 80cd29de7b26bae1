// The teachers' guide cannot drift from the program: each picture of docs/teaching.md is the
// frame of the command line written above it, which the screenshot script ran in the real
// program on llvmpipe; opened here from the same command, the frame is that picture.
#include <gtest/gtest.h>

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/gl.h"
#include "frame_support.h"
#include "teaching/common/state.h"
#include "teaching/lesson/lesson.h"

namespace {

struct guide_picture {
    std::string file;
    std::vector<std::string> options;
};

void PrintTo(const guide_picture& p, std::ostream* os) { *os << p.file; }

// The guide's commands, each the one line of a block of sh, and the pictures right after such
// a block, with nothing else between them.
struct guide_text {
    std::vector<std::vector<std::string>> commands;
    std::vector<guide_picture> pictures;
};

guide_text read_guide()
{
    std::ifstream guide(ORVENA_SOURCE_DIR "/docs/teaching.md");
    const std::regex fence(R"(^\s*```sh\s*$)");
    const std::regex image(R"(^\s*!\[.*\]\((.*\.png)\)\s*$)");
    guide_text found;
    std::vector<std::string> command;
    for (std::string line; std::getline(guide, line);) {
        std::smatch m;
        if (std::regex_match(line, fence)) {
            std::getline(guide, line);
            std::istringstream words(line);
            command.clear();
            for (std::string word; words >> word;) {
                command.push_back(word);
            }
            std::getline(guide, line);  // the closing fence
            found.commands.push_back(command);
        } else if (std::regex_match(line, m, image) && !command.empty() &&
                   command.front() == "orvena") {
            found.pictures.push_back(
                {m[1], std::vector<std::string>(command.begin() + 1, command.end())});
            command.clear();
        } else if (line.find_first_not_of(' ') != std::string::npos) {
            command.clear();
        }
    }
    return found;
}

// The PNG's pixels as the frame tests hold them: rows from the bottom, RGB.
picture read_png(const std::string& path)
{
    picture pic;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        ADD_FAILURE() << path << ": " << image.message;
        return pic;
    }
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> top_down(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, top_down.data(), 0, nullptr) == 0) {
        ADD_FAILURE() << path << ": " << image.message;
        return pic;
    }
    pic.width = static_cast<int>(image.width);
    pic.height = static_cast<int>(image.height);
    const std::size_t row = std::size_t{3} * image.width;
    for (int y = pic.height - 1; y >= 0; --y) {
        const auto from = top_down.begin() + static_cast<std::ptrdiff_t>(row * y);
        pic.pixels.insert(pic.pixels.end(), from, from + static_cast<std::ptrdiff_t>(row));
    }
    return pic;
}

// The Mesa release whose llvmpipe drew the guide's pictures.
constexpr const char* PICTURES_MESA = "Mesa 22.3";

// Not a Frame test: the pictures are llvmpipe's alone, and the other drivers, which skip them,
// would otherwise have no probes to agree with llvmpipe's.
class Guide : public testing::TestWithParam<guide_picture> {
  protected:
    void TearDown() override { teaching = {}; }
};

// Up to a level of rounding, and a pixel in ten thousand where a line's end lands: the window's
// frame and an offscreen one of the same size differ no more on the same driver.
TEST_P(Guide, EachPictureIsTheFrameOfItsCommand)
{
    // The screenshot script ran on Debian 12's Mesa; another release may round a line's end
    // elsewhere.
    const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (gl_renderer().rfind("llvmpipe", 0) != 0 ||
        version.find(PICTURES_MESA) == std::string::npos) {
        GTEST_SKIP() << "the guide's pictures are llvmpipe's, " << PICTURES_MESA;
    }
    const guide_picture& g = GetParam();
    const picture shown = read_png(ORVENA_SOURCE_DIR "/docs/" + g.file);
    ASSERT_GT(shown.width, 0);
    ASSERT_NO_FATAL_FAILURE(open_lesson(g.options));
    // A window that the world view widened is the picture's width; the eye's view keeps the
    // width asked.
    window_state& window = teaching.window;
    if (shown.width > window.plain.width) {
        window.widened = true;
        window.unwidened = window.plain;
        window.plain.width = shown.width;
    }
    ASSERT_EQ(shown.height, window.plain.height);
    EXPECT_LE(compare_frames(shown, draw_offscreen(shown.width, shown.height), 1).pixels,
              shown.width * shown.height / 10000);
}

INSTANTIATE_TEST_SUITE_P(Pictures, Guide, testing::ValuesIn(read_guide().pictures),
                         [](const testing::TestParamInfo<guide_picture>& info) {
                             std::string name =
                                 info.param.file.substr(0, info.param.file.find('.'));
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

// Every command of the guide opens a lesson: "orvena" and options that the program takes; and
// the guide has pictures to hold it to.
TEST(GuideCommands, EachOpensALesson)
{
    const guide_text guide = read_guide();
    EXPECT_GE(guide.commands.size(), 15U);
    EXPECT_GE(guide.pictures.size(), 5U);
    for (const std::vector<std::string>& command : guide.commands) {
        ASSERT_FALSE(command.empty());
        EXPECT_EQ(command.front(), "orvena");
        const taken_command taken = take_command(command);
        EXPECT_EQ(taken.refusal, "");
        EXPECT_EQ(taken.left, 1) << command.at(1);
    }
}

}  // namespace
