// Draws the program's icon at every size it ships and writes, into the given folder:
//   AnchorDemo.ico            the Windows icon: 16, 24, 32, 48 as bitmaps, 256 as PNG
//   icon-<size>.png           one PNG per size, for the Linux program
#include "IconDesign.h"
#include "IconFile.h"
#include "PngEncoder.h"

#include <array>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr std::array kSizes{16, 24, 32, 48, 256};

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: icongen <output-folder>\n");
        return 2;
    }
    try {
        const std::filesystem::path folder(argv[1]);
        std::filesystem::create_directories(folder);
        IconFile ico;
        for (int size : kSizes) {
            const RgbaImage image = IconDesign::Draw(size);
            ico.Add(image);
            WriteFile(folder / ("icon-" + std::to_string(size) + ".png"), PngEncoder::Encode(image));
        }
        WriteFile(folder / "AnchorDemo.ico", ico.Bytes());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "icongen: %s\n", error.what());
        return 1;
    }
    return 0;
}
