#include "runtime/Exception.h"
#include "streaming/StreamValue.h"

#include <gtest/gtest.h>

#include <functional>

TEST(StreamValue, ConversionsForPropertySetters)
{
    EXPECT_EQ(StreamValue::IntegerOfKind(TValueType::vaInt16, -300).AsInteger(), -300);
    EXPECT_DOUBLE_EQ(StreamValue::Extended(Extended80::FromDouble(8.5)).AsFloat(), 8.5);
    EXPECT_DOUBLE_EQ(StreamValue::Integer(7).AsFloat(), 7.0);
    EXPECT_DOUBLE_EQ(StreamValue::Currency(-12345).AsFloat(), -1.2345);
    EXPECT_TRUE(StreamValue::Boolean(true).AsBool());
    EXPECT_FALSE(StreamValue::Boolean(false).AsBool());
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
    EXPECT_THROW(StreamValue::ByteString(TValueType::vaString, std::string(256, 'a')), EWriteError);
    EXPECT_THROW(StreamValue::ByteString(TValueType::vaIdent, "a"), EWriteError);
}
