#include "ui/ListBox.h"

#include "runtime/Exception.h"
#include "ui/ControlEvents.h"

#include <limits>
#include <string>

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
    FItemIndex = IsLoading() ? index : InRange(index);
    if (Peer())
        Peer()->SetItemIndex(InRange(FItemIndex));
}

const std::string& TListBox::Item(int index) const
{
    CheckIndex(index, Count());
    return FItems[static_cast<std::size_t>(index)];
}

int TListBox::Add(std::string item)
{
    const int index = Count();
    Insert(index, std::move(item));
    return index;
}

void TListBox::Insert(int index, std::string item)
{
    CheckIndex(index, Count() + 1);
    FItems.insert(FItems.begin() + index, std::move(item));
    if (FItemIndex >= index)
        ++FItemIndex;
    if (Peer()) {
        Peer()->InsertItem(FItems, index);
        Peer()->SetItemIndex(InRange(FItemIndex));
    }
}

void TListBox::Delete(int index)
{
    CheckIndex(index, Count());
    FItems.erase(FItems.begin() + index);
    if (FItemIndex == index)
        FItemIndex = -1;
    else if (FItemIndex > index)
        --FItemIndex;
    if (Peer()) {
        Peer()->DeleteItem(FItems, index);
        Peer()->SetItemIndex(InRange(FItemIndex));
    }
}

void TListBox::Clear()
{
    SetItems({});
}

void TListBox::CheckIndex(int index, int count) const
{
    if (index < 0 || index >= count)
        throw EListError((Name().empty() ? std::string(ClassName()) : Name()) + " has no item " + std::to_string(index) + ": it has " + std::to_string(Count()) +
                         (Count() == 1 ? " item" : " items"));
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
    return index >= 0 && static_cast<std::size_t>(index) < FItems.size() ? index : -1;
}

void TListBox::PeerCreated()
{
    Peer()->SetItems(FItems);
    Peer()->SetItemIndex(InRange(FItemIndex));
}

void TListBox::ReadPeerState()
{
    FItemIndex = InRange(Peer()->ItemIndex());
}
