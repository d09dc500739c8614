#pragma once

#include "ui/Control.h"

#include <string>
#include <vector>

// A list of strings of which the user selects one; OnChange fires for the user's selection, never
// for the program's changes to the items or the selection.
class TListBox : public TControl {
    DECLARE_CLASS_INFO(TListBox, TControl)

    explicit TListBox(TComponent* Owner);

    const std::vector<std::string>& Items() const noexcept { return FItems; }
    // The selection stays on its index while the new items have one there, and is cleared otherwise.
    void SetItems(std::vector<std::string> items);

    // One item at a time; the selection stays on the item it was on, and is cleared when that item
    // goes. An index that names no item (no place, for Insert) raises EListError.
    int Count() const noexcept { return static_cast<int>(FItems.size()); }
    const std::string& Item(int index) const;
    // Appends and returns the new item's index.
    int Add(std::string item);
    // Inserts before index; Count() appends.
    void Insert(int index, std::string item);
    void Delete(int index);
    void Clear();
    // The selected item's index; -1 when none is.
    int ItemIndex() const noexcept { return FItemIndex; }
    // An index outside the items selects none. Fires nothing: OnChange is the user's.
    void SetItemIndex(int index);
    // The selected item; empty when none is.
    std::string SelectedItem() const;

    void Loaded() override;

protected:
    NativeControlKind PeerKind() const noexcept override { return NativeControlKind::ListBox; }
    TPointF PlatformDefaultSize() const noexcept override { return {120, 96}; }
    void PeerCreated() override;
    void ReadPeerState() override;

private:
    int InRange(int index) const noexcept;
    void CheckIndex(int index, int count) const;

    std::vector<std::string> FItems;
    int FItemIndex = -1;
};
