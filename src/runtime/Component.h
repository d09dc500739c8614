#pragma once

#include "runtime/Object.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// A named object that may own other components and frees them when it is destroyed.
class TComponent : public TObject {
    DECLARE_CLASS_INFO(TComponent, TObject)

    explicit TComponent(TComponent* Owner);
    // Frees the owned components, the earliest inserted first.
    ~TComponent() override;

    TComponent* Owner() const noexcept { return FOwner; }
    std::span<TComponent* const> Components() const noexcept { return FComponents; }
    TComponent* FindComponent(std::string_view name) const noexcept;
    // Frees the owned components now, the earliest inserted first; each leaves its owner as its
    // own destruction does (the owner's field of its name no longer refers to it).
    void DestroyComponents();

    const std::string& Name() const noexcept { return FName; }
    // Renames the component; the owner's published field of the new name then refers to it,
    // and the field of the old name no longer does.
    void SetName(std::string name);

    bool IsLoading() const noexcept { return FLoading; }
    bool IsDestroying() const noexcept { return FDestroying; }
    // A stored description is being read into this component.
    void BeginLoading() noexcept { FLoading = true; }
    // Called once the stored description has been read completely; ends the loading state.
    virtual void Loaded() { FLoading = false; }

protected:
    // Marks the start of destruction; derived destructors call it before tearing down their own state.
    void BeginDestroying() noexcept { FDestroying = true; }

private:
    void BindOwnerField(std::string_view name, TComponent* value);

    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FComponents;
    std::string FName;
    bool FLoading = false;
    bool FDestroying = false;
};
