/*
 * Checks the text form of object trees: FormTextParser turns text into an ObjectRecord and
 * FormTextPrinter turns it back. The accepting tests feed text that already has the printer's own
 * spelling and layout, so comparing the printed result with the input checks both directions at
 * once. The refusing tests go through ParseError, which turns the parser's exception into its
 * message, and look for an expected fragment in it.
 */
#include "runtime/Exception.h"
#include "streaming/FormTextParser.h"
#include "streaming/FormTextPrinter.h"

#include <gtest/gtest.h>

#include <string>

namespace {
std::string OneProperty(const std::string& value)
{
    return "object X: TX\n  P = " + value + "\nend\n";
}

// Text that parses gives "no error", which contains none of the expected fragments, so a missing
// refusal fails the test. An exception that is not an EReadError is not caught here and fails the
// calling test.
std::string ParseError(const std::string& text)
{
    try {
        FormTextParser::Parse(text);
    } catch (const EReadError& error) {
        return error.Message();
    }
    return "no error";
}
}

// Each literal parses to the kind shown and prints back exactly as written.
TEST(FormText, ValuesParseToTheirKindAndPrintBackUnchanged)
{
    struct Case {
        std::string Text;
        TValueType Kind;
    };
    // A bare literal takes the kind its value implies, and a keyword is written where that would
    // give another kind: 5 is vaInt8, so the vaInt32 value is Int32(5), and nil is vaNil, so the
    // identifier is Ident(nil). A vaString ends at 255 characters, so 256 become vaLString. #55296
    // is 0xD800, too large for a byte, which makes the whole string wide.
    const Case cases[] = {
        {"'" + std::string(255, 'x') + "'", TValueType::vaString},
        {"'" + std::string(256, 'x') + "'", TValueType::vaLString},
        {"5", TValueType::vaInt8},
        {"-300", TValueType::vaInt16},
        {"Int32(5)", TValueType::vaInt32},
        {"9223372036854775807", TValueType::vaInt64},
        {"8.000000000000000000", TValueType::vaExtended},
        {"-0.000000000000000000", TValueType::vaExtended},
        {"1e+300", TValueType::vaExtended},
        {"Extended($3FFF8000000000000001)", TValueType::vaExtended},
        {"Extended($7FFF8000000000000000)", TValueType::vaExtended},
        {"Single(1.1)", TValueType::vaSingle},
        {"Single($7FC00000)", TValueType::vaSingle},
        {"Double(0.1)", TValueType::vaDouble},
        {"Date(45000.25)", TValueType::vaDate},
        {"Currency(-1.2345)", TValueType::vaCurrency},
        {"'Button1'", TValueType::vaString},
        {"'It''s'#13#10", TValueType::vaString},
        {"#233", TValueType::vaString},
        {"''", TValueType::vaString},
        {"LString('ab')", TValueType::vaLString},
        {"WString('abc')", TValueType::vaWString},
        {"'Abc フォーム'", TValueType::vaWString},
        {"'a'#55296'b'", TValueType::vaWString},
        {"UTF8String('é'#255)", TValueType::vaUTF8String},
        {"FormCreate", TValueType::vaIdent},
        {"Ident(nil)", TValueType::vaIdent},
        {"Ident(end)", TValueType::vaIdent},
        {"True", TValueType::vaTrue},
        {"False", TValueType::vaFalse},
        {"nil", TValueType::vaNil},
        {"[Pan, LongTap, DoubleTap]", TValueType::vaSet},
        {"[]", TValueType::vaSet},
        {"{}", TValueType::vaBinary},
        {"{\n    0A0B\n  }", TValueType::vaBinary},
        {"()", TValueType::vaList},
        {"(\n    1\n    'a'\n    ()\n  )", TValueType::vaList},
        {"<>", TValueType::vaCollection},
        {"<\n    item\n    end\n    item [Int16(2)]\n      Width = 3\n    end\n  >", TValueType::vaCollection},
    };
    for (const Case& c : cases) {
        const std::string text = OneProperty(c.Text);
        const ObjectRecord tree = FormTextParser::Parse(text);
        ASSERT_EQ(tree.Properties.size(), 1u) << c.Text;
        EXPECT_EQ(tree.Properties[0].Value.Kind(), c.Kind) << c.Text;
        EXPECT_EQ(FormTextPrinter::Print(tree), text) << c.Text;
    }
}

