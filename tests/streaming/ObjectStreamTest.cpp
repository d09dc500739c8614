/*
 * Checks the binary form of object trees by setting reader, writer and text form against each
 * other. Valid trees and a stored stream go through bytes, tree and text, and must come back equal
 * or byte for byte the same. Damaged streams go through ReadOutcome, which gives the reader's
 * message or says whether the tree wrote back the same bytes, so accepted and refused streams fit
 * in one table. The last test gives the writer trees it has to refuse.
 */
#include "ByteBuilder.h"
#include "EveryKindTree.h"
#include "runtime/Exception.h"
#include "streaming/FormTextParser.h"
#include "streaming/FormTextPrinter.h"
#include "streaming/ObjectStreamReader.h"
#include "streaming/ObjectStreamWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>

// A const at namespace scope has internal linkage unless it is declared extern, so the definition
// of these bytes needs an extern declaration in view too.
extern const std::span<const std::uint8_t> TestStoredFormBytes;

namespace {
using Bytes = std::vector<std::uint8_t>;

constexpr std::string_view kReadsBack = "reads and writes back the same bytes";

// The reader's error message, or kReadsBack when the stream reads and its tree writes back to it.
std::string ReadOutcome(const Bytes& bytes)
{
    try {
        // Writing the tree again catches a reader that accepts a stream but loses part of it: that
        // gives the second text, which no table expects. An exception that is not an EReadError is
        // not turned into a message and reaches the calling test.
        const Bytes written = ObjectStreamWriter::Write(ObjectStreamReader::Read(bytes));
        return written == bytes ? std::string(kReadsBack) : "reads, but writes back other bytes";
    } catch (const EReadError& error) {
        return error.Message();
    }
}

std::string Malformed(std::size_t offset, std::string_view what)
{
    // Going through MalformedStreamError lets the tests compare whole messages without repeating
    // how an offset is put into words. The literal "byte 9: ..." texts in the table of malformed
    // streams pin that wording.
    return MalformedStreamError(offset, what).Message();
}

constexpr std::string_view kUnexpectedEnd = "unexpected end of the stream";
// Belongs to one-byte lengths and is reported after the length, where the text starts. The three
// length messages below belong to four-byte lengths and are reported at the length itself. For a
// value whose kind is at byte 9 the offsets are thus 11 and 10.
constexpr std::string_view kStringPastEnd = "a string that runs past the end of the stream";
constexpr std::string_view kStringLengthPastEnd = "a string length that runs past the end of the stream";
constexpr std::string_view kWideLengthPastEnd = "a wide string length that runs past the end of the stream";
constexpr std::string_view kBinaryLengthPastEnd = "a binary value length that runs past the end of the stream";
}

TEST(ObjectStream, EveryKindSurvivesBinaryAndTextRoundTrips)
{
    const ObjectRecord tree = EveryKindTree();
    const Bytes bytes = ObjectStreamWriter::Write(tree);
    const ObjectRecord read = ObjectStreamReader::Read(bytes);
    // The tree holds NaNs, so this needs an equality that does not follow the floating-point rule
    // that a NaN differs from itself.
    EXPECT_EQ(read, tree);
    EXPECT_EQ(ObjectStreamWriter::Write(read), bytes);

    const std::string text = FormTextPrinter::Print(read);
    const ObjectRecord parsed = FormTextParser::Parse(text);
    EXPECT_EQ(parsed, tree) << text;
    EXPECT_EQ(ObjectStreamWriter::Write(parsed), bytes) << text;
}

TEST(ObjectStream, StoredFormRoundTripsThroughTextByteForByte)
{
    const Bytes original(TestStoredFormBytes.begin(), TestStoredFormBytes.end());
    const ObjectRecord tree = ObjectStreamReader::Read(original);
    ASSERT_EQ(tree.Children.size(), 3u);
    EXPECT_EQ(tree.Children[2].Name, "Edit1");
    // The stored bytes become a tree, text, a new tree and bytes again. To match the original, the
    // text has to carry the kind of each value and not just its number or characters.
    EXPECT_EQ(ObjectStreamWriter::Write(FormTextParser::Parse(FormTextPrinter::Print(tree))), original);
}

