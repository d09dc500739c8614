#include "ui/Form.h"

#include "runtime/Exception.h"
#include "runtime/ScopedValue.h"
#include "streaming/ComponentReader.h"
#include "streaming/PropertyTable.h"
#include "ui/AnchorLayout.h"
#include "ui/Application.h"
#include "ui/Control.h"

#include <algorithm>
#include <utility>

namespace {
Platform& ApplicationPlatform()
{
    if (!Application)
        throw EArgumentNilException("A form needs the application object, which does not exist");
    return Application->GetPlatform();
}
}

template <class Handler>
void TForm::HandleEvent(Handler&& handler)
{
    try {
        handler();
    } catch (const Exception&) {
        if (!Application)
            throw;
        Application->HandleException(this);
    }
}

namespace {
TForm& AsForm(TObject& target) noexcept
{
    return static_cast<TForm&>(target);
}

// Larger client areas than any screen holds are a corrupt description, not a window to make.
constexpr int kMaxClientExtent = 32767;
constexpr int kCoordinateLimit = 1 << 20;

int StoredInt(const StreamValue& v)
{
    return static_cast<int>(v.AsInteger());
}

constexpr ValueRule kCoordinate = ValueRule::Integer(-kCoordinateLimit, kCoordinateLimit);
constexpr ValueRule kClientExtent = ValueRule::Integer(0, kMaxClientExtent);

const PropertyEntry kFormProperties[] = {
    {"Left", kCoordinate, [](TObject& o, const StreamValue& v) { AsForm(o).SetLeft(StoredInt(v)); }},
    {"Top", kCoordinate, [](TObject& o, const StreamValue& v) { AsForm(o).SetTop(StoredInt(v)); }},
    {"Caption", ValueRule::Text(), [](TObject& o, const StreamValue& v) { AsForm(o).SetCaption(v.AsString()); }},
    {"ClientHeight", kClientExtent, [](TObject& o, const StreamValue& v) { AsForm(o).SetClientHeight(StoredInt(v)); }},
    {"ClientWidth", kClientExtent, [](TObject& o, const StreamValue& v) { AsForm(o).SetClientWidth(StoredInt(v)); }},
    // Stored for choosing among form families and for the designer; any value of the right kind is
    // kept, since none of them changes the running form.
    {"FormFactor.Width", ValueRule::Integer(),
     [](TObject& o, const StreamValue& v) { AsForm(o).FormFactor().Width = v.AsInteger(); }},
    {"FormFactor.Height", ValueRule::Integer(),
     [](TObject& o, const StreamValue& v) { AsForm(o).FormFactor().Height = v.AsInteger(); }},
    {"FormFactor.Devices", ValueRule::Set(),
     [](TObject& o, const StreamValue& v) { AsForm(o).FormFactor().Devices = v.AsSet(); }},
    {"DesignerMasterStyle", ValueRule::Integer(),
     [](TObject& o, const StreamValue& v) { AsForm(o).SetDesignerMasterStyle(v.AsInteger()); }},
    {.Name = "OnCreate", .SetEvent = [](TObject& o, TNotifyEvent e) { AsForm(o).OnCreate = std::move(e); }},
    {.Name = "OnResize", .SetEvent = [](TObject& o, TNotifyEvent e) { AsForm(o).OnResize = std::move(e); }},
};
const PropertyTable kFormPropertyTable{kFormProperties};
}

const TClassInfo TForm::ClassInfoData = ClassInfoFor<TForm>({.Properties = &kFormPropertyTable, .HoldsChildren = true});

TForm::TForm(TComponent* Owner) : TForm(Owner, 0)
{
    FDescriptionPending = true;
}

TForm::TForm(TComponent* Owner, int /*Dummy*/)
    : TComponent(Owner), FWindow(ApplicationPlatform().CreateFormWindow(*this))
{
    FSizes = CurrentSizes();
}