TEST(FormText, ObjectHeadersCarryFlagsAndPositions)
{
    // The bracketed number both sets ffChildPos and gives ChildPosition, so [2] on an inline
    // object yields two flags. A header with a class alone leaves Name empty.
    const std::string text = "object Form1: TForm1\n"
                             "  inherited Panel1: TPanel\n"
                             "  end\n"
                             "  inline Frame1: TFrame [2]\n"
                             "    object TLabel\n"
                             "    end\n"
                             "  end\n"
                             "end\n";
    const ObjectRecord tree = FormTextParser::Parse(text);
    ASSERT_EQ(tree.Children.size(), 2u);
    EXPECT_EQ(tree.Children[0].FilerFlags, std::optional<std::uint8_t>(ffInherited));
    EXPECT_EQ(tree.Children[1].FilerFlags, std::optional<std::uint8_t>(ffInline | ffChildPos));
    EXPECT_EQ(tree.Children[1].ChildPosition->AsInteger(), 2);
    EXPECT_EQ(tree.Children[1].Children[0].Name, "");
    EXPECT_EQ(FormTextPrinter::Print(tree), text);
}

TEST(FormText, MalformedTextNamesLineAndColumn)
{
    struct Case {
        const char* Text;
        const char* Message;
    };
    // Columns count from 1 and point at the spot that is wrong: in P = 128x the digits fill
    // columns 7 to 9 and the x is at 10, while the unclosed 'abc is reported at 11, just past the
    // end of its line. The three UTF-8 cases are a lead byte without its continuation, an overlong
    // form and an encoded surrogate. In the last two cases end and object stand where a value is
    // due and are not taken as identifiers.
    const Case cases[] = {
        {"", "line 1, column 1: expected 'object'"},
        {"object X: TX\n", "line 2, column 1: missing 'end'"},
        {"object X: TX\nend\nend\n", "line 3, column 1: text after the end of the root object"},
        {"object X: TX\n  P = 'abc\nend\n", "line 2, column 11: a string without its closing quote"},
        {"object X: TX\n  P = 128x\nend\n", "line 2, column 10: a number runs into a name"},
        {"object X: TX\n  P = 99999999999999999999\nend\n", "line 2, column 7: an integer out of range"},
        {"object X: TX\n  P = Int8(300)\nend\n", "line 2, column 12: an integer out of range for vaInt8"},
        {"object X: TX\n  P = Single(1e50)\nend\n", "line 2, column 14: a number out of range for vaSingle"},
        {"object X: TX\n  P = String('ー')\nend\n", "line 2, column 14: a character that does not fit vaString"},
        {"object X: TX\n  P = WString(#70000)\nend\n", "column 15: a wide string's code unit is at most 65535"},
        {"object X: TX\n  P = Currency(1.23456)\nend\n", "at most four decimals"},
        {"object X: TX\n  P = Double($12)\nend\n", "raw bits take 16 hex digits"},
        {"object X: TX\n  P = {ABC}\nend\n", "an odd number of hex digits"},
        {"object X: TX\n  P = [a, 1]\nend\n", "line 2, column 11: expected a set element"},
        {"object X: TX\n  P = ?\nend\n", "line 2, column 7: unexpected character '?'"},
        {"object X: TX\n  P = \xFF\nend\n", "unexpected character"},
        {"object X: TX\n  P = '\xC3'\nend\n", "not valid UTF-8"},
        {"object X: TX\n  P = '\xC0\xAF'\nend\n", "not valid UTF-8"},
        {"object X: TX\n  P = '\xED\xA0\x80'\nend\n", "not valid UTF-8"},
        {"object X: TX\n  object Y: TY\n  end\n  P = 1\nend\n", "line 4, column 3: properties must come before"},
        {"object X: TX\n  P = < 1 >\nend\n", "line 2, column 9: expected 'item' or '>'"},
        {"object X: TX [True]\nend\n", "a child position must be an integer"},
        {"object X: TX\n  P = (\nend\n", "line 3, column 1: expected a value, found 'end'"},
        {"object X: TX\n  P =\n  object Y: TY\n  end\nend\n", "line 3, column 3: expected a value, found 'object'"},
    };
    for (const Case& c : cases)
        EXPECT_NE(ParseError(c.Text).find(c.Message), std::string::npos)
            << c.Text << "\ngot: " << ParseError(c.Text);
}

TEST(FormText, NestingBeyondTheReadersLimitIsRefused)
{
    // The 33 headers are one more than the allowed 32, and the second text opens 40 lists inside
    // one object. Neither text closes what it opens, so the depth limit has to be reported before
    // the missing ends are noticed.
    std::string objects;
    for (int i = 0; i < 33; ++i)
        objects += "object X: TX\n";
    EXPECT_NE(ParseError(objects).find("nesting deeper than 32 levels"), std::string::npos);
    EXPECT_NE(ParseError(OneProperty(std::string(40, '('))).find("nesting deeper than 32 levels"), std::string::npos);
}
