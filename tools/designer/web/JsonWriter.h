#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Writes one JSON text, placing the commas itself. Strings are taken as UTF-8: what is not UTF-8
// (a stray or truncated sequence, an encoded surrogate, an overlong form) becomes U+FFFD, so the
// text is always valid JSON that the page decodes without loss of the valid characters.
class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    // The name of the object's next member.
    JsonWriter& Key(std::string_view name);
    JsonWriter& String(std::string_view utf8);
    JsonWriter& Integer(std::int64_t value);
    // The shortest text that reads back as the same float; null where JSON has no number for it.
    JsonWriter& Number(float value);
    JsonWriter& Boolean(bool value);

    const std::string& Text() const noexcept { return FText; }

private:
    void BeforeValue();
    void Open(char bracket);
    void Close(char bracket);

    std::string FText;
    // For each open object or array: whether it has a member yet.
    std::vector<bool> FFilled;
    bool FAfterKey = false;
};

// A JSON string (quotes included) of the UTF-8 text, as JsonWriter::String writes it.
std::string JsonString(std::string_view utf8);
