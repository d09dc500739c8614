/*
 * Collects encoded images and lays them out as an icon file: header, one directory entry per
 * image, then the image data in the same order. Add encodes each picture at once, and Bytes
 * derives the offsets from the stored lengths, so it can be called again after more images are
 * added.
 */
#include "IconFile.h"

#include "ByteBuffer.h"
#include "PngEncoder.h"

namespace {
constexpr int kPngSize = 256;
constexpr std::uint32_t kDirectoryHeaderBytes = 6;
constexpr std::uint32_t kDirectoryEntryBytes = 16;
}

void IconFile::Add(const RgbaImage& image)
{
    entries_.push_back({image.Size(), image.Size() == kPngSize ? PngEncoder::Encode(image) : Bitmap(image)});
}

std::vector<std::uint8_t> IconFile::Bitmap(const RgbaImage& image)
{
    const int size = image.Size();
    // Mask rows are padded to whole 32-bit words: 16 pixels give 47 / 32 * 4 = 4 bytes, 48 pixels
    // give 79 / 32 * 4 = 8.
    const int maskRowBytes = (size + 31) / 32 * 4;
    ByteBuffer bmp;
    bmp.U32le(40);
    bmp.U32le(static_cast<std::uint32_t>(size));
    bmp.U32le(static_cast<std::uint32_t>(2 * size)); // colour rows and mask rows
    bmp.U16le(1);                                     // planes
    bmp.U16le(32);                                    // bits per pixel
    bmp.U32le(0);                                     // BI_RGB
    bmp.U32le(static_cast<std::uint32_t>(size * size * 4 + maskRowBytes * size));
    bmp.U32le(0);
    bmp.U32le(0);
    bmp.U32le(0);
    bmp.U32le(0);
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x) {
            const RgbaPixel& p = image.At(x, y);
            bmp.U8(p.B);
            bmp.U8(p.G);
            bmp.U8(p.R);
            bmp.U8(p.A);
        }
    // Mask bit set = transparent, for systems that ignore the alpha channel.
    for (int y = size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(maskRowBytes), 0);
        // The leftmost pixel takes the highest bit: x = 10 sets 0x20 in byte 1.
        for (int x = 0; x < size; ++x)
            if (image.At(x, y).A == 0)
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        bmp.Append(row);
    }
    return bmp.Bytes();
}

std::vector<std::uint8_t> IconFile::Bytes() const
{
    ByteBuffer ico;
    ico.U16le(0);
    ico.U16le(1); // icon
    ico.U16le(static_cast<std::uint32_t>(entries_.size()));
    // Image data starts right after the directory: five entries put the first at 6 + 5 * 16 = 86.
    std::uint32_t offset = kDirectoryHeaderBytes + kDirectoryEntryBytes * static_cast<std::uint32_t>(entries_.size());
    for (const Entry& entry : entries_) {
        // A side of 256 does not fit in one byte; the format writes it as 0.
        const std::uint32_t side = entry.Size >= 256 ? 0 : static_cast<std::uint32_t>(entry.Size);
        ico.U8(side);
        ico.U8(side);
        ico.U8(0);  // colour count
        ico.U8(0);  // reserved
        ico.U16le(1);
        ico.U16le(32);
        ico.U32le(static_cast<std::uint32_t>(entry.Data.size()));
        ico.U32le(offset);
        offset += static_cast<std::uint32_t>(entry.Data.size());
    }
    for (const Entry& entry : entries_)
        ico.Append(entry.Data);
    return ico.Bytes();
}
