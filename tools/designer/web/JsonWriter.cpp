/*
 * Builds JSON text by appending to one string. Each value and key first goes through BeforeValue,
 * which decides on the comma from two pieces of state: a stack with one flag for each open
 * bracket, and a flag saying that a key has just been written. Strings are copied character by
 * character, with UTF-8 checked on the way.
 */
#include "JsonWriter.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {
constexpr std::string_view kReplacement = "\\ufffd";

// The length of the valid UTF-8 sequence at the start of text, 0 when it does not start with one.
std::size_t SequenceLength(std::string_view text)
{
    // Text must hold at least one byte, since the lead byte is read before any length test.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t minimum = 0;
    char32_t code = 0;
    if (lead < 0x80)
        return 1;
    // C0 and C1 could only start overlong forms and F5 upwards only codes above 10FFFF, so no
    // branch takes them.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        minimum = 0x80;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        minimum = 0x800;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        minimum = 0x10000;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC gives 2, then 82, then 20AC hexadecimal.
        code = (code << 6) | (byte(i) & 0x3Fu);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // The minimum catches overlong forms the lead byte lets through: E0 80 80 decodes to 0, below
    // 0x800.
    return code < minimum || surrogate || code > 0x10FFFF ? 0 : length;
}

void AppendString(std::string& out, std::string_view text)
{
    out += '"';
    while (!text.empty()) {
        const unsigned char c = static_cast<unsigned char>(text.front());
        // Stays 1 for a bad sequence, so only its first byte is replaced and reading resumes at
        // the next one.
        std::size_t taken = 1;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char escaped[7];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else if (const std::size_t length = SequenceLength(text)) {
                out.append(text.substr(0, length));
                taken = length;
            } else {
                out += kReplacement;
            }
        }
        text.remove_prefix(taken);
    }
    out += '"';
}
}

std::string JsonString(std::string_view utf8)
{
    std::string out;
    AppendString(out, utf8);
    return out;
}

void JsonWriter::BeforeValue()
{
    // A value after its key takes no comma, because the key has already placed it.
    if (std::exchange(FAfterKey, false))
        return;
    // In an array, the first value finds false and sets true; the second finds true and writes the
    // comma.
    if (!FFilled.empty() && std::exchange(FFilled.back(), true))
        FText += ',';
}

void JsonWriter::Open(char bracket)
{
    BeforeValue();
    FText += bracket;
    FFilled.push_back(false);
}

void JsonWriter::Close(char bracket)
{
    // Needs a matching Open before it, because pop_back on an empty vector is undefined.
    FFilled.pop_back();
    FText += bracket;
}

JsonWriter& JsonWriter::BeginObject()
{
    Open('{');
    return *this;
}

JsonWriter& JsonWriter::EndObject()
{
    Close('}');
    return *this;
}

JsonWriter& JsonWriter::BeginArray()
{
    Open('[');
    return *this;
}

JsonWriter& JsonWriter::EndArray()
{
    Close(']');
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name)
{
    BeforeValue();
    AppendString(FText, name);
    FText += ':';
    FAfterKey = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view utf8)
{
    BeforeValue();
    AppendString(FText, utf8);
    return *this;
}

JsonWriter& JsonWriter::Integer(std::int64_t value)
{
    BeforeValue();
    FText += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::Number(float value)
{
    BeforeValue();
    if (!std::isfinite(value)) {
        FText += "null";
        return *this;
    }
    // The fewest digits that read back as the same float; nine always do.
    char digits[32];
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(digits, sizeof digits, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(digits, nullptr) == value)
            break;
    }
    FText += digits;
    return *this;
}

JsonWriter& JsonWriter::Boolean(bool value)
{
    BeforeValue();
    FText += value ? "true" : "false";
    return *this;
}
