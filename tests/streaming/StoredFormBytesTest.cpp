// The compiled form description of the app, checked byte by byte against the layout the program
// and its Windows resource must carry.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

// Builds the byte stream of a form description by hand and compares the program's stored copy with
// it. The append helpers write a length-prefixed name, then a type tag and a value, and
// ExpectedStoredForm calls them in stream order: the form's header and properties, then its three
// components. The order of the calls is the layout itself, because the parts are told apart only
// by position, length and zero terminators. The helpers share no state but the buffer passed to
// them.
extern const std::span<const std::uint8_t> TestStoredFormBytes;

namespace {
using Bytes = std::vector<std::uint8_t>;

void Add(Bytes& out, std::initializer_list<std::uint8_t> bytes)
{
    out.insert(out.end(), bytes);
}

void AddShort(Bytes& out, std::string_view text)
{
    // The count takes one byte, so text must be at most 255 bytes long.
    out.push_back(static_cast<std::uint8_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

void AddInt8(Bytes& out, std::string_view name, std::int8_t value)
{
    AddShort(out, name);
    Add(out, {0x02, static_cast<std::uint8_t>(value)});
}

void AddInt16(Bytes& out, std::string_view name, std::uint8_t low, std::uint8_t high)
{
    AddShort(out, name);
    Add(out, {0x03, low, high});
}

// vaExtended: eight significand bytes, then exponent and sign, little-endian.
void AddExtended(Bytes& out, std::string_view name, std::uint8_t significandTop, std::uint8_t significandNext,
                 std::uint8_t exponentLow)
{
    AddShort(out, name);
    // The fixed 0x40 makes the number positive with a binary exponent of exponentLow + 1, so 2 is
    // the smallest normal value this can write. Top 0xA0 with exponentLow 4 is 160/128 * 2^5 = 40;
    // top 0x80, next 0x40 and exponentLow 8 is (1 + 64/32768) * 512 = 513.
    Add(out, {0x05, 0, 0, 0, 0, 0, 0, significandNext, significandTop, exponentLow, 0x40});
}

void AddSet(Bytes& out, std::string_view name, std::initializer_list<std::string_view> elements)
{
    AddShort(out, name);
    out.push_back(0x0B);
    for (std::string_view element : elements)
        AddShort(out, element);
    // A zero length ends the elements, so an empty set is just its tag and this byte.
    out.push_back(0);
}

Bytes ExpectedStoredForm()
{
    Bytes out{'T', 'P', 'F', '0'};
    AddShort(out, "TForm1");
    AddShort(out, "Form1");
    AddInt8(out, "Left", 0);
    AddInt8(out, "Top", 0);
    AddShort(out, "Caption");
    // The count is four bytes, low byte first, and counts UTF-16 units, not bytes: 27 units take
    // 54 bytes below.
    Add(out, {0x12, 27, 0, 0, 0});
    for (std::uint16_t unit : {0x0046, 0x004D, 0x0058, 0x0020, 0x30D5, 0x30A9, 0x30FC, 0x30E0, 0x306E,
                               0x30B5, 0x30A4, 0x30BA, 0x5909, 0x66F4, 0x306B, 0x30B3, 0x30F3, 0x30DD,
                               0x30FC, 0x30CD, 0x30F3, 0x30C8, 0x4F4D, 0x7F6E, 0x3092, 0x8FFD, 0x5F93})
        Add(out, {static_cast<std::uint8_t>(unit & 0xFF), static_cast<std::uint8_t>(unit >> 8)});
    // Low byte first: 0x0138 is 312, too large for the one-byte form.
    AddInt16(out, "ClientHeight", 0x38, 0x01);
    AddInt16(out, "ClientWidth", 0x11, 0x02);
    AddInt16(out, "FormFactor.Width", 0x40, 0x01);
    AddInt16(out, "FormFactor.Height", 0xE0, 0x01);
    AddSet(out, "FormFactor.Devices", {"Desktop"});
    AddShort(out, "OnCreate");
    out.push_back(0x07);
    AddShort(out, "FormCreate");
    AddInt8(out, "DesignerMasterStyle", 0);
    out.push_back(0);

    AddShort(out, "TMemo");
    AddShort(out, "Memo1");
    AddSet(out, "Touch.InteractiveGestures", {"Pan", "LongTap", "DoubleTap"});
    AddSet(out, "DataDetectorTypes", {});
    AddExtended(out, "Position.X", 0x80, 0x00, 0x02);  // 8
    AddExtended(out, "Position.Y", 0xA0, 0x00, 0x04);  // 40
    AddExtended(out, "Size.Width", 0x80, 0x40, 0x08);  // 513
    AddExtended(out, "Size.Height", 0x84, 0x80, 0x07); // 265
    AddShort(out, "Size.PlatformDefault");
    out.push_back(0x08);
    AddInt8(out, "TabOrder", 0);
    AddExtended(out, "Viewport.Width", 0xFE, 0x80, 0x07);  // 509
    AddExtended(out, "Viewport.Height", 0x82, 0x80, 0x07); // 261
    // The first zero ends the memo's properties, the second its empty list of children.
    Add(out, {0, 0});

    AddShort(out, "TButton");
    AddShort(out, "Button1");
    AddExtended(out, "Position.X", 0xDC, 0x00, 0x07); // 440
    AddExtended(out, "Position.Y", 0x80, 0x00, 0x02); // 8
    AddInt8(out, "TabOrder", 1);
    AddShort(out, "Text");
    out.push_back(0x06);
    AddShort(out, "Button1");
    Add(out, {0, 0});

    AddShort(out, "TEdit");
    AddShort(out, "Edit1");
    AddSet(out, "Touch.InteractiveGestures", {"LongTap", "DoubleTap"});
    AddInt8(out, "TabOrder", 2);
    AddExtended(out, "Position.X", 0x80, 0x00, 0x07);  // 256
    AddExtended(out, "Position.Y", 0x80, 0x00, 0x02);  // 8
    AddExtended(out, "Size.Width", 0xB9, 0x00, 0x06);  // 185
    AddExtended(out, "Size.Height", 0xB0, 0x00, 0x03); // 22
    AddShort(out, "Size.PlatformDefault");
    out.push_back(0x08);
    Add(out, {0, 0});

    // Ends the form's own list of children.
    out.push_back(0);
    return out;
}
}

TEST(StoredForm, CompiledDescriptionIsTheExact771Bytes)
{
    const Bytes expected = ExpectedStoredForm();
    // Checks the handwritten bytes themselves first; the next size check keeps the loop's index
    // within both sequences.
    ASSERT_EQ(expected.size(), 771u);
    ASSERT_EQ(TestStoredFormBytes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(TestStoredFormBytes[i], expected[i]) << "first difference at byte " << i;
}
