#include "ui/Form.h"

#include "runtime/Exception.h"
#include "runtime/ScopedValue.h"
#include "streaming/ComponentReader.h"
#include "streaming/PropertyTable.h"
#include "ui/AnchorLayout.h"
#include "ui/Application.h"
#include "ui/Control.h"
#include "ui/Label.h"
#include "ui/platform/Mnemonic.h"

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
// The first label in tree order that marks key and names a control of the form that takes the focus.
TControl* FindMnemonicTarget(const TContainer& container, char32_t key, const TForm& form)
{
    for (TControl* child : container.Children()) {
        if (const auto* label = dynamic_cast<const TLabel*>(child)) {
            TControl* target = label->FocusControl();
            if (target && target->Peer() && target->TakesFocus() && target->Form() == &form &&
                label->Mnemonic() == key)
                return target;
        }
        if (const TContainer* inner = child->AsContainer())
            if (TControl* target = FindMnemonicTarget(*inner, key, form))
                return target;
    }
    return nullptr;
}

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
    {FormProperty::Left, kCoordinate, [](TObject& o, const StreamValue& v) { AsForm(o).SetLeft(StoredInt(v)); }},
    {FormProperty::Top, kCoordinate, [](TObject& o, const StreamValue& v) { AsForm(o).SetTop(StoredInt(v)); }},
    {FormProperty::Caption, ValueRule::Text(),
     [](TObject& o, const StreamValue& v) { AsForm(o).SetCaption(v.AsString()); }},
    {FormProperty::ClientHeight, kClientExtent,
     [](TObject& o, const StreamValue& v) { AsForm(o).SetClientHeight(StoredInt(v)); }},
    {FormProperty::ClientWidth, kClientExtent,
     [](TObject& o, const StreamValue& v) { AsForm(o).SetClientWidth(StoredInt(v)); }},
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
    DestroyComponents();
    ReleaseChildren();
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
        auto* container = dynamic_cast<TContainer*>(&parent);
        if (!control || !container || !parent.ClassInfo().CanHoldChildren())
            throw EReadError(std::string(child.ClassName()) + " cannot be placed in " +
                             std::string(parent.ClassName()));
        control->SetParent(container);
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

TControl* TForm::FocusedControl() const
{
    std::vector<TControl*> stops;
    CollectTabStops(stops);
    const auto focused =
        std::find_if(stops.begin(), stops.end(), [](const TControl* c) { return c->Peer()->Focused(); });
    return focused == stops.end() ? nullptr : *focused;
}

void TForm::LayoutChildren(int width, int height)
{
    if (IsDestroying() || Children().empty() || FDisableAlign || width < 1 || height < 1)
        return;
    if (IsLoading())
        return;
    const ScopedValue disableAlign(FDisableAlign, true);
    PlaceChildren({static_cast<float>(width), static_cast<float>(height)}, Badge<TForm>());
}

void TForm::LayoutPanel(TContainer& panel, Badge<TPanel>)
{
    if (IsDestroying() || FDisableAlign || IsLoading())
        return;
    const ScopedValue disableAlign(FDisableAlign, true);
    panel.PlaceChildren(panel.ClientAreaSize(), Badge<TForm>());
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
        if (TControl* child = ControlWithPeer(control))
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

bool TForm::MnemonicPressed(char32_t key)
{
    bool taken = false;
    HandleEvent([this, key, &taken] {
        if (TControl* target = MnemonicTarget(Mnemonic::Folded(key))) {
            target->Peer()->SetFocus();
            taken = true;
        }
    });
    return taken;
}

TControl* TForm::MnemonicTarget(char32_t key) const
{
    return key == 0 ? nullptr : FindMnemonicTarget(*this, key, *this);
}

void TForm::ControlChanged(NativeControl& control)
{
    HandleEvent([this, &control] {
        if (TControl* child = ControlWithPeer(control))
            child->UserChanged(Badge<TForm>());
    });
}

void TForm::ForgetControl(const TControl& control, Badge<TControl>) noexcept
{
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
    CollectTabStops(order);
    if (order.empty())
        return;
    const auto current = std::find_if(order.begin(), order.end(), [](const TControl* c) { return c->Peer()->Focused(); });
    std::size_t next = 0;
    if (current == order.end())
        next = backward ? order.size() - 1 : 0;
    else {
        const auto at = static_cast<std::size_t>(current - order.begin());
        next = backward ? (at + order.size() - 1) % order.size() : (at + 1) % order.size();
    }
    order[next]->Peer()->SetFocus();
}
