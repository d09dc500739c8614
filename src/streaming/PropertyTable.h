#pragma once

#include "runtime/ClassInfo.h"
#include "streaming/StreamValue.h"

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

// The form a text property's string takes beyond its kind: what it takes in words ("a filter: ..."),
// and what is wrong with a string of a string kind ("a text whose filter 2 has no patterns"), empty
// when nothing is.
struct TextShape {
    std::string_view Words;
    std::string (*Problem)(const StreamValue& text);
};

// What a property takes as its stored value. The reader checks each value against its property's
// rule before the setter runs, and formc checks text descriptions against the same rules, so a
// description that compiles is one the program reads.
struct ValueRule {
    enum class Kind : std::uint8_t {
        Any, Integer, Number, Single, Boolean, Text, Set, Identifier, TextList, Enumeration,
        // A string that names a key with its modifiers ("Ctrl+O"); the setter reads the text, and
        // formc checks it with the same reader.
        ShortCut
    };

    Kind Takes = Kind::Any;
    // Text: the string's own form beyond its kind, or none. Beside the kind, where it takes no room
    // of its own in a 32-bit program.
    const TextShape* Shape = nullptr;
    // Integer: the inclusive range; Single: the least value, when above the default.
    std::int64_t Minimum = std::numeric_limits<std::int64_t>::min();
    std::int64_t Maximum = std::numeric_limits<std::int64_t>::max();
    // Set, Enumeration: the names allowed, compared without regard to case; empty allows any name.
    // Identifier: the class, first name alone, that the named component is or derives from; empty
    // for a control that takes the focus.
    std::span<const std::string_view> Elements = {};

    // An integer kind within the range.
    static constexpr ValueRule Integer(std::int64_t minimum = std::numeric_limits<std::int64_t>::min(),
                                       std::int64_t maximum = std::numeric_limits<std::int64_t>::max())
    {
        return {.Takes = Kind::Integer, .Minimum = minimum, .Maximum = maximum};
    }
    // Any integer or floating kind, currency included.
    static constexpr ValueRule Number() { return {.Takes = Kind::Number}; }
    // An integer or floating kind whose value is finite and fits a single-precision float.
    static constexpr ValueRule Single() { return {.Takes = Kind::Single}; }
    // The same, not below minimum.
    static constexpr ValueRule Single(std::int64_t minimum) { return {.Takes = Kind::Single, .Minimum = minimum}; }
    static constexpr ValueRule Boolean() { return {.Takes = Kind::Boolean}; }
    // Any string kind.
    static constexpr ValueRule Text() { return {.Takes = Kind::Text}; }
    // A string of the shape's form.
    static constexpr ValueRule ShapedText(const TextShape& shape) { return {.Takes = Kind::Text, .Shape = &shape}; }
    static constexpr ValueRule Set(std::span<const std::string_view> elements = {})
    {
        return {.Takes = Kind::Set, .Elements = elements};
    }
    // An identifier: the name of another component of the description.
    static constexpr ValueRule Identifier() { return {.Takes = Kind::Identifier}; }
    // The name of another component of the description, of the class named in classNames[0] or of one
    // derived from it.
    static constexpr ValueRule ComponentOf(std::span<const std::string_view> classNames)
    {
        return {.Takes = Kind::Identifier, .Elements = classNames};
    }
    static constexpr ValueRule ShortCut() { return {.Takes = Kind::ShortCut}; }
    // An identifier that names one of the enumeration's values.
    static constexpr ValueRule Enumeration(std::span<const std::string_view> values)
    {
        return {.Takes = Kind::Enumeration, .Elements = values};
    }
    // A list whose values are all of string kinds.
    static constexpr ValueRule TextList() { return {.Takes = Kind::TextList}; }

    bool Admits(const StreamValue& value) const;
    // Whether values of the kind can be admitted at all; the range and the elements come on top.
    bool AdmitsKind(TValueType kind) const noexcept;
    // For a set, the first element the rule does not allow; null when it allows them all. For an
    // enumeration, the value itself when the rule does not allow it.
    const std::string* UnknownElement(const StreamValue& value) const;
    // For an enumeration, the index of the value among the names; -1 for one it does not name.
    int IndexOf(const StreamValue& value) const;
    // For a text list, the first value that is not a string; null when they all are.
    const StreamValue* NonTextElement(const StreamValue& value) const;
};

// One stored property a class accepts. A value entry states its rule and converts the admitted
// value with the StreamValue::As* helpers; an event entry receives the handler bound to the root's
// published method named by the stored identifier (or an empty handler for nil). An entry with
// neither setter checks its value and drops it. Write tables as, e.g.:
//   {"Position.X", ValueRule::Single(), [](TObject& o, const StreamValue& v) { ... = v.AsFloat(); }}
//   {.Name = "OnCreate", .SetEvent = [](TObject& o, TNotifyEvent e) { static_cast<TForm&>(o).OnCreate = e; }}
struct PropertyEntry {
    std::string_view Name;
    ValueRule Accepts = {};
    void (*SetValue)(TObject& target, const StreamValue& value) = nullptr;
    void (*SetEvent)(TObject& target, TNotifyEvent handler) = nullptr;

    bool IsEvent() const noexcept { return SetEvent != nullptr; }
};

// A class's own stored properties; TClassInfo::Properties points at it. Names compare without
// regard to case.
struct PropertyTable {
    std::span<const PropertyEntry> Entries;

    const PropertyEntry* Find(std::string_view name) const noexcept;
};

// Looks the property up in the class's table, then in its ancestors' tables.
const PropertyEntry* FindProperty(const TClassInfo& info, std::string_view name) noexcept;
