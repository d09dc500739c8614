#pragma once

#include "runtime/Component.h"
#include "runtime/Exception.h"
#include "streaming/ObjectRecord.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct PropertyEntry;

// Makes `parent` the visual parent of the freshly created `child` (the ui layer's business).
using SetParentHook = std::function<void(TComponent& child, TComponent& parent)>;

// Reads a stored component description into an existing root component:
//  - the root record's class name is not compared; its component name becomes root's name;
//  - properties go through the PropertyTable of the target's class, in stored order; an unknown
//    property is an EReadError naming it; a value its entry's rule does not admit is an EReadError
//    "Invalid property value" after the property's name and place; an entry without setters checks
//    and discards the value;
//  - an event property's identifier binds the root's published method of that name
//    (unknown: EReadError "Invalid property value"), nil clears the event;
//  - each child's class is looked up among the root class's published-field classes, then in the
//    class registry (neither: EClassNotFound "Class %s not found"); it is created with root as
//    owner, handed to `setParent` with the object that holds its record, named (which binds root's
//    published field of that name), then its properties and its own children follow; a record
//    flagged ffInherited updates root's existing component of that name instead;
//  - every component read is in the loading state until the end, when Loaded() runs on root and
//    then on each child in read order.
// On any failure, the components created so far are freed (which unbinds their fields), root
// gets its former name back and the exception propagates; root itself is left in the loading
// state with whatever properties it already took, so callers discard it.
// The error for a stored reference, once the description is read, that names no component of the
// kind the property takes: "<property> of <holder> names <name>, which is no <what>".
EReadError UnresolvedReference(std::string_view property, std::string_view holder, std::string_view name,
                               std::string_view what);

class ComponentReader {
public:
    static void Read(std::span<const std::uint8_t> bytes, TComponent& root, const SetParentHook& setParent = {});
    static void Read(const ObjectRecord& tree, TComponent& root, const SetParentHook& setParent = {});

private:
    ComponentReader(TComponent& root, const SetParentHook& setParent) : FRoot(root), FSetParent(setParent) {}

    void ReadTree(const ObjectRecord& tree);
    void ApplyProperties(TComponent& target, const ObjectRecord& record);
    void ApplyProperty(TComponent& target, const PropertyEntry& entry, const PropertyRecord& property);
    void ReadChildren(TComponent& parent, const ObjectRecord& record);
    TComponent& ChildFor(const ObjectRecord& record, TComponent& parent);
    TComponent& CreateChild(const ObjectRecord& record);
    void FreeCreated() noexcept;

    TComponent& FRoot;
    const SetParentHook& FSetParent;
    std::vector<TComponent*> FCreated;
    std::vector<TComponent*> FRead;
};