TForm::~TForm()
{
    BeginDestroying();
    if (Application)
        Application->FormDestroyed(*this);
    // The controls' peers live in the window, so the controls go first.
    while (!Components().empty())
        delete Components().front();
    while (!FChildren.empty())
        FChildren.back()->SetParent(nullptr);
}

void TForm::ReadStoredDescription()
{
    if (!std::exchange(FDescriptionPending, false))
        return;
    const auto description = ApplicationPlatform().FindDataResource(ClassName());
    if (!description)
        throw EResNotFound(FormatMessage(kResourceNotFoundFormat, ClassName()));
    ReadDescription(*description);
}

void TForm::ReadDescription(std::span<const std::uint8_t> bytes)
{
    ComponentReader::Read(bytes, *this, [](TComponent& child, TComponent& parent) {
        auto* control = dynamic_cast<TControl*>(&child);
        if (!control || !parent.ClassInfo().CanHoldChildren())
            throw EReadError(std::string(child.ClassName()) + " cannot be placed in " +
                             std::string(parent.ClassName()));
        // Only forms are marked as holding children.
        control->SetParent(&dynamic_cast<TForm&>(parent));
    });
}

void TForm::AfterConstruction()
{
    LayoutAtClientSize();
    if (OnCreate)
        OnCreate(this);
    if (OnResize)
        OnResize(this);
}

void TForm::SetCaption(std::string_view caption)
{
    FCaption = caption;
    FWindow->SetCaption(caption);
}

// The size asked for is recorded first: a hidden window may report it only when first shown, and
// a window that reports at once replaces it with what it made.
void TForm::SetClientWidth(int width)
{
    FSizes.Client.Width = std::max(width, 0);
    FWindow->SetClientSize(FSizes.Client.Width, FSizes.Client.Height);
}

void TForm::SetClientHeight(int height)
{
    FSizes.Client.Height = std::max(height, 0);
    FWindow->SetClientSize(FSizes.Client.Width, FSizes.Client.Height);
}

void TForm::Show()
{
    FWindow->Show();
    if (Application)
        Application->FormActivated(*this);
    if (std::exchange(FShownOnce, true))
        return;
    LayoutAtClientSize();
}

void TForm::Close()
{
    if (FClosing)
        return;
    const ScopedValue closing(FClosing, true);
    if (!CloseQuery())
        return;
    TCloseAction action = caHide;
    if (OnClose)
        OnClose(this, action);
    switch (action) {
    case caNone:
        return;
    case caMinimize:
        FWindow->Minimize();
        return;
    case caHide:
    case caFree:
        if (Application && Application->MainForm() == this)
            Application->Terminate();
        else if (action == caFree && Application)
            Application->Release(*this);
        else
            FWindow->Hide();
        return;
    }
}

bool TForm::CloseQuery()
{
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    return canClose;
}

TControl* TForm::ControlAt(float x, float y) const noexcept
{
    for (auto it = FChildren.rbegin(); it != FChildren.rend(); ++it)
        if ((*it)->BoundsRect().Contains({x, y}))
            return *it;
    return nullptr;
}

TControl* TForm::FocusedControl() const
{
    for (TControl* control : FChildren)
        if (control->Peer() && control->Peer()->Focused())
            return control;
    return nullptr;
}

void TForm::LayoutChildren(int width, int height)
{
    if (IsDestroying() || FChildren.empty() || FDisableAlign || width < 1 || height < 1)
        return;
    if (IsLoading())
        return;
    const ScopedValue disableAlign(FDisableAlign, true);
    // Last child first; no placement depends on another, so the children are not collected first.
    for (auto it = FChildren.rbegin(); it != FChildren.rend(); ++it)
        if (!(*it)->IsLoading())
            ApplyAnchors(**it, width, height);
}

