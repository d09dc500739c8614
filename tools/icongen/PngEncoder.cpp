#include "PngEncoder.h"

#include "ByteBuffer.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(const std::vector<std::uint8_t>& data)
{
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

// Each scanline: filter type 0, then the row's RGBA bytes.
std::vector<std::uint8_t> Scanlines(const RgbaImage& image)
{
    std::vector<std::uint8_t> raw;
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

std::vector<std::uint8_t> ZlibStored(const std::vector<std::uint8_t>& data)
{
    constexpr std::size_t kMaxBlock = 65535;
    ByteBuffer out;
    out.U8(0x78); // deflate, 32 KiB window
    out.U8(0x01); // no preset dictionary, fastest; 0x7801 is a multiple of 31
    std::size_t offset = 0;
    do {
        const std::size_t length = std::min(kMaxBlock, data.size() - offset);
        const bool last = offset + length == data.size();
        out.U8(last ? 1 : 0); // BFINAL, BTYPE 00 (stored)
        out.U16le(static_cast<std::uint32_t>(length));
        out.U16le(static_cast<std::uint32_t>(~length & 0xFFFF));
        out.Append({data.begin() + static_cast<std::ptrdiff_t>(offset),
                    data.begin() + static_cast<std::ptrdiff_t>(offset + length)});
        offset += length;
    } while (offset < data.size());
    out.U32be(Adler32(data));
    return out.Bytes();
}

void Chunk(ByteBuffer& png, std::string_view type, const std::vector<std::uint8_t>& body)
{
    png.U32be(static_cast<std::uint32_t>(body.size()));
    ByteBuffer typed;
    typed.Text(type);
    typed.Append(body);
    png.Append(typed.Bytes());
    png.U32be(Crc32(typed.Bytes().data(), typed.Size()));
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
    Chunk(png, "IDAT", ZlibStored(Scanlines(image)));
    Chunk(png, "IEND", {});
    return png.Bytes();
}
