// A list box's items one at a time, in a unit of its own: a program that never calls these links
// none of them, on a linker that keeps every function of a unit it links.
#include "ui/ListBox.h"

#include "runtime/Exception.h"

#include <string>
#include <utility>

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
        throw EListError((Name().empty() ? std::string(ClassName()) : Name()) + " has no item " +
                         std::to_string(index) + ": it has " + std::to_string(Count()) +
                         (Count() == 1 ? " item" : " items"));
}
