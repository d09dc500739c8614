/*
 * Builds the bytes of a test stream from a mixed list of numbers and texts, joined in order with
 * no length or terminator added.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

// Writes test streams readably: numbers are single bytes, strings are their characters.
class ByteBuilder {
public:
    struct Part {
        // Keeps the low eight bits: 255 stays 255, 256 becomes 0.
        Part(int byte) : Byte(static_cast<std::uint8_t>(byte)) {}
        // Ends at the first zero character, so a zero byte must be given as a number.
        Part(const char* text) : Text(text), IsText(true) {}
        std::uint8_t Byte = 0;
        std::string_view Text;
        bool IsText = false;
    };

    static std::vector<std::uint8_t> Of(std::initializer_list<Part> parts)
    {
        std::vector<std::uint8_t> bytes;
        for (const Part& part : parts) {
            if (part.IsText)
                bytes.insert(bytes.end(), part.Text.begin(), part.Text.end());
            else
                bytes.push_back(part.Byte);
        }
        return bytes;
    }
};
