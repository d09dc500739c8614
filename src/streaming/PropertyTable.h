#pragma once

#include "runtime/ClassInfo.h"
#include "streaming/StreamValue.h"

#include <span>
#include <string_view>

// One stored property a class accepts. A value entry converts the stored value with the
// StreamValue::As* helpers; an event entry receives the handler bound to the root's published
// method named by the stored identifier (or an empty handler for nil). Write tables as, e.g.:
//   {"Position.X", [](TObject& o, const StreamValue& v) { static_cast<TControl&>(o).Position.X = v.AsFloat(); }}
//   {.Name = "OnCreate", .SetEvent = [](TObject& o, TNotifyEvent e) { static_cast<TForm&>(o).OnCreate = e; }}
struct PropertyEntry {
    std::string_view Name;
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
