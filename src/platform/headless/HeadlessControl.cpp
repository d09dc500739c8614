/*
 * Simulates one native control: the library's setters and the simulated user's actions work on the
 * same stored state, and the user actions return whether it changed. A control adds itself to its
 * window when constructed and removes itself when destroyed, so the window must outlive it. The
 * chain of containers decides its position in the window and whether it can be used.
 */
#include "platform/headless/HeadlessControl.h"

#include "platform/headless/HeadlessWindow.h"
#include "ui/platform/Mnemonic.h"

#include <algorithm>
#include <cctype>

HeadlessControl::HeadlessControl(HeadlessWindow& window, NativeControlKind kind, HeadlessControl* container)
    : window_(window), kind_(kind), container_(container)
{
    window_.AddControl(*this);
}

HeadlessControl::~HeadlessControl()
{
    // Both directions of the label link are cut, so no other control keeps a pointer to this one.
    SetLabelFor(nullptr);
    if (labelledBy_)
        labelledBy_->labelFor_ = nullptr;
    window_.RemoveControl(*this);
}

void HeadlessControl::SetBounds(const TRectF& bounds)
{
    // The hook runs before the store, so the old bounds stay if it throws.
    if (onMove_)
        onMove_(bounds);
    bounds_ = bounds;
}

TRectF HeadlessControl::WindowBounds() const noexcept
{
    // A control at Left 5 in a panel at Left 10 gets Left 15; nested panels add up the same way.
    TRectF bounds = bounds_;
    for (const HeadlessControl* c = container_; c; c = c->container_) {
        bounds.Left += c->bounds_.Left;
        bounds.Top += c->bounds_.Top;
    }
    return bounds;
}

void HeadlessControl::SetFocus()
{
    if (TakesFocus())
        window_.SetFocusedControl(*this);
}


bool HeadlessControl::Focused() const
{
    return window_.FocusedControl() == this;
}

bool HeadlessControl::TakesFocus() const noexcept
{
    return kind_ != NativeControlKind::Label && kind_ != NativeControlKind::Panel && Usable();
}

bool HeadlessControl::Usable() const noexcept
{
    for (const HeadlessControl* c = this; c; c = c->container_)
        if (!c->visible_ || !c->enabled_)
            return false;
    return true;
}

void HeadlessControl::SetItems(std::span<const std::string> items)
{
    items_.assign(items.begin(), items.end());
    itemIndex_ = -1;
    ++wholeListsSent_;
}

void HeadlessControl::InsertItem(std::span<const std::string> items, int index)
{
    // The library passes its whole list with the new item already at index, so one string is
    // copied.
    items_.insert(items_.begin() + index, items[static_cast<std::size_t>(index)]);
}

void HeadlessControl::DeleteItem(std::span<const std::string>, int index)
{
    items_.erase(items_.begin() + index);
}

void HeadlessControl::SetItemIndex(int index)
{
    itemIndex_ = index >= 0 && static_cast<std::size_t>(index) < items_.size() ? index : -1;
}

void HeadlessControl::SetLabelFor(NativeControl* target)
{
    if (labelFor_)
        labelFor_->labelledBy_ = nullptr;
    labelFor_ = static_cast<HeadlessControl*>(target);
    if (labelFor_)
        labelFor_->labelledBy_ = this;
}

std::string HeadlessControl::AccessibleName() const
{
    return labelledBy_ ? Mnemonic::PlainText(labelledBy_->text_) : std::string();
}

bool HeadlessControl::Type(std::string_view utf8)
{
    if (kind_ == NativeControlKind::Edit || kind_ == NativeControlKind::Memo) {
        text_ += utf8;
        return !utf8.empty();
    }
    if (kind_ != NativeControlKind::ListBox || utf8.empty() || items_.empty())
        return false;
    const auto typed = static_cast<unsigned char>(utf8.front());
    const std::size_t count = items_.size();
    for (std::size_t step = 1; step <= count; ++step) {
        // The search starts after the selection and wraps: with item 1 of 3 selected it tries 2,
        // 0, 1. With no selection, -1, it starts at 0.
        const std::size_t at = (static_cast<std::size_t>(itemIndex_ + 1) + step - 1) % count;
        const std::string& item = items_[at];
        if (!item.empty() && std::tolower(static_cast<unsigned char>(item.front())) == std::tolower(typed))
            return Select(static_cast<int>(at));
    }
    return false;
}

bool HeadlessControl::Toggle()
{
    if (kind_ != NativeControlKind::CheckBox)
        return false;
    checked_ = !checked_;
    return true;
}

bool HeadlessControl::Select(int index)
{
    if (kind_ != NativeControlKind::ListBox || items_.empty())
        return false;
    const int clamped = std::clamp(index, 0, static_cast<int>(items_.size()) - 1);
    // Choosing the selected item again is no change, so nothing is reported.
    if (clamped == itemIndex_)
        return false;
    itemIndex_ = clamped;
    return true;
}
