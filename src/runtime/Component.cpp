/*
 * Keeps each component in step with its owner: construction joins the owner's list, destruction
 * leaves it, and naming updates the owner's published field through BindOwnerField.
 */
#include "runtime/Component.h"

#include "runtime/Exception.h"

#include <algorithm>

const TClassInfo TObject::ClassInfoData{.Name = "TObject"};
const TClassInfo TComponent::ClassInfoData = ClassInfoFor<TComponent>();

TComponent::TComponent(TComponent* Owner) : FOwner(Owner)
{
    if (FOwner)
        FOwner->FComponents.push_back(this);
}

void TComponent::DestroyComponents()
{
    // The child's destructor erases it from FComponents, which is what ends this loop.
    while (!FComponents.empty())
        delete FComponents.front();
}

TComponent::~TComponent()
{
    FDestroying = true;
    while (!FComponents.empty()) {
        TComponent* first = FComponents.front();
        // Without the link, the child's destructor leaves this list alone and binds no field of an
        // owner whose derived parts are already destroyed.
        first->FOwner = nullptr;
        FComponents.erase(FComponents.begin());
        delete first;
    }
    if (FOwner) {
        if (!FName.empty())
            FOwner->BindOwnerField(FName, nullptr);
        std::erase(FOwner->FComponents, this);
    }
}

TComponent* TComponent::FindComponent(std::string_view name) const noexcept
{
    if (name.empty())
        return nullptr;
    for (TComponent* component : FComponents)
        if (SameText(component->FName, name))
            return component;
    return nullptr;
}

void TComponent::SetName(std::string name)
{
    if (name == FName)
        return;
    const TComponent* holder = FOwner ? FOwner->FindComponent(name) : nullptr;
    if (holder && holder != this)
        throw EArgumentException("A component named " + name + " already exists");
    // Clearing comes before setting, because a change of case only, "edit1" to "Edit1", hits the
    // same field twice.
    if (FOwner && !FName.empty())
        FOwner->BindOwnerField(FName, nullptr);
    FName = std::move(name);
    if (FOwner && !FName.empty())
        FOwner->BindOwnerField(FName, this);
}

void TComponent::BindOwnerField(std::string_view name, TComponent* value)
{
    const PublishedField* field = ClassInfo().FindField(name);
    if (!field)
        return;
    // Assign casts unchecked, so the class is tested here; null just clears the field.
    if (value && !value->InheritsFrom(*field->FieldClass))
        throw EReadError(std::string(kInvalidPropertyValue));
    field->Assign(*this, value);
}