TEST(ObjectStream, IntegersTakeTheNarrowestKind)
{
    struct Case {
        std::int64_t Value;
        TValueType Kind;
        std::size_t Size;
    };
    const Case cases[] = {
        {0, TValueType::vaInt8, 1},           {127, TValueType::vaInt8, 1},
        {-128, TValueType::vaInt8, 1},        {128, TValueType::vaInt16, 2},
        {-129, TValueType::vaInt16, 2},       {32767, TValueType::vaInt16, 2},
        {32768, TValueType::vaInt32, 4},      {-32769, TValueType::vaInt32, 4},
        {2147483647, TValueType::vaInt32, 4}, {2147483648LL, TValueType::vaInt64, 8},
        {-2147483649LL, TValueType::vaInt64, 8},
    };
    for (const Case& c : cases) {
        ObjectRecord tree{.ClassName = "T"};
        tree.Properties.push_back({"P", StreamValue::Integer(c.Value)});
        const Bytes bytes = ObjectStreamWriter::Write(tree);
        // "TPF0", class, empty name, "P", kind, value, two terminators.
        ASSERT_EQ(bytes.size(), 4 + 2 + 1 + 2 + 1 + c.Size + 2) << c.Value;
        // The signature fills bytes 0 to 3, the class 4 and 5, the empty name 6 and the property
        // name 7 and 8, which puts the kind at 9. The value 128 takes two bytes and makes a stream
        // of 14.
        EXPECT_EQ(bytes[9], static_cast<std::uint8_t>(c.Kind)) << c.Value;
        EXPECT_EQ(ObjectStreamReader::Read(bytes).Properties[0].Value.AsInteger(), c.Value);
    }
}

TEST(ObjectStream, MalformedStreamsNameTheProblemAndItsOffset)
{
    struct Case {
        const char* Name;
        Bytes Stream;
        const char* Message;
    };
    // Each group of four bytes is an object with class T, no name and an empty property list, so
    // the next group is read as its child. Nothing closes the 40 objects, so the limit has to be
    // hit before the end of the stream.
    const auto deepObjects = [] {
        Bytes bytes{'T', 'P', 'F', '0'};
        for (int i = 0; i < 40; ++i)
            bytes.insert(bytes.end(), {1, 'T', 0, 0});
        return bytes;
    }();
    // Each of the 40 bytes 0x01 opens a list as the first element of the one before it, again
    // without closing any.
    const auto deepLists = [] {
        Bytes bytes = ByteBuilder::Of({"TPF0", 1, "T", 0, 1, "P"});
        bytes.insert(bytes.end(), 40, 0x01);
        return bytes;
    }();
    // ByteBuilder::Of adds a number as one byte and a string as its characters alone, so lengths
    // are written out. In "trailing bytes" the root ends with byte 8 and the extra zero is byte 9.
    // A stated length of 0x7FFFFFFF wide units would need 4294967294 bytes. 0xF0 and 0xF8 stand
    // where the class length would be and are read as filer flags: 0xF0 sets no flag, 0xF8 one
    // that is not known.
    const Case cases[] = {
        {"empty", {}, "byte 0: the stream does not start with the signature TPF0"},
        {"wrong signature", ByteBuilder::Of({"TPF1", 1, "T", 0, 0, 0}), "byte 0: the stream does not start"},
        {"signature only", ByteBuilder::Of({"TPF0"}), "byte 4: unexpected end of the stream"},
        {"trailing bytes", ByteBuilder::Of({"TPF0", 1, "T", 0, 0, 0, 0}), "byte 9: unexpected bytes after"},
        {"unknown kind", ByteBuilder::Of({"TPF0", 1, "T", 0, 1, "P", 22}), "byte 9: unknown value kind 22"},
        {"end marker as value", ByteBuilder::Of({"TPF0", 1, "T", 0, 1, "P", 0}), "byte 9: an end-of-list marker"},
        {"wide string past end", ByteBuilder::Of({"TPF0", 1, "T", 0, 1, "P", 18, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0}),
         "byte 10: a wide string length that runs past the end"},
        {"long string past end", ByteBuilder::Of({"TPF0", 1, "T", 0, 1, "P", 12, 0xFF, 0xFF, 0xFF, 0xFF}),
         "byte 10: a string length that runs past the end"},
        {"binary past end", ByteBuilder::Of({"TPF0", 1, "T", 0, 1, "P", 10, 3, 0, 0, 0, 1, 2}),
         "byte 10: a binary value length that runs past"},
        {"short string past end", ByteBuilder::Of({"TPF0", 1, "T", 0, 1, "P", 6, 200, 'a'}),
         "byte 11: a string that runs past the end"},
        {"class name not an identifier", ByteBuilder::Of({"TPF0", 2, "1T", 0, 0, 0}),
         "byte 4: a class name that is not an identifier"},
        {"empty property name cannot start a value", ByteBuilder::Of({"TPF0", 1, "T", 0, 1, ".", 8, 0, 0}),
         "byte 7: a property name that is not an identifier"},
        {"ident value not an identifier", ByteBuilder::Of({"TPF0", 1, "T", 0, 1, "P", 7, 2, "a b", 0, 0}),
         "byte 10: an identifier value that is not an identifier"},
        {"unknown filer flag", ByteBuilder::Of({"TPF0", 0xF8, 1, "T", 0, 0, 0}), "byte 4: unknown filer flags"},
        {"empty filer flags", ByteBuilder::Of({"TPF0", 0xF0, 1, "T", 0, 0, 0}), "byte 4: a filer flags byte that sets"},
        {"child position not an integer", ByteBuilder::Of({"TPF0", 0xF2, 8, 1, "T", 0, 0, 0}),
         "byte 5: the child position is not an integer"},
        {"collection item without list marker", ByteBuilder::Of({"TPF0", 1, "T", 0, 1, "P", 14, 2, 5, 8, 0, 0, 0}),
         "byte 10: a collection item that does not start"},
        {"objects nested too deep", deepObjects, "nesting deeper than 32 levels"},
        {"lists nested too deep", deepLists, "nesting deeper than 32 levels"},
    };
    for (const Case& c : cases)
        EXPECT_NE(ReadOutcome(c.Stream).find(c.Message), std::string::npos)
            << c.Name << ": got \"" << ReadOutcome(c.Stream) << "\"";
}

