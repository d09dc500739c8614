/*
 * Applies a parsed record tree to a live component tree, depth first. Read wraps one reader run in
 * a rollback: ReadTree puts root in the loading state, then for each child record ChildFor finds
 * or creates the component, ApplyProperties sets its values and ReadChildren goes down a level.
 * FCreated lists what a failure must delete, FRead what gets Loaded() at the end; root and
 * inherited components are in FRead alone.
 */
#include "streaming/ComponentReader.h"

#include "runtime/Exception.h"
#include "streaming/ObjectStreamReader.h"
#include "streaming/PropertyTable.h"

EReadError UnresolvedReference(std::string_view property, std::string_view holder, std::string_view name,
                               std::string_view what)
{
    std::string text;
    // Wrapping the literals as string_view gives the braced list a single element type, which the
    // loop needs.
    for (std::string_view part : {property, std::string_view(" of "), holder, std::string_view(" names "), name,
                                  std::string_view(", which is no "), what})
        text += part;
    return EReadError(std::move(text));
}

void ComponentReader::Read(std::span<const std::uint8_t> bytes, TComponent& root, const SetParentHook& setParent)
{
    // The bytes are parsed completely before root is touched, so a malformed stream leaves it as
    // it was.
    Read(ObjectStreamReader::Read(bytes), root, setParent);
}

void ComponentReader::Read(const ObjectRecord& tree, TComponent& root, const SetParentHook& setParent)
{
    ComponentReader reader(root, setParent);
    // Copied now, since ReadTree overwrites the name early on.
    const std::string formerName = root.Name();
    try {
        reader.ReadTree(tree);
    } catch (...) {
        reader.FreeCreated();
        root.SetName(formerName);
        throw;
    }
}

void ComponentReader::ReadTree(const ObjectRecord& tree)
{
    FRoot.BeginLoading();
    FRead.push_back(&FRoot);
    FRoot.SetName(tree.Name);
    ApplyProperties(FRoot, tree);
    ReadChildren(FRoot, tree);
    // Runs once the whole tree is in place; an exception from Loaded() still reaches the rollback
    // in Read.
    for (TComponent* component : FRead)
        component->Loaded();
}

void ComponentReader::ReadChildren(TComponent& parent, const ObjectRecord& record)
{
    for (const ObjectRecord& childRecord : record.Children) {
        TComponent& child = ChildFor(childRecord, parent);
        ApplyProperties(child, childRecord);
        ReadChildren(child, childRecord);
    }
}

TComponent& ComponentReader::ChildFor(const ObjectRecord& record, TComponent& parent)
{
    // An inherited component stays out of FCreated, so a failure does not delete it, and neither
    // its parent nor its name is set again.
    if (record.FilerFlags && (*record.FilerFlags & ffInherited)) {
        TComponent* existing = FRoot.FindComponent(record.Name);
        if (!existing)
            throw EReadError("Error reading " + record.Name + " (byte " + std::to_string(record.Offset) +
                             "): an inherited component that does not exist");
        existing->BeginLoading();
        FRead.push_back(existing);
        return *existing;
    }
    TComponent& child = CreateChild(record);
    if (FSetParent)
        FSetParent(child, parent);
    child.SetName(record.Name);
    return child;
}

TComponent& ComponentReader::CreateChild(const ObjectRecord& record)
{
    const TClassInfo* info = FRoot.ClassInfo().FindFieldClass(record.ClassName);
    if (!info)
        info = FindClass(record.ClassName);
    if (!info)
        throw EClassNotFound(FormatMessage(kClassNotFoundFormat, record.ClassName));
    if (!info->Create)
        throw EReadError("Class " + record.ClassName + " cannot be created by name");
    TComponent* child = info->Create(&FRoot);
    // Listed at once, so that a failure over its parent, name or properties still finds it in
    // FreeCreated.
    FCreated.push_back(child);
    FRead.push_back(child);
    child->BeginLoading();
    return *child;
}

void ComponentReader::ApplyProperties(TComponent& target, const ObjectRecord& record)
{
    for (const PropertyRecord& property : record.Properties) {
        const PropertyEntry* entry = FindProperty(target.ClassInfo(), property.Name);
        // A lambda, so the text is built only when something is refused.
        const auto place = [&] {
            return "Error reading " + record.Name + "." + property.Name + " (byte " + std::to_string(property.Offset) +
                   "): ";
        };
        if (!entry)
            throw EReadError(place() + "property " + property.Name + " does not exist in " +
                             std::string(target.ClassName()));
        // Events skip the Accepts rule; ApplyProperty checks their value when it looks up the
        // method.
        if (!entry->IsEvent() && !entry->Accepts.Admits(property.Value))
            throw EReadError(place() + std::string(kInvalidPropertyValue));
        ApplyProperty(target, *entry, property);
    }
}

void ComponentReader::ApplyProperty(TComponent& target, const PropertyEntry& entry, const PropertyRecord& property)
{
    const StreamValue& value = property.Value;
    if (entry.IsEvent()) {
        if (value.Kind() == TValueType::vaNil) {
            entry.SetEvent(target, {});
            return;
        }
        // A value other than an identifier leaves method null and is refused like an unknown name.
        const PublishedMethod* method =
            value.Kind() == TValueType::vaIdent ? FRoot.ClassInfo().FindMethod(value.AsIdent()) : nullptr;
        if (!method)
            throw EReadError(std::string(kInvalidPropertyValue));
        // Handlers are bound to root, whichever component the event belongs to.
        entry.SetEvent(target, method->Bind(FRoot));
    } else {
        if (entry.SetValue)
            entry.SetValue(target, value);
    }
}

void ComponentReader::FreeCreated() noexcept
{
    // Children are created after the object that holds them, so going backwards deletes them
    // first.
    for (auto component = FCreated.rbegin(); component != FCreated.rend(); ++component)
        delete *component;
    FCreated.clear();
}
