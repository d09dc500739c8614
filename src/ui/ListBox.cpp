/*
 * Keeps a list box's items and selected index, and passes changes on to the native peer while
 * there is one. PeerCreated fills a new peer from the fields, and ReadPeerState takes the
 * selection back from it. InRange turns an index that names no item into -1.
 */
#include "ui/ListBox.h"

#include "ui/ControlEvents.h"

#include <limits>

namespace {
std::vector<std::string> StoredItems(const StreamValue& value)
{
    std::vector<std::string> items;
    for (const StreamValue& item : value.ListPayload())
        items.push_back(item.AsString());
    return items;
}

const PropertyEntry kListBoxProperties[] = {
    {"Items", ValueRule::TextList(),
     [](TObject& o, const StreamValue& v) { static_cast<TListBox&>(o).SetItems(StoredItems(v)); }},
    {"ItemIndex", ValueRule::Integer(-1, std::numeric_limits<std::int32_t>::max()),
     [](TObject& o, const StreamValue& v) { static_cast<TListBox&>(o).SetItemIndex(static_cast<int>(v.AsInteger())); }},
    kOnChangeProperty,
};
const PropertyTable kListBoxPropertyTable{kListBoxProperties};
}

const TClassInfo TListBox::ClassInfoData = ClassInfoFor<TListBox>(
    {.Create = [](TComponent* Owner) -> TComponent* { return new TListBox(Owner); },
     .Properties = &kListBoxPropertyTable});

TListBox::TListBox(TComponent* Owner) : TControl(Owner)
{
    ApplyPlatformDefaultSize();
}

void TListBox::SetItems(std::vector<std::string> items)
{
    FItems = std::move(items);
    // A stored index may come before the items; Loaded settles it.
    if (!IsLoading())
        FItemIndex = InRange(FItemIndex);
    if (Peer()) {
        Peer()->SetItems(FItems);
        Peer()->SetItemIndex(FItemIndex);
    }
}

void TListBox::SetItemIndex(int index)
{
    // While loading, an index of 2 set before the items is kept as 2 and the peer gets -1. Set
    // again once loading is over, it stays 2 with three items and becomes -1 with two.
    FItemIndex = IsLoading() ? index : InRange(index);
    if (Peer())
        Peer()->SetItemIndex(InRange(FItemIndex));
}

std::string TListBox::SelectedItem() const
{
    return FItemIndex < 0 ? std::string() : FItems[static_cast<std::size_t>(FItemIndex)];
}

void TListBox::Loaded()
{
    TControl::Loaded();
    SetItemIndex(FItemIndex);
}

int TListBox::InRange(int index) const noexcept
{
    // The sign is tested before the cast, which would turn -1 into a huge number.
    return index >= 0 && static_cast<std::size_t>(index) < FItems.size() ? index : -1;
}

void TListBox::PeerCreated()
{
    // Items go first, so that the index has something to select.
    Peer()->SetItems(FItems);
    Peer()->SetItemIndex(InRange(FItemIndex));
}

void TListBox::ReadPeerState()
{
    FItemIndex = InRange(Peer()->ItemIndex());
}