void TForm::ApplyAnchors(TControl& control, int width, int height)
{
    control.SetBoundsByLayout(AnchorLayout::Place(control.Anchors(), control.AnchorRules(),
                                                  control.OriginalParentSize(), control.BoundsRect(),
                                                  {static_cast<float>(width), static_cast<float>(height)}),
                              Badge<TForm>());
}

void TForm::WindowResized(const WindowSizes& sizes)
{
    HandleEvent([this, &sizes] {
        // A minimised window's sizes say nothing of its client area: nothing is recorded, and
        // restoring compares with the sizes from before.
        if (sizes.Minimized)
            return;
        // The client size can change alone, when the window system draws a new frame around the
        // same outer size; either change runs the pass.
        const bool changed = sizes != FSizes;
        FSizes = sizes;
        if (!FShownOnce || !changed)
            return;
        LayoutChildren(sizes.Client.Width, sizes.Client.Height);
        if (OnResize)
            OnResize(this);
    });
}

void TForm::CloseRequested()
{
    HandleEvent([this] { Close(); });
}

void TForm::TabPressed(bool backward)
{
    HandleEvent([this, backward] { MoveFocus(backward); });
}

void TForm::ControlClicked(NativeControl& control)
{
    HandleEvent([this, &control] {
        if (TControl* child = ChildWithPeer(control))
            child->Click();
    });
}

void TForm::WindowActivated()
{
    // A form that owns the active form is still shown while it frees it, and the window system may
    // activate it then; a form being destroyed must not become the application's active form.
    if (IsDestroying())
        return;
    if (Application)
        Application->FormActivated(*this);
    HandleEvent([this] {
        TControl* remembered = FFocusedWhileInactive;
        if (remembered && remembered->Peer() && !FocusedControl())
            remembered->Peer()->SetFocus();
    });
}

void TForm::WindowDeactivated()
{
    // A window system may take the focus before it reports the deactivation: the earlier note is
    // kept then.
    if (TControl* focused = FocusedControl())
        FFocusedWhileInactive = focused;
}

bool TForm::MnemonicPressed(char32_t)
{
    // No control of this form carries a mnemonic yet.
    return false;
}

void TForm::ControlChanged(NativeControl& control)
{
    HandleEvent([this, &control] {
        if (TControl* child = ChildWithPeer(control))
            child->Change();
    });
}

TControl* TForm::ChildWithPeer(const NativeControl& peer) const noexcept
{
    const auto found = std::find_if(FChildren.begin(), FChildren.end(),
                                    [&peer](const TControl* child) { return child->Peer() == &peer; });
    return found == FChildren.end() ? nullptr : *found;
}

void TForm::InsertChild(TControl& control, Badge<TControl>)
{
    FChildren.push_back(&control);
}

void TForm::RemoveChild(TControl& control, Badge<TControl>) noexcept
{
    std::erase(FChildren, &control);
    if (FFocusedWhileInactive == &control)
        FFocusedWhileInactive = nullptr;
}

void TForm::RequestLayout(Badge<TControl>)
{
    LayoutAtClientSize();
}

void TForm::LayoutAtClientSize()
{
    LayoutChildren(FSizes.Client.Width, FSizes.Client.Height);
}

WindowSizes TForm::CurrentSizes() const
{
    return {FWindow->GetOuterSize(), FWindow->GetClientSize()};
}

void TForm::MoveFocus(bool backward)
{
    std::vector<TControl*> order;
    for (TControl* control : FChildren)
        if (control->Peer())
            order.push_back(control);
    if (order.empty())
        return;
    std::stable_sort(order.begin(), order.end(),
                     [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
    const auto current = std::find(order.begin(), order.end(), FocusedControl());
    std::size_t next = 0;
    if (current == order.end())
        next = backward ? order.size() - 1 : 0;
    else {
        const auto at = static_cast<std::size_t>(current - order.begin());
        next = backward ? (at + order.size() - 1) % order.size() : (at + 1) % order.size();
    }
    order[next]->Peer()->SetFocus();
}
