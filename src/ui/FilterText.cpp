/*
 * Turns the text of a dialog's filter into descriptions with patterns, or into a phrase saying
 * what is wrong with it. One reader does both jobs and stops at the first problem. Problem hands
 * out its phrase and Parse throws it, so the two agree on which texts are accepted.
 */
#include "ui/FilterText.h"

#include "runtime/Exception.h"

namespace {
// The parts are views into text and empty ones are kept: "a||b" gives "a", "" and "b". An empty
// text would give one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

struct ParsedText {
    std::vector<FileFilter> Filters;
    std::string Problem;
};

ParsedText Read(std::string_view text)
{
    ParsedText result;
    if (text.empty())
        return result;
    const std::vector<std::string_view> parts = Split(text, '|');
    // Descriptions sit at even indexes with their patterns after them, so index 2 is filter 2. A
    // trailing '|' starts one more filter, which is refused for having no description.
    for (std::size_t i = 0; i < parts.size(); i += 2) {
        const std::string number = "filter " + std::to_string(i / 2 + 1);
        const std::string_view description = parts[i];
        if (Trimmed(description).empty()) {
            result.Problem = "a text whose " + number + " has no description";
            return result;
        }
        const std::string named = number + " ('" + std::string(description) + "')";
        if (i + 1 == parts.size() || Trimmed(parts[i + 1]).empty()) {
            result.Problem = "a text whose " + named + " has no patterns";
            return result;
        }
        // The description keeps its outer spaces; only the patterns are trimmed.
        FileFilter filter{std::string(description), {}};
        for (std::string_view pattern : Split(parts[i + 1], ';')) {
            if (Trimmed(pattern).empty()) {
                result.Problem = "a text whose " + named + " has an empty pattern";
                return result;
            }
            filter.Patterns.emplace_back(Trimmed(pattern));
        }
        result.Filters.push_back(std::move(filter));
    }
    return result;
}
}

std::string FilterText::Problem(std::string_view text)
{
    return Read(text).Problem;
}

std::vector<FileFilter> FilterText::Parse(std::string_view text)
{
    ParsedText parsed = Read(text);
    if (!parsed.Problem.empty())
        throw EArgumentException("Filter takes " + std::string(Shape) + ", not " + parsed.Problem);
    return std::move(parsed.Filters);
}
