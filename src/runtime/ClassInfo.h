#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

class TObject;
class TComponent;
struct TClassInfo;
// A class's table of stored properties; defined and read by the streaming layer.
struct PropertyTable;

// An event bound to a method of a live object.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// A published field: a named pointer to a component that a stored description fills by name.
struct PublishedField {
    std::string_view Name = {};
    const TClassInfo* FieldClass;
    void (*Assign)(TObject& instance, TComponent* value);
};

// A published method: a handler that a stored description binds to an event by name.
struct PublishedMethod {
    std::string_view Name = {};
    TNotifyEvent (*Bind)(TObject& instance);
};

// What the program knows of a class at run time. One static, constant instance per class.
struct TClassInfo {
    std::string_view Name = {};
    const TClassInfo* Parent = nullptr;
    // Creates an instance with the given owner; null for classes that are never created by name.
    TComponent* (*Create)(TComponent* Owner) = nullptr;
    std::span<const PublishedField> Fields = {};
    std::span<const PublishedMethod> Methods = {};
    const PropertyTable* Properties = nullptr;
    // Instances hold the components a stored description places inside them; a derived class
    // inherits this. The reader's placing of children and formc's check both read it.
    bool HoldsChildren = false;

    bool InheritsFrom(const TClassInfo& ancestor) const noexcept;
    // Lookups walk from this class up to its ancestors; names compare without regard to case.
    const PublishedField* FindField(std::string_view name) const noexcept;
    const PublishedMethod* FindMethod(std::string_view name) const noexcept;
    // The classes of the published fields, first occurrence first, this class's own before its ancestors'.
    std::vector<const TClassInfo*> FieldClasses() const;
    const TClassInfo* FindFieldClass(std::string_view name) const noexcept;
    // HoldsChildren of this class or an ancestor.
    bool CanHoldChildren() const noexcept;
};

bool SameText(std::string_view a, std::string_view b) noexcept;

// The registry of classes that a stored description may create by name.
void RegisterClass(const TClassInfo& info);
const TClassInfo* FindClass(std::string_view name) noexcept;
