// orvena_icon_data: the pictures of a Windows icon file, as the C++ source of the X11 icon
// property _NET_WM_ICON: for each picture its width, its height, then its pixels as ARGB,
// row by row from the top.
//   orvena_icon_data orvena.ico orvena_icon.cpp
// The icon file is the one the build makes from packaging/orvena.svg with icotool, whose
// pictures are 32-bit bitmaps: bottom-up rows of blue, green, red and alpha.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::uint32_t little(const std::vector<unsigned char>& data, std::size_t at, int bytes)
{
    if (at + static_cast<std::size_t>(bytes) > data.size()) {
        throw std::string("the icon file ends too soon");
    }
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = value << 8 | data[at + static_cast<std::size_t>(i)];
    }
    return value;
}

std::vector<std::uint32_t> pictures(const std::vector<unsigned char>& ico)
{
    if (little(ico, 0, 2) != 0 || little(ico, 2, 2) != 1) {
        throw std::string("not an icon file");
    }
    std::vector<std::uint32_t> values;
    const std::uint32_t count = little(ico, 4, 2);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * static_cast<std::size_t>(i);
        const std::size_t at = little(ico, entry + 12, 4);
        const std::uint32_t width = little(ico, at + 4, 4);
        const std::uint32_t height = little(ico, at + 8, 4) / 2;  // the colours, then the mask
        if (little(ico, at + 14, 2) != 32 || little(ico, at + 16, 4) != 0) {
            throw std::string("a picture that is not an uncompressed 32-bit bitmap");
        }
        const std::size_t pixels = at + little(ico, at, 4);
        values.push_back(width);
        values.push_back(height);
        for (std::uint32_t row = height; row-- > 0;) {
            for (std::uint32_t column = 0; column < width; ++column) {
                const std::size_t p = pixels + 4 * (static_cast<std::size_t>(row) * width + column);
                const std::uint32_t bgra = little(ico, p, 4);
                values.push_back(bgra);  // little-endian BGRA is 0xAARRGGBB already
            }
        }
    }
    return values;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: orvena_icon_data ICON.ico OUTPUT.cpp\n", stderr);
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        const std::vector<unsigned char> ico((std::istreambuf_iterator<char>(in)),
                                             std::istreambuf_iterator<char>());
        const std::vector<std::uint32_t> values = pictures(ico);
        std::FILE* out = std::fopen(argv[2], "w");
        if (out == nullptr) {
            throw std::string("cannot write ") + argv[2];
        }
        std::fputs("// Made at build time from packaging/orvena.svg: see tools/icon_data.cpp.\n"
                   "#include \"app/icon.h\"\n\n"
                   "const std::uint32_t orvena_icon[] = {\n",
                   out);
        for (std::size_t i = 0; i < values.size(); ++i) {
            std::fprintf(out, "0x%08x,%s", static_cast<unsigned>(values[i]),
                         i % 8 == 7 ? "\n" : " ");
        }
        std::fprintf(out, "};\nconst std::size_t orvena_icon_length = %zu;\n", values.size());
        return std::fclose(out) == 0 ? 0 : 1;
    } catch (const std::string& problem) {
        std::fprintf(stderr, "orvena_icon_data: %s: %s\n", argv[1], problem.c_str());
        return 1;
    }
}
