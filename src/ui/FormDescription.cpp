/*
 * Fills a form from its compiled description. ReadStoredDescription finds the bytes under the
 * class name and ReadDescription passes them to the component reader, which uses the property
 * table here to check values and call the form's setters, and a callback to put each child in its
 * parent. References to other components are first kept as names, because the component may come
 * later in the description; they are resolved when the form is loaded.
 */
#include "ui/Form.h"

#include "runtime/Exception.h"
#include "streaming/ComponentReader.h"
#include "streaming/PropertyTable.h"
#include "ui/Control.h"
#include "ui/MainMenu.h"
#include "ui/platform/Platform.h"

#include <iterator>
#include <utility>

namespace {
// The cast is not checked at run time, so the setters below may run only on a TForm or a class
// derived from it. That is why they belong to TForm's own table.
TForm& AsForm(TObject& target) noexcept
{
    return static_cast<TForm&>(target);
}

// Larger client areas than any screen holds are a corrupt description, not a window to make.
constexpr int kMaxClientExtent = 32767;
// Positions may be negative, so the limit holds on both sides of zero: 1 << 20 is 1048576.
constexpr int kCoordinateLimit = 1 << 20;

// Only for properties whose rule keeps the value within int, such as the two below. A property
// with an unbounded integer rule must keep all 64 bits, as the FormFactor entries do.
int StoredInt(const StreamValue& v)
{
    return static_cast<int>(v.AsInteger());
}

constexpr ValueRule kCoordinate = ValueRule::Integer(-kCoordinateLimit, kCoordinateLimit);
constexpr ValueRule kClientExtent = ValueRule::Integer(0, kMaxClientExtent);

// The stored names of the frame's values, in the order of the C++ enumerations.
constexpr std::string_view kBorderStyleNames[] = {"None", "Single", "Sizeable", "Dialog"};
constexpr std::string_view kBorderIconNames[] = {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"};
constexpr std::string_view kFormStyleNames[] = {"Normal", "StayOnTop"};
constexpr std::string_view kPositionNames[] = {"Default", "DefaultPosOnly", "ScreenCenter", "MainFormCenter",
                                               "OwnerFormCenter"};
constexpr std::string_view kMenuClass[] = {TMainMenu::ClassNameText};
// A name's index is cast straight to its enumerator, so the arrays must match the enumerations in
// order and length. These asserts compare the length with the last enumerator; two names in the
// wrong order would still compile, so keep the order by hand when adding one.
static_assert(std::size(kBorderStyleNames) == static_cast<std::size_t>(TFormBorderStyle::Dialog) + 1);
static_assert(std::size(kBorderIconNames) == biHelp + 1);
static_assert(std::size(kFormStyleNames) == static_cast<std::size_t>(TFormStyle::StayOnTop) + 1);
static_assert(std::size(kPositionNames) == static_cast<std::size_t>(TFormPosition::OwnerFormCenter) + 1);

constexpr ValueRule kBorderStyleRule = ValueRule::Enumeration(kBorderStyleNames);
constexpr ValueRule kBorderIconsRule = ValueRule::Set(kBorderIconNames);
constexpr ValueRule kFormStyleRule = ValueRule::Enumeration(kFormStyleNames);
constexpr ValueRule kPositionRule = ValueRule::Enumeration(kPositionNames);

// The reader has checked the value against the property's rule before a setter runs.
template <class Enum>
Enum StoredEnum(const ValueRule& rule, const StreamValue& v)
{
    // The index is the enumerator's value: "ScreenCenter" stands at index 2 of kPositionNames,
    // which is TFormPosition::ScreenCenter.
    return static_cast<Enum>(rule.IndexOf(v));
}

// Each name of the set is wrapped as an identifier value, so that the index lookup used for single
// enumeration values serves the members of a set too.
TBorderIcons StoredBorderIcons(const StreamValue& value)
{
    TBorderIcons icons;
    for (const std::string& name : value.AsSet())
        icons.Include(StoredEnum<TBorderIcon>(kBorderIconsRule, StreamValue::Ident(name)));
    return icons;
}

// An entry pairs a stored name with the rule its value must meet and the setter that applies it;
// the event entries at the end take a handler instead of a value. A setter that casts or looks up
// an index relies on its own rule, so change the two together.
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
    {FormProperty::BorderStyle, kBorderStyleRule,
     [](TObject& o, const StreamValue& v) { AsForm(o).SetBorderStyle(StoredEnum<TFormBorderStyle>(kBorderStyleRule, v)); }},
    {FormProperty::BorderIcons, kBorderIconsRule,
     [](TObject& o, const StreamValue& v) { AsForm(o).SetBorderIcons(StoredBorderIcons(v)); }},
    {FormProperty::Position, kPositionRule,
     [](TObject& o, const StreamValue& v) { AsForm(o).SetPosition(StoredEnum<TFormPosition>(kPositionRule, v)); }},
    {FormProperty::FormStyle, kFormStyleRule,
     [](TObject& o, const StreamValue& v) { AsForm(o).SetFormStyle(StoredEnum<TFormStyle>(kFormStyleRule, v)); }},
    {FormProperty::ActiveControl, ValueRule::Identifier(),
     [](TObject& o, const StreamValue& v) { AsForm(o).SetActiveControlName(v.AsIdent()); }},
    {FormProperty::Menu, ValueRule::ComponentOf(kMenuClass),
     [](TObject& o, const StreamValue& v) { AsForm(o).SetMenuName(v.AsIdent()); }},
    {.Name = "OnCreate", .SetEvent = [](TObject& o, TNotifyEvent e) { AsForm(o).OnCreate = std::move(e); }},
    {.Name = "OnResize", .SetEvent = [](TObject& o, TNotifyEvent e) { AsForm(o).OnResize = std::move(e); }},
};
const PropertyTable kFormPropertyTable{kFormProperties};
}

