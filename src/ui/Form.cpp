#include "ui/Form.h"

#include "runtime/Exception.h"
#include "streaming/ComponentReader.h"
#include "streaming/PropertyTable.h"
#include "ui/Application.h"
#include "ui/Control.h"
#include "ui/StoredValue.h"

#include <algorithm>
#include <utility>

namespace {
Platform& ApplicationPlatform()
{
    if (!Application)
        throw EArgumentNilException("A form needs the application object, which does not exist");
    return Application->GetPlatform();
}

// New left and extent of a control on one axis, from its anchors on that axis.
struct AxisPlacement {
    float Start;
    float Extent;
};

AxisPlacement PlaceAxis(bool nearEdge, bool farEdge, float start, float extent, float rule, float originalParent,
                        float parent) noexcept
{
    if (nearEdge && farEdge)
        return {start, parent - (originalParent - rule)};
    if (farEdge)
        return {parent - (originalParent - rule), extent};
    if (nearEdge)
        return {start, extent};
    if (originalParent != 0)
        return {rule * parent / originalParent - extent / 2, extent};
    return {start, extent};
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

int Coordinate(const StreamValue& v)
{
    return StoredValue::ToInt(v, -kCoordinateLimit, kCoordinateLimit);
}

int ClientExtent(const StreamValue& v)
{
    return StoredValue::ToInt(v, 0, kMaxClientExtent);
}

int DeviceExtent(const StreamValue& v)
{
    return StoredValue::ToInt(v, 0, kCoordinateLimit);
}

const PropertyEntry kFormProperties[] = {
    {"Left", [](TObject& o, const StreamValue& v) { AsForm(o).SetLeft(Coordinate(v)); }},
    {"Top", [](TObject& o, const StreamValue& v) { AsForm(o).SetTop(Coordinate(v)); }},
    {"Caption", [](TObject& o, const StreamValue& v) { AsForm(o).SetCaption(v.AsString()); }},
    {"ClientHeight", [](TObject& o, const StreamValue& v) { AsForm(o).SetClientHeight(ClientExtent(v)); }},
    {"ClientWidth", [](TObject& o, const StreamValue& v) { AsForm(o).SetClientWidth(ClientExtent(v)); }},
    {"FormFactor.Width", [](TObject& o, const StreamValue& v) { AsForm(o).FormFactor().Width = DeviceExtent(v); }},
    {"FormFactor.Height", [](TObject& o, const StreamValue& v) { AsForm(o).FormFactor().Height = DeviceExtent(v); }},
    {"FormFactor.Devices",
     [](TObject& o, const StreamValue& v) {
         AsForm(o).FormFactor().Devices = StoredValue::ToNames(v, {"Desktop", "Phone", "Tablet"});
     }},
    {"DesignerMasterStyle",
     [](TObject& o, const StreamValue& v) { AsForm(o).SetDesignerMasterStyle(StoredValue::ToInt(v, 0, 255)); }},
    {.Name = "OnCreate", .SetEvent = [](TObject& o, TNotifyEvent e) { AsForm(o).OnCreate = std::move(e); }},
    {.Name = "OnResize", .SetEvent = [](TObject& o, TNotifyEvent e) { AsForm(o).OnResize = std::move(e); }},
};
const PropertyTable kFormPropertyTable{kFormProperties};
}

const TClassInfo TForm::ClassInfoData{
    .Name = "TForm", .Parent = &TComponent::ClassInfoData, .Properties = &kFormPropertyTable};

TForm::TForm(TComponent* Owner) : TForm(Owner, 0)
{
    FDescriptionPending = true;
}

TForm::TForm(TComponent* Owner, int /*Dummy*/)
    : TComponent(Owner), FWindow(ApplicationPlatform().CreateFormWindow(*this))
{
    FRecordedOuterSize = FWindow->GetOuterSize();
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
    ComponentReader::Read(*description, *this, [](TComponent& child, TComponent& parent) {
        auto* control = dynamic_cast<TControl*>(&child);
        auto* form = dynamic_cast<TForm*>(&parent);
        if (!control || !form)
            throw EReadError(std::string(child.ClassName()) + " cannot be placed in " +
                             std::string(parent.ClassName()));
        control->SetParent(form);
    });
}

void TForm::AfterConstruction()
{
    RealignAtClientSize();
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

void TForm::SetClientWidth(int width)
{
    FWindow->SetClientSize(width, ClientHeight());
}

void TForm::SetClientHeight(int height)
{
    FWindow->SetClientSize(ClientWidth(), height);
}

void TForm::Show()
{
    FWindow->Show();
    if (Application)
        Application->FormShown(*this);
    if (std::exchange(FShownOnce, true))
        return;
    FRecordedOuterSize = FWindow->GetOuterSize();
    RealignAtClientSize();
}

void TForm::Close()
{
    if (FClosing)
        return;
    FClosing = true;
    try {
        if (CloseQuery()) {
            TCloseAction action = caHide;
            if (OnClose)
                OnClose(this, action);
            if (action != caNone) {
                if (Application && Application->MainForm() == this)
                    Application->Terminate();
                else
                    FWindow->Hide();
            }
        }
    } catch (...) {
        FClosing = false;
        throw;
    }
    FClosing = false;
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
        if ((*it)->Visible() && (*it)->BoundsRect().Contains({x, y}))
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

void TForm::LayoutChildren(int W, int H)
{
    if (IsDestroying() || FChildren.empty() || FDisableAlign || W < 1 || H < 1)
        return;
    if (IsLoading())
        return;
    FDisableAlign = true;
    try {
        // Last child first; taking part does not depend on a placement, so no list is collected.
        for (auto it = FChildren.rbegin(); it != FChildren.rend(); ++it) {
            TControl& control = **it;
            const TAnchors anchors = control.Anchors();
            if (control.Align() == TAlignLayout::None && !control.IsLoading() &&
                (control.Visible() || anchors.Contains(akRight) || anchors.Contains(akBottom)))
                ApplyAnchors(control, W, H);
        }
    } catch (...) {
        FDisableAlign = false;
        throw;
    }
    FDisableAlign = false;
}

void TForm::ApplyAnchors(TControl& control, int W, int H)
{
    const TAnchors anchors = control.FAnchors;
    const TPointF rules = control.FAnchorRules;
    const TPointF original = control.FOriginalParentSize;
    const AxisPlacement x = PlaceAxis(anchors.Contains(akLeft), anchors.Contains(akRight), control.FPosition.X,
                                      control.FSize.Width, rules.X, original.X, static_cast<float>(W));
    const AxisPlacement y = PlaceAxis(anchors.Contains(akTop), anchors.Contains(akBottom), control.FPosition.Y,
                                      control.FSize.Height, rules.Y, original.Y, static_cast<float>(H));
    control.FAnchorMove = true;
    try {
        control.SetBounds(x.Start, y.Start, x.Extent, y.Extent);
    } catch (...) {
        control.FAnchorMove = false;
        throw;
    }
    control.FAnchorMove = false;
}

void TForm::WindowResized()
{
    HandleEvent([this] {
        const ClientSize outer = FWindow->GetOuterSize();
        const bool changed = outer != FRecordedOuterSize;
        FRecordedOuterSize = outer;
        if (FShownOnce && changed)
            RealignAtClientSize();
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
        for (TControl* child : FChildren)
            if (child->Peer() == &control)
                child->Click();
    });
}

void TForm::InsertChild(TControl& control)
{
    FChildren.push_back(&control);
}

void TForm::RemoveChild(TControl& control) noexcept
{
    std::erase(FChildren, &control);
}

void TForm::RealignAtClientSize()
{
    const ClientSize size = CurrentClientSize();
    LayoutChildren(size.Width, size.Height);
}

void TForm::MoveFocus(bool backward)
{
    std::vector<TControl*> order;
    for (TControl* control : FChildren)
        if (control->Visible() && control->Peer())
            order.push_back(control);
    if (order.empty())
        return;
    std::ranges::stable_sort(order, {}, &TControl::TabOrder);
    const auto current = std::ranges::find(order, FocusedControl());
    std::size_t next = 0;
    if (current == order.end())
        next = backward ? order.size() - 1 : 0;
    else {
        const auto at = static_cast<std::size_t>(current - order.begin());
        next = backward ? (at + order.size() - 1) % order.size() : (at + 1) % order.size();
    }
    order[next]->Peer()->SetFocus();
}
