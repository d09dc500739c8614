/*
 * Compares the text JsonWriter produces with the exact JSON expected. Two tests run tables of
 * cases, one for strings and one for floats, with a fresh writer for each case, so that no earlier
 * value can add a separator. The third builds one nested document in a single writer to check
 * where commas go.
 */
#include "JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {
using namespace std::string_literals;

struct StringCase {
    // A std::string, so that a case can hold a zero byte, as "a\0b"s does.
    std::string Utf8;
    std::string Json;
};

TEST(JsonWriterTest, StringsEscapeWhatJsonRequiresAndReplaceWhatIsNotUtf8)
{
    const StringCase cases[] = {
        {"", R"("")"},
        {"Hello, world", R"("Hello, world")"},
        {R"(a"b\c/)", R"("a\"b\\c/")"},
        {"\n\r\t\b\f", R"("\n\r\t\b\f")"},
        {"\x01\x1f\x7f"s, "\"\\u0001\\u001f\x7f\""},
        {"a\0b"s, R"("a\u0000b")"},
        // Valid sequences of two, three and four bytes, the last code point of each length.
        {"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", "\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\""},
        {"\xdf\xbf\xef\xbf\xbf\xf4\x8f\xbf\xbf", "\"\xdf\xbf\xef\xbf\xbf\xf4\x8f\xbf\xbf\""},
        // A stray continuation byte, a truncated sequence before a valid character and at the end.
        {"a\x80z", R"("a\ufffdz")"},
        {"\xe2\x82(", R"("\ufffd\ufffd(")"},
        {"\xe2\x82", R"("\ufffd\ufffd")"},
        // Overlong forms, an encoded surrogate, a code point above U+10FFFF, bytes never used.
        {"\xc0\xaf", R"("\ufffd\ufffd")"},
        {"\xe0\x9f\xbf", R"("\ufffd\ufffd\ufffd")"},
        {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},
        {"\xf4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},
        {"\xfe\xff", R"("\ufffd\ufffd")"},
    };
    for (const StringCase& c : cases) {
        EXPECT_EQ(JsonString(c.Utf8), c.Json) << c.Utf8;
        EXPECT_EQ(JsonWriter().String(c.Utf8).Text(), c.Json);
    }
}

TEST(JsonWriterTest, NestedValuesAreSeparatedByCommasOnly)
{
    // A value after its key takes no comma, one after a closed object does, as in
    // {"k\"ey":"v"},[].
    JsonWriter json;
    json.BeginObject().Key("empty").BeginArray().EndArray().Key("list").BeginArray().Integer(-1).Boolean(false);
    json.BeginObject().Key("k\"ey").String("v").EndObject().BeginArray().EndArray().EndArray();
    json.Key("last").BeginObject().EndObject().EndObject();
    EXPECT_EQ(json.Text(), R"({"empty":[],"list":[-1,false,{"k\"ey":"v"},[]],"last":{}})");
}

TEST(JsonWriterTest, NumbersAreTheShortestTextThatReadsBackAndNullWhereJsonHasNone)
{
    // 1e+10 is shorter than 10000000000, and 1e-45 is not the exact value but reads back as the
    // smallest float.
    const struct {
        float Value;
        const char* Json;
    } cases[] = {{0.0f, "0"},         {-0.0f, "-0"},           {8.0f, "8"},
                 {0.1f, "0.1"},       {80.5f, "80.5"},         {-123.456f, "-123.456"},
                 {16777216.0f, "16777216"}, {1e10f, "1e+10"}, {std::numeric_limits<float>::denorm_min(), "1e-45"},
                 {std::numeric_limits<float>::infinity(), "null"}, {std::nanf(""), "null"}};
    for (const auto& c : cases)
        EXPECT_EQ(JsonWriter().Number(c.Value).Text(), c.Json) << c.Value;
}
}
