#pragma once

#include "ui/Control.h"

#include <string>
#include <vector>

// A list of strings of which the user selects one; OnChange fires for the user's selection.
class TListBox : public TControl {
    DECLARE_CLASS_INFO(TListBox, TControl)

    explicit TListBox(TComponent* Owner);

    const std::vector<std::string>& Items() const noexcept { return FItems; }
    // The selection stays on its index while the new items have one there, and is cleared otherwise.
    void SetItems(std::vector<std::string> items);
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

    std::vector<std::string> FItems;
    int FItemIndex = -1;
};