const TClassInfo TForm::ClassInfoData = ClassInfoFor<TForm>({.Properties = &kFormPropertyTable, .HoldsChildren = true});

// Does nothing for a form made with the CreateNew constructor, which leaves the flag false. The
// flag is cleared before the reading starts, so a second call never reads again, even after the
// first one threw.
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
    // The reader calls this with a child and its parent in the description. The order of the tests
    // matters: components that place themselves come first, then those without a place, and what
    // remains must be a control in a container.
    ComponentReader::Read(bytes, *this, [this](TComponent& child, TComponent& parent) {
        // Tested before the controls, so that such a component directly on the form is still
        // placed and does not count as one without a place.
        if (auto* placed = dynamic_cast<PlacedComponent*>(&child)) {
            placed->PlaceIn(parent);
            return;
        }
        auto* control = dynamic_cast<TControl*>(&child);
        // A component that is no control, such as a dialog, belongs to the form without a place on it.
        if (!control && &parent == this)
            return;
        auto* container = dynamic_cast<TContainer*>(&parent);
        // A component that is no control passes above only when its parent is the form itself;
        // inside a panel it ends here with the error. The parent must both be a container in C++
        // and have class information that allows children.
        if (!control || !container || !parent.ClassInfo().CanHoldChildren())
            throw EReadError(std::string(child.ClassName()) + " cannot be placed in " +
                             std::string(parent.ClassName()));
        control->SetParent(container);
    });
}

// An empty name is no error: when nothing is found for it, the link is set to null and the form
// shows no menu. A name that finds nothing, or finds a component that is not a main menu, throws
// before the current link is touched.
void TForm::ResolveMenuName()
{
    // Through the link, not the class, so that a form without menus links none of their code.
    auto* menu = dynamic_cast<MainMenuLink*>(FindComponent(FMenuName));
    if (!menu && !FMenuName.empty())
        throw UnresolvedReference(FormProperty::Menu, Name(), FMenuName, "main menu of the form");
    SetMenuLink(menu);
}
