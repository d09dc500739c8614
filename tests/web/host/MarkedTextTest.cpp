#include "ui/platform/Mnemonic.h"

#include <gtest/gtest.h>

#include <string>

// The page shows a label's text without its marks and underlines the first marked character,
// which may take several UTF-8 bytes: the text the library names the control by, and the letter
// the form takes as the label's mnemonic.
TEST(MarkedText, RemovesTheMarksAndFindsTheFirstMarkedCharacter)
{
    struct Case {
        std::string Marked;
        std::string Plain;
        std::size_t Begin;
        std::size_t End;
    };
    const Case cases[] = {
        {"&Title", "Title", 0, 1},
        {"Pri&ority", "Priority", 3, 4},
        {"No mark", "No mark", 0, 0},
        {"", "", 0, 0},
        {"Fish && &Chips", "Fish & Chips", 7, 8},
        {"&&Title", "&Title", 0, 0},
        {"Trailing&", "Trailing", 0, 0},
        {"&First &Second", "First Second", 0, 1},
        {"Gr&\xC3\xB6\xC3\x9F" "e", "Gr\xC3\xB6\xC3\x9F" "e", 2, 4},
        {"&\xE6\xBC\xA2\xE5\xAD\x97", "\xE6\xBC\xA2\xE5\xAD\x97", 0, 3},
        {"&\xF0\x9F\x98\x80!", "\xF0\x9F\x98\x80!", 0, 4},
        // A lone continuation byte or a cut sequence is one character of its own bytes.
        {"&\x80x", "\x80x", 0, 1},
        {"a&\xE6\xBC", "a\xE6\xBC", 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Marked);
        const Mnemonic::MarkedText text = Mnemonic::Read(c.Marked);
        EXPECT_EQ(text.Plain, c.Plain);
        EXPECT_EQ(text.MarkBegin, c.Begin);
        EXPECT_EQ(text.MarkEnd, c.End);
        EXPECT_EQ(text.Plain, Mnemonic::PlainText(c.Marked));
        EXPECT_EQ(text.MarkEnd > text.MarkBegin, Mnemonic::KeyOf(c.Marked) != 0);
    }
}
