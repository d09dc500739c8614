/*
 * Turns an image into a PNG held in memory: the signature, then the header, data and end chunks.
 * The pixels pass through Scanlines and Compressed into a single IDAT chunk, and Chunk frames each
 * body with its length and checksum.
 */
#include "PngEncoder.h"

#include "ByteBuffer.h"

#include <stdexcept>
#include <string_view>

#include <zlib.h>

namespace {

// Each scanline: filter type 0, then the row's RGBA bytes.
std::vector<std::uint8_t> Scanlines(const RgbaImage& image)
{
    std::vector<std::uint8_t> raw;
    // One filter byte and four bytes per pixel in each row: a 16-pixel image takes 16 * 65 = 1040
    // bytes.
    raw.reserve(static_cast<std::size_t>(image.Size() * (1 + 4 * image.Size())));
    for (int y = 0; y < image.Size(); ++y) {
        raw.push_back(0);
        for (int x = 0; x < image.Size(); ++x) {
            const RgbaPixel& p = image.At(x, y);
            raw.insert(raw.end(), {p.R, p.G, p.B, p.A});
        }
    }
    return raw;
}

std::vector<std::uint8_t> Compressed(const std::vector<std::uint8_t>& data)
{
    // compressBound gives the worst case, so the buffer is large enough. compress2 then overwrites
    // size with the length really used, and the resize below cuts off the rest.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::vector<std::uint8_t> out(size);
    if (compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("zlib could not compress the image data");
    out.resize(size);
    return out;
}

void Chunk(ByteBuffer& png, std::string_view type, const std::vector<std::uint8_t>& body)
{
    png.U32be(static_cast<std::uint32_t>(body.size()));
    // The checksum covers the type and the body but not the length, so those two are gathered
    // apart from the output.
    ByteBuffer typed;
    typed.Text(type);
    typed.Append(body);
    png.Append(typed.Bytes());
    png.U32be(static_cast<std::uint32_t>(crc32(0, typed.Bytes().data(), static_cast<uInt>(typed.Size()))));
}

} // namespace

std::vector<std::uint8_t> PngEncoder::Encode(const RgbaImage& image)
{
    ByteBuffer png;
    png.Append({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
    ByteBuffer header;
    header.U32be(static_cast<std::uint32_t>(image.Size()));
    header.U32be(static_cast<std::uint32_t>(image.Size()));
    header.U8(8); // bits per channel
    header.U8(6); // RGB with alpha
    header.U8(0); // deflate
    header.U8(0); // adaptive filtering
    header.U8(0); // no interlace
    Chunk(png, "IHDR", header.Bytes());
    Chunk(png, "IDAT", Compressed(Scanlines(image)));
    Chunk(png, "IEND", {});
    return png.Bytes();
}
