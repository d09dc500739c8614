/*
 * Checks how a streamed value is built, how it converts to the type a property setter asks for,
 * and how text moves between UTF-8 and UTF-16. Conversions that do not fit the value's kind must
 * raise EReadError, while building a value its kind cannot hold must raise EWriteError. The cases
 * are independent of each other and share no state.
 */
#include "runtime/Exception.h"
#include "streaming/StreamValue.h"
#include "streaming/TextEncoding.h"

#include <gtest/gtest.h>

#include <functional>

TEST(StreamValue, ConversionsForPropertySetters)
{
    EXPECT_EQ(StreamValue::IntegerOfKind(TValueType::vaInt16, -300).AsInteger(), -300);
    EXPECT_DOUBLE_EQ(StreamValue::Extended(Extended80::FromDouble(8.5)).AsFloat(), 8.5);
    EXPECT_DOUBLE_EQ(StreamValue::Integer(7).AsFloat(), 7.0);
    // Currency is an integer count of ten-thousandths, so -12345 reads as -1.2345.
    EXPECT_DOUBLE_EQ(StreamValue::Currency(-12345).AsFloat(), -1.2345);
    EXPECT_TRUE(StreamValue::Boolean(true).AsBool());
    EXPECT_FALSE(StreamValue::Boolean(false).AsBool());
    // The single byte E9 comes out as the two UTF-8 bytes of the same letter, so vaString bytes
    // are not taken as UTF-8.
    EXPECT_EQ(StreamValue::ByteString(TValueType::vaString, "caf\xE9").AsString(), "caf\xC3\xA9");
    EXPECT_EQ(StreamValue::ByteString(TValueType::vaUTF8String, "a\xFF").AsString(), "a\xEF\xBF\xBD");
    EXPECT_EQ(StreamValue::WideString(u"\u30D5\U0001F600").AsString(), "\xE3\x83\x95\xF0\x9F\x98\x80");
    EXPECT_EQ(StreamValue::WideString(std::u16string(1, char16_t(0xDC00))).AsString(), "\xEF\xBF\xBD");
    EXPECT_EQ(StreamValue::Ident("FormCreate").AsIdent(), "FormCreate");
    EXPECT_EQ(StreamValue::Set({"Pan", "LongTap"}).AsSet(), (StreamValue::Names{"Pan", "LongTap"}));
}

TEST(StreamValue, WrongKindIsAnInvalidPropertyValue)
{
    struct Case {
        const char* Name;
        std::function<void()> Convert;
    };
    const Case cases[] = {
        {"integer from float", [] { StreamValue::Extended(Extended80::FromDouble(1)).AsInteger(); }},
        {"float from string", [] { StreamValue::ByteString(TValueType::vaString, "1").AsFloat(); }},
        {"bool from integer", [] { StreamValue::Integer(1).AsBool(); }},
        {"string from ident", [] { StreamValue::Ident("Text").AsString(); }},
        {"ident from string", [] { StreamValue::ByteString(TValueType::vaString, "Text").AsIdent(); }},
        {"set from list", [] { StreamValue::MakeList({}).AsSet(); }},
        {"anything from nil", [] { StreamValue::Nil().AsInteger(); }},
    };
    for (const Case& c : cases) {
        // A plain try block lets the message be checked as well as the type, and names the row
        // that raised nothing.
        try {
            c.Convert();
            ADD_FAILURE() << c.Name << ": no error";
        } catch (const EReadError& error) {
            EXPECT_EQ(error.Message(), "Invalid property value") << c.Name;
        }
    }
}

TEST(StreamValue, ConstructionRefusesValuesTheirKindCannotHold)
{
    EXPECT_THROW(StreamValue::IntegerOfKind(TValueType::vaInt8, 128), EWriteError);
    EXPECT_THROW(StreamValue::IntegerOfKind(TValueType::vaString, 1), EWriteError);
    // One more than the 255 bytes that a one-byte count can express.
    EXPECT_THROW(StreamValue::ByteString(TValueType::vaString, std::string(256, 'a')), EWriteError);
    EXPECT_THROW(StreamValue::ByteString(TValueType::vaIdent, "a"), EWriteError);
}

struct Utf16Case {
    const char* What;
    std::string Utf8;
    std::u16string Utf16;
};

// Both directions of the one UTF-8/UTF-16 conversion, supplementary code points included.
TEST(TextEncoding, Utf8AndUtf16RoundTripBeyondTheBasicPlane)
{
    // The literal before "b" is split because a hex escape would otherwise take the b as another
    // digit.
    const Utf16Case cases[] = {
        {"ASCII", "Button1", u"Button1"},
        {"two and three bytes", "\xC3\xA9\xE3\x83\x95", u"\u00E9\u30D5"},
        {"four bytes: a surrogate pair", "a\xF0\x9F\x98\x80" "b", u"a\U0001F600b"},
        {"highest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"first supplementary code point", "\xF0\x90\x80\x80", u"\U00010000"},
    };
    for (const Utf16Case& row : cases) {
        SCOPED_TRACE(row.What);
        EXPECT_EQ(TextEncoding::Utf8ToUtf16(row.Utf8), row.Utf16);
        EXPECT_EQ(TextEncoding::Utf16ToUtf8(row.Utf16), row.Utf8);
    }
    // FF, F0 and 9F give one U+FFFD each, although F0 9F begins a valid four-byte sequence. This
    // runs one way only, since replacements cannot be turned back.
    EXPECT_EQ(TextEncoding::Utf8ToUtf16("a\xFF\xF0\x9F"), (std::u16string{u'a', 0xFFFD, 0xFFFD, 0xFFFD}))
        << "each byte of a broken sequence is one replacement";
}
