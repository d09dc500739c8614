#pragma once

#include "streaming/StreamValue.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The filer flags an object record may start with (in the low four bits of a byte whose upper
// four bits are all set).
enum FilerFlag : std::uint8_t {
    ffInherited = 1,
    ffChildPos = 2,
    ffInline = 4,
};

// One object of a component stream: class, component name, properties in stored order, children.
struct ObjectRecord {
    // Present when the record starts with a flags byte; only its low four bits.
    std::optional<std::uint8_t> FilerFlags = {};
    // The child's position index, present exactly when FilerFlags holds ffChildPos.
    std::optional<StreamValue> ChildPosition = {};
    std::string ClassName = {};
    std::string Name = {};
    std::vector<PropertyRecord> Properties = {};
    std::vector<ObjectRecord> Children = {};
    // Where the record starts in the bytes it was read from; 0 when built otherwise.
    std::size_t Offset = 0;
    // Where its class name and its component name stand in the text it was parsed from.
    TextPlace Place = {};
    TextPlace NamePlace = {};

    bool operator==(const ObjectRecord& other) const
    {
        return FilerFlags == other.FilerFlags && ChildPosition == other.ChildPosition &&
               ClassName == other.ClassName && Name == other.Name && Properties == other.Properties &&
               Children == other.Children;
    }
};