TEST(ObjectStream, StatedLengthsAreCheckedAgainstTheBytesLeftToTheByte)
{
    // Most cases come in threes: the right length, one that takes every byte left, and one byte
    // more. With length 4 the short string takes "ab" and both terminators, so it is accepted and
    // the missing terminator is reported at 15, the end of the stream; length 5 is refused at 11.
    // An identifier of length 4 also takes in the two zero bytes and fails as a name, at 10.
    struct Case {
        const char* Name;
        Bytes Stream;
        std::string Outcome;
    };
    // Each stream is "TPF0", class T, no name and property P, then the value: its kind at byte 9,
    // its length (or its fixed-width bytes) from byte 10, and mostly two terminators after it.
    const Case cases[] = {
        {"short string, its own bytes", ByteBuilder::Of({"TPF0", 1, "T", 0, 1, "P", 6, 2, "ab", 0, 0}),
         std::string(kReadsBack)},
        {"short string, every byte left", ByteBuilder::Of({"TPF0", 1, "T", 0, 1, "P", 6, 4, "ab", 0, 0}),
         Malformed(15, kUnexpectedEnd)},
        {"short string, one byte more than left", ByteBuilder::Of({"TPF0", 1, "T", 0, 1, "P", 6, 5, "ab", 0, 0}),
         Malformed(11, kStringPastEnd)},
        {"identifier, every byte left", ByteBuilder::Of({"TPF0", 1, "T", 0, 1, "P", 7, 4, "ab", 0, 0}),
         Malformed(10, "an identifier value that is not an identifier")},
        {"identifier, one byte more than left", ByteBuilder::Of({"TPF0", 1, "T", 0, 1, "P", 7, 5, "ab", 0, 0}),
         Malformed(11, kStringPastEnd)},
        {"set element, one byte more than left", ByteBuilder::Of({"TPF0", 1, "T", 0, 1, "P", 11, 5, "ab", 0, 0}),
         Malformed(11, kStringPastEnd)},
        {"long string, its own bytes", ByteBuilder::Of({"TPF0", 1, "T", 0, 1, "P", 12, 2, 0, 0, 0, "ab", 0, 0}),
         std::string(kReadsBack)},
        {"long string, every byte left", ByteBuilder::Of({"TPF0", 1, "T", 0, 1, "P", 12, 4, 0, 0, 0, "ab", 0, 0}),
         Malformed(18, kUnexpectedEnd)},
        {"long string, one byte more than left",
         ByteBuilder::Of({"TPF0", 1, "T", 0, 1, "P", 12, 5, 0, 0, 0, "ab", 0, 0}), Malformed(10, kStringLengthPastEnd)},
        {"UTF-8 string, its own bytes",
         ByteBuilder::Of({"TPF0", 1, "T", 0, 1, "P", 20, 2, 0, 0, 0, "\xC3\xA9", 0, 0}), std::string(kReadsBack)},
        {"UTF-8 string, every byte left",
         ByteBuilder::Of({"TPF0", 1, "T", 0, 1, "P", 20, 4, 0, 0, 0, "\xC3\xA9", 0, 0}), Malformed(18, kUnexpectedEnd)},
        {"UTF-8 string, one byte more than left",
         ByteBuilder::Of({"TPF0", 1, "T", 0, 1, "P", 20, 5, 0, 0, 0, "\xC3\xA9", 0, 0}),
         Malformed(10, kStringLengthPastEnd)},
        {"wide string, its own units",
         ByteBuilder::Of({"TPF0", 1, "T", 0, 1, "P", 18, 2, 0, 0, 0, 'a', 0, 'b', 0, 0, 0}), std::string(kReadsBack)},
        {"wide string, every byte left",
         ByteBuilder::Of({"TPF0", 1, "T", 0, 1, "P", 18, 3, 0, 0, 0, 'a', 0, 'b', 0, 0, 0}),
         Malformed(20, kUnexpectedEnd)},
        // Five bytes left: three units need one more.
        {"wide string, one byte more than left",
         ByteBuilder::Of({"TPF0", 1, "T", 0, 1, "P", 18, 3, 0, 0, 0, 'a', 0, 'b', 0, 0}),
         Malformed(10, kWideLengthPastEnd)},
        {"binary value, its own bytes", ByteBuilder::Of({"TPF0", 1, "T", 0, 1, "P", 10, 2, 0, 0, 0, 1, 2, 0, 0}),
         std::string(kReadsBack)},
        {"binary value, every byte left", ByteBuilder::Of({"TPF0", 1, "T", 0, 1, "P", 10, 4, 0, 0, 0, 1, 2, 0, 0}),
         Malformed(18, kUnexpectedEnd)},
        {"binary value, one byte more than left",
         ByteBuilder::Of({"TPF0", 1, "T", 0, 1, "P", 10, 5, 0, 0, 0, 1, 2, 0, 0}), Malformed(10, kBinaryLengthPastEnd)},
        {"four-byte length, three bytes left", ByteBuilder::Of({"TPF0", 1, "T", 0, 1, "P", 12, 0, 0, 0}),
         Malformed(10, kUnexpectedEnd)},
        {"extended value, nine bytes left", ByteBuilder::Of({"TPF0", 1, "T", 0, 1, "P", 5, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         Malformed(10, kUnexpectedEnd)},
    };
    // Whole messages are compared, so an offset that is one byte out fails.
    for (const Case& c : cases)
        EXPECT_EQ(ReadOutcome(c.Stream), c.Outcome) << c.Name;
}

TEST(ObjectStream, EveryTruncationOfTheStoredFormIsReportedWhereTheCutFieldStarts)
{
    // Which message a cut gives depends on the field it lands in, so any of these five will do;
    // the offset is what the loop checks.
    const std::string_view truncations[] = {kUnexpectedEnd, kStringPastEnd, kStringLengthPastEnd, kWideLengthPastEnd,
                                            kBinaryLengthPastEnd};
    const Bytes whole(TestStoredFormBytes.begin(), TestStoredFormBytes.end());
    // A cut is reported at the cut, or inside a field where that field starts: where the cut one
    // byte shorter, which left the same field incomplete, was reported.
    std::size_t fieldStart = 0;
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        const std::string message = ReadOutcome(cut);
        // With fewer than four bytes the signature cannot match, and that is reported at 0
        // wherever the cut is.
        if (length < 4) {
            EXPECT_EQ(message, Malformed(0, "the stream does not start with the signature TPF0"))
                << "cut at " << length;
            continue;
        }
        // The whole message has to match, so a cut stream that reads without an error fails the
        // test too.
        const auto reportedAt = [&](std::size_t offset) {
            return std::ranges::any_of(truncations,
                                       [&](std::string_view what) { return message == Malformed(offset, what); });
        };
        // Take a long string whose four-byte length starts at byte 10. The cut at 10 is reported
        // at 10 and sets fieldStart; the cuts from 11 until the text is complete are reported at
        // 10 as well and are checked against it. This works only because the loop lengthens the
        // cut one byte at a time.
        if (reportedAt(length))
            fieldStart = length;
        else
            EXPECT_TRUE(reportedAt(fieldStart)) << "cut at " << length << " inside the field at " << fieldStart << ": "
                                                << message;
    }
}

TEST(ObjectStream, WriterRefusesTreesItCannotEncode)
{
    struct Case {
        const char* Name;
        ObjectRecord Tree;
    };
    ObjectRecord badProperty{.ClassName = "T"};
    badProperty.Properties.push_back({"not a name", StreamValue::Integer(1)});
    ObjectRecord flagWithoutPosition{.FilerFlags = ffChildPos, .ClassName = "T"};
    // A class name of 240 characters would need the length byte 0xF0, which the reader takes as
    // filer flags in that place.
    const Case cases[] = {
        {"class name not an identifier", ObjectRecord{.ClassName = "9T"}},
        {"class name too long for its length byte", ObjectRecord{.ClassName = std::string(240, 'T')}},
        {"property name not an identifier", badProperty},
        {"child-position flag without a position", flagWithoutPosition},
    };
    for (const Case& c : cases)
        EXPECT_THROW(ObjectStreamWriter::Write(c.Tree), EWriteError) << c.Name;
}
