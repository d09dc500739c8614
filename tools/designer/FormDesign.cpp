#include "FormDesign.h"

#include "runtime/Exception.h"
#include "streaming/FormTextParser.h"
#include "streaming/FormTextPrinter.h"
#include "streaming/NumberText.h"
#include "streaming/ObjectStreamReader.h"
#include "streaming/ObjectStreamWriter.h"
#include "streaming/StringLiteral.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Control.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/LayoutArea.h"
#include "ui/Menu.h"
#include "ui/StandardControls.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

namespace {
// A new design's client size; also that of a description that does not give one.
constexpr ClientSize kNewClientSize{400, 300};

// Where a property the description does not write yet goes, so that new ones read like the ones
// the library's forms are written with; one not listed goes last.
constexpr std::string_view kWritingOrder[] = {
    FormProperty::Left,         FormProperty::Top,          FormProperty::Caption,
    FormProperty::ClientHeight, FormProperty::ClientWidth,  ControlProperty::Anchors,
    ControlProperty::PositionX, ControlProperty::PositionY, ControlProperty::SizeWidth,
    ControlProperty::SizeHeight, ControlProperty::PlatformDefault, ControlProperty::TabOrder,
    ControlProperty::Text};

// What a control's width or height takes: the library draws a negative one empty but would save it.
constexpr std::string_view kExtentRule = "a finite number from 0 within single precision";

// The property name a value is parsed under, so that the input cannot name one of its own.
constexpr std::string_view kValueProperty = "Value";

// By the library's tolerance for a move. A value that is no number differs from every other, so
// that the check gets to refuse it.
bool Differs(float a, float b)
{
    return !(std::fabs(a - b) <= TControl::kBoundsTolerance);
}

const TClassInfo* StandardClass(std::string_view name)
{
    const auto named = [&](const TClassInfo* info) { return SameText(info->Name, name); };
    const auto found = std::find_if(StandardComponentClasses().begin(), StandardComponentClasses().end(), named);
    return found == StandardComponentClasses().end() ? nullptr : *found;
}

// The form's class is the description's own: its properties are the root base's.
const TClassInfo* ClassOf(const ObjectRecord& record, bool isRoot)
{
    return isRoot ? StandardCheckContext().RootBase : StandardClass(record.ClassName);
}

// A component and the form or panel that holds it (null for the form itself).
template <class Record>
struct Found {
    Record* Component = nullptr;
    Record* Container = nullptr;
};

template <class Record>
Found<Record> FindComponent(Record& record, std::string_view name, Record* container = nullptr)
{
    if (SameText(record.Name, name))
        return {&record, container};
    for (Record& child : record.Children)
        if (Found<Record> found = FindComponent(child, name, &record); found.Component)
            return found;
    return {};
}

const PropertyRecord* FindWritten(const ObjectRecord& record, std::string_view name)
{
    const auto named = [&](const PropertyRecord& p) { return SameText(p.Name, name); };
    const auto found = std::find_if(record.Properties.begin(), record.Properties.end(), named);
    return found == record.Properties.end() ? nullptr : &*found;
}

std::ptrdiff_t WritingRank(std::string_view name)
{
    const auto named = [&](std::string_view listed) { return SameText(listed, name); };
    const auto found = std::find_if(std::begin(kWritingOrder), std::end(kWritingOrder), named);
    return found == std::end(kWritingOrder) ? std::ssize(kWritingOrder)
                                            : std::distance(std::begin(kWritingOrder), found);
}

// Replaces the value where the description writes it, else adds it after the last property that
// comes before it in the writing order.
void WriteProperty(ObjectRecord& record, std::string_view name, StreamValue value)
{
    auto& properties = record.Properties;
    const auto named = [&](const PropertyRecord& p) { return SameText(p.Name, name); };
    if (const auto written = std::find_if(properties.begin(), properties.end(), named); written != properties.end()) {
        written->Value = std::move(value);
        return;
    }
    const std::ptrdiff_t rank = WritingRank(name);
    auto at = properties.end();
    if (rank < std::ssize(kWritingOrder)) {
        const auto later = [&](const PropertyRecord& p) { return WritingRank(p.Name) > rank; };
        const auto lastEarlier = std::find_if_not(properties.rbegin(), properties.rend(), later);
        at = lastEarlier != properties.rend() ? lastEarlier.base()
                                              : std::find_if(properties.begin(), properties.end(), later);
    }
    properties.insert(at, PropertyRecord{.Name = std::string(name), .Value = std::move(value)});
}

void RemoveProperty(ObjectRecord& record, std::string_view name)
{
    std::erase_if(record.Properties, [&](const PropertyRecord& p) { return SameText(p.Name, name); });
}

// Zero without a sign, in the value's own kind: a -0 reads as 0 and should not be saved as "-0".
StreamValue WithoutNegativeZero(StreamValue value)
{
    if (!IsFloatKind(value.Kind()) || value.AsFloat() != 0 || !std::signbit(value.AsFloat()))
        return value;
    switch (value.Kind()) {
    case TValueType::vaSingle: return StreamValue::Single(0);
    case TValueType::vaDouble: return StreamValue::Double(0);
    case TValueType::vaDate: return StreamValue::Date(0);
    default: return StreamValue::Extended(Extended80::FromDouble(0));
    }
}

// Coordinates as the library's forms write them: extended numbers.
StreamValue Coordinate(float value)
{
    return WithoutNegativeZero(StreamValue::Extended(Extended80::FromDouble(value)));
}

bool IsExtent(std::string_view property)
{
    return property == ControlProperty::SizeWidth || property == ControlProperty::SizeHeight;
}

std::string RuleOf(const PropertyEntry& entry)
{
    if (entry.IsEvent())
        return std::string(kEventRule);
    return IsExtent(entry.Name) ? std::string(kExtentRule) : DescribeRule(entry.Accepts);
}

// A size dragged past the opposite edge leaves the control empty, as the library reads a negative
// one; a value that is no finite number is left for the check to refuse.
float DraggedExtent(float extent)
{
    return std::isfinite(extent) ? std::max(extent, 0.0f) : extent;
}

// A live control of the record's class with the record's own control properties applied by the
// library's setters, in order, as the reader applies them: loading in its parent, if any, then its
// anchor rules captured once they are all set. Neither has a peer: no window system is needed.
std::unique_ptr<TControl> ReadControl(const ObjectRecord& record, TContainer* parent = nullptr)
{
    const TClassInfo* info = StandardClass(record.ClassName);
    if (!info || !info->Create)
        return nullptr;
    TComponent* created = info->Create(nullptr);
    auto* control = dynamic_cast<TControl*>(created);
    if (!control) {
        delete created;
        return nullptr;
    }
    std::unique_ptr<TControl> owned(control);
    owned->SetParent(parent);
    owned->BeginLoading();
    // A popup menu's name is left out: the control has no form whose components it could name, and
    // placing it does not depend on its menu.
    if (const PropertyTable* table = TControl::ClassInfoData.Properties)
        for (const PropertyRecord& property : record.Properties)
            if (const PropertyEntry* entry = table->Find(property.Name);
                entry && entry->SetValue && property.Name != ControlProperty::PopupMenu)
                entry->SetValue(*owned, property.Value);
    owned->Loaded();
    return owned;
}

int WrittenInteger(const ObjectRecord& record, std::string_view name, int unwritten)
{
    const PropertyRecord* written = FindWritten(record, name);
    return written && IsIntegerKind(written->Value.Kind()) ? static_cast<int>(written->Value.IntegerPayload())
                                                           : unwritten;
}

ClientSize DesignSizeOf(const ObjectRecord& root)
{
    return {WrittenInteger(root, FormProperty::ClientWidth, kNewClientSize.Width),
            WrittenInteger(root, FormProperty::ClientHeight, kNewClientSize.Height)};
}

// Writes the bounds the control does not have yet: a position that moves, and a size that
// changes with PlatformDefault off (a later True would give the default size back).
void WriteBounds(ObjectRecord& record, const TRectF& now, const TRectF& bounds)
{
    if (Differs(now.Left, bounds.Left))
        WriteProperty(record, ControlProperty::PositionX, Coordinate(bounds.Left));
    if (Differs(now.Top, bounds.Top))
        WriteProperty(record, ControlProperty::PositionY, Coordinate(bounds.Top));
    if (!Differs(now.Width, bounds.Width) && !Differs(now.Height, bounds.Height))
        return;
    for (const auto& [name, value] :
         {std::pair{ControlProperty::SizeWidth, bounds.Width}, std::pair{ControlProperty::SizeHeight, bounds.Height}}) {
        const PropertyRecord* written = FindWritten(record, name);
        if (!written || !IsFloatKind(written->Value.Kind()) ||
            Differs(static_cast<float>(written->Value.AsFloat()), value))
            WriteProperty(record, name, Coordinate(value));
    }
    WriteProperty(record, ControlProperty::PlatformDefault, StreamValue::Boolean(false));
}

// A control of the tree read into the library's layout, with its bounds as read.
struct LiveControl {
    ObjectRecord* Record;
    std::unique_ptr<TControl> Control;
    TRectF Read;
};

// The container's children and theirs, each read in its live parent after that parent is sized.
void ReadTree(ObjectRecord& container, TContainer& parent, std::vector<LiveControl>& controls)
{
    for (ObjectRecord& child : container.Children) {
        std::unique_ptr<TControl> control = ReadControl(child, &parent);
        if (!control)
            continue;
        TContainer* inner = control->AsContainer();
        const TRectF read = control->BoundsRect();
        controls.push_back({&child, std::move(control), read});
        if (inner)
            ReadTree(child, *inner, controls);
    }
}

// The form's controls placed for its new client size by the library's own pass, as the program
// places them at run time.
void PlaceChildren(ObjectRecord& form, TPointF originalSize, TPointF size)
{
    TLayoutArea area(originalSize);
    std::vector<LiveControl> controls;
    ReadTree(form, area, controls);
    area.Resize(size);
    for (const LiveControl& live : controls)
        WriteBounds(*live.Record, live.Read, live.Control->BoundsRect());
}

bool NameTaken(const ObjectRecord& record, std::string_view name)
{
    return SameText(record.Name, name) ||
           std::any_of(record.Children.begin(), record.Children.end(),
                       [&](const ObjectRecord& child) { return NameTaken(child, name); });
}

void CollectNames(const ObjectRecord& record, std::vector<std::string>& names)
{
    names.push_back(record.Name);
    for (const ObjectRecord& child : record.Children)
        CollectNames(child, names);
}

// Drops every property that names one of the components by name (a label's FocusControl).
void ForgetNamed(ObjectRecord& record, const std::vector<std::string>& names, bool isRoot)
{
    if (const TClassInfo* info = ClassOf(record, isRoot)) {
        std::erase_if(record.Properties, [&](const PropertyRecord& property) {
            const PropertyEntry* entry = FindProperty(*info, property.Name);
            const auto namesIt = [&](const std::string& name) { return SameText(name, property.Value.AsIdent()); };
            return entry && entry->Accepts.Takes == ValueRule::Kind::Identifier &&
                   property.Value.Kind() == TValueType::vaIdent && std::any_of(names.begin(), names.end(), namesIt);
        });
    }
    for (ObjectRecord& child : record.Children)
        ForgetNamed(child, names, false);
}

// A value as the description writes it: what follows "Name = " in the printed text.
std::string ValueText(const StreamValue& value)
{
    ObjectRecord holder{.ClassName = "T", .Name = "A"};
    holder.Properties.push_back({.Name = std::string(kValueProperty), .Value = value});
    const std::string text = FormTextPrinter::Print(holder);
    const std::string start = "  " + std::string(kValueProperty) + " = ";
    const std::size_t from = text.find(start) + start.size();
    const std::size_t to = text.rfind("\nend\n");
    return text.substr(from, to - from);
}

// A value as its field shows it: a string's plain text; a decimal without the zeros that the
// description writes after it ("8" for 8.000000000000000000), which reads back as the same value.
std::string FieldText(const StreamValue& value)
{
    if (IsStringKind(value.Kind()))
        return value.AsString();
    std::string text = ValueText(value);
    const bool plainDecimal = IsFloatKind(value.Kind()) && text.find('.') != std::string::npos &&
                              text.find_first_not_of("-0123456789.") == std::string::npos;
    if (plainDecimal) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

// One value in the description's own syntax, parsed by its parser; the error in words when the
// input is not exactly one value.
std::string ParseValue(std::string_view input, StreamValue& value)
{
    const std::string text = "object A: T\n  " + std::string(kValueProperty) + " = " + std::string(input) + "\nend\n";
    ObjectRecord holder;
    try {
        holder = FormTextParser::Parse(text);
    } catch (const EFormTextError& error) {
        return error.What();
    }
    if (holder.Properties.size() != 1 || !holder.Children.empty())
        return "a property takes one value";
    value = std::move(holder.Properties.front().Value);
    return {};
}

// A string's plain text as the value that its literal in a description gives, kind included.
StreamValue TextValue(std::string_view text)
{
    const StreamValue plain = StreamValue::ByteString(TValueType::vaUTF8String, std::string(text));
    StreamValue value;
    ParseValue(StringLiteral::Format(StringLiteral::Decompose(plain)), value);
    return value;
}

bool ShowsItsName(const TClassInfo& info)
{
    return &info == &TButton::ClassInfoData || &info == &TCheckBox::ClassInfoData || &info == &TLabel::ClassInfoData;
}

// A Tab stop of a container: a control that takes the focus, or a panel, whose stops come at its place.
bool IsTabStop(const TClassInfo& info)
{
    return ControlClassTakesFocus(info) || info.CanHoldChildren();
}

std::string FirstProblem(const std::vector<DescriptionProblem>& problems)
{
    return problems.empty() ? std::string() : problems.front().Text;
}

// Where the library's pass puts each control at the form's size: docked ones by their containers,
// the others where the description writes them.
using PlacedBounds = std::vector<std::pair<const ObjectRecord*, TRectF>>;

PlacedBounds PlaceAtDesignSize(ObjectRecord& form, TPointF size)
{
    TLayoutArea area(size);
    std::vector<LiveControl> controls;
    ReadTree(form, area, controls);
    area.Resize(size);
    PlacedBounds placed;
    for (const LiveControl& live : controls)
        placed.emplace_back(live.Record, live.Control->BoundsRect());
    return placed;
}

void CollectComponents(const ObjectRecord& container, const PlacedBounds& placed,
                       std::vector<DesignedComponent>& components)
{
    for (const ObjectRecord& child : container.Children) {
        const std::unique_ptr<TControl> control = ReadControl(child);
        DesignedComponent component;
        component.Name = child.Name;
        component.ClassName = child.ClassName;
        component.Container = container.Name;
        if (control) {
            const auto at = std::find_if(placed.begin(), placed.end(), [&](const auto& p) { return p.first == &child; });
            component.Bounds = at == placed.end() ? control->BoundsRect() : at->second;
            component.Anchors = control->Anchors();
            component.TabOrder = control->TabOrder();
            component.HoldsControls = control->ClassInfo().CanHoldChildren();
        }
        components.push_back(std::move(component));
        CollectComponents(child, placed, components);
    }
}
}

FormDesign::FormDesign()
{
    New();
}

std::vector<DescriptionProblem> FormDesign::Open(std::string_view text)
{
    CheckedDescription checked = ParseAndCheck(text, StandardCheckContext());
    if (checked.Problems.empty()) {
        try {
            ObjectStreamReader::Read(ObjectStreamWriter::Write(checked.Tree));
        } catch (const Exception& error) {
            checked.Problems.push_back({{}, error.Message()});
        }
    }
    if (!checked.Problems.empty())
        return checked.Problems;
    FState = {std::move(checked.Tree), std::move(checked.Names)};
    FUndo.clear();
    FRedo.clear();
    return {};
}

void FormDesign::New()
{
    Open("object Form1: TForm1\n"
         "  Caption = 'Form1'\n"
         "  ClientHeight = " +
         std::to_string(kNewClientSize.Height) + "\n  ClientWidth = " + std::to_string(kNewClientSize.Width) +
         "\nend\n");
}

std::string FormDesign::Save() const
{
    return FormTextPrinter::Print(FState.Tree);
}

std::vector<std::uint8_t> FormDesign::Stream() const
{
    return ObjectStreamWriter::Write(FState.Tree);
}

const FormNames& FormDesign::Names() const
{
    return FState.Names;
}

ClientSize FormDesign::DesignSize() const
{
    return DesignSizeOf(FState.Tree);
}

std::vector<DesignedComponent> FormDesign::Components() const
{
    const ClientSize size = DesignSize();
    std::vector<DesignedComponent> components{{
        .Name = FState.Tree.Name,
        .ClassName = FState.Tree.ClassName,
        .Container = {},
        .Bounds = {0, 0, static_cast<float>(size.Width), static_cast<float>(size.Height)},
        .HoldsControls = true,
    }};
    ObjectRecord tree = FState.Tree;
    const PlacedBounds placed =
        PlaceAtDesignSize(tree, {static_cast<float>(size.Width), static_cast<float>(size.Height)});
    CollectComponents(tree, placed, components);
    return components;
}

std::vector<DesignedProperty> FormDesign::Properties(std::string_view component) const
{
    const Found found = FindComponent(FState.Tree, component);
    const TClassInfo* info = found.Component ? ClassOf(*found.Component, !found.Container) : nullptr;
    if (!info)
        return {};
    std::vector<const TClassInfo*> lineage;
    for (const TClassInfo* c = info; c; c = c->Parent)
        lineage.insert(lineage.begin(), c);
    std::vector<DesignedProperty> properties;
    for (const TClassInfo* c : lineage) {
        if (!c->Properties)
            continue;
        for (const PropertyEntry& entry : c->Properties->Entries) {
            DesignedProperty property;
            property.Name = entry.Name;
            property.IsEvent = entry.IsEvent();
            property.Takes = entry.Accepts.Takes;
            property.Rule = RuleOf(entry);
            if (entry.Accepts.Takes == ValueRule::Kind::Enumeration)
                property.Choices.assign(entry.Accepts.Elements.begin(), entry.Accepts.Elements.end());
            if (const PropertyRecord* written = FindWritten(*found.Component, entry.Name)) {
                property.Written = true;
                property.Value = FieldText(written->Value);
            }
            properties.push_back(std::move(property));
        }
    }
    return properties;
}

std::string FormDesign::SetBounds(std::string_view component, const TRectF& bounds)
{
    ObjectRecord tree = FState.Tree;
    const Found found = FindComponent(tree, component);
    if (!found.Component)
        return "no component is named " + std::string(component);
    if (!found.Container)
        return SetDesignSize(
            {static_cast<int>(std::lround(bounds.Width)), static_cast<int>(std::lround(bounds.Height))});
    const std::unique_ptr<TControl> control = ReadControl(*found.Component);
    if (!control)
        return "the class of " + found.Component->Name + " is not one of the library's controls";
    WriteBounds(*found.Component, control->BoundsRect(),
                {bounds.Left, bounds.Top, DraggedExtent(bounds.Width), DraggedExtent(bounds.Height)});
    return Commit(std::move(tree));
}

std::string FormDesign::SetAnchors(std::string_view component, TAnchors anchors)
{
    ObjectRecord tree = FState.Tree;
    const Found found = FindComponent(tree, component);
    if (!found.Component)
        return "no component is named " + std::string(component);
    if (!found.Container)
        return "the form has no anchors: its controls have";
    const PropertyEntry* entry = FindProperty(TControl::ClassInfoData, ControlProperty::Anchors);
    StreamValue::Names elements;
    for (std::size_t kind = 0; kind < entry->Accepts.Elements.size(); ++kind)
        if (anchors.Contains(static_cast<TAnchorKind>(kind)))
            elements.emplace_back(entry->Accepts.Elements[kind]);
    WriteProperty(*found.Component, ControlProperty::Anchors, StreamValue::Set(std::move(elements)));
    return Commit(std::move(tree));
}

std::string FormDesign::SetProperty(std::string_view component, std::string_view property, std::string_view input)
{
    ObjectRecord tree = FState.Tree;
    const Found found = FindComponent(tree, component);
    if (!found.Component)
        return "no component is named " + std::string(component);
    if (input.empty()) {
        RemoveProperty(*found.Component, property);
        return Commit(std::move(tree));
    }
    const TClassInfo* info = ClassOf(*found.Component, !found.Container);
    const PropertyEntry* entry = info ? FindProperty(*info, property) : nullptr;
    if (!entry)
        return found.Component->ClassName + " has no property " + std::string(property);
    StreamValue value;
    if (!entry->IsEvent() && entry->Accepts.Takes == ValueRule::Kind::Text) {
        value = TextValue(input);
    } else if (std::string error = ParseValue(input, value); !error.empty()) {
        return error;
    }
    value = WithoutNegativeZero(std::move(value));
    const bool number = IsIntegerKind(value.Kind()) || IsFloatKind(value.Kind());
    if (IsExtent(entry->Name) && number && value.AsFloat() < 0)
        return std::string(entry->Name) + " takes " + std::string(kExtentRule) + ", not " +
               NumberText::Shortest(value.AsFloat());
    // The form's client size is its design size: the controls follow it as their anchors say.
    const bool designSize =
        !found.Container && (entry->Name == FormProperty::ClientWidth || entry->Name == FormProperty::ClientHeight);
    if (designSize && entry->Accepts.Admits(value)) {
        ClientSize size = DesignSizeOf(tree);
        (entry->Name == FormProperty::ClientWidth ? size.Width : size.Height) =
            static_cast<int>(value.IntegerPayload());
        return SetDesignSize(size);
    }
    // Coordinates stay the extended numbers the library's forms write, however they are typed.
    if (entry->Accepts.Takes == ValueRule::Kind::Single && IsIntegerKind(value.Kind()))
        value = StreamValue::Extended(Extended80::FromDouble(static_cast<double>(value.IntegerPayload())));
    WriteProperty(*found.Component, entry->Name, std::move(value));
    // A size typed in is kept as a size dragged is: a default size would give it up when read.
    if (found.Container && IsExtent(entry->Name))
        WriteProperty(*found.Component, ControlProperty::PlatformDefault, StreamValue::Boolean(false));
    return Commit(std::move(tree));
}

std::string FormDesign::SetDesignSize(ClientSize size)
{
    ObjectRecord tree = FState.Tree;
    const ClientSize now = DesignSizeOf(tree);
    if (size.Width != now.Width || !FindWritten(tree, FormProperty::ClientWidth))
        WriteProperty(tree, FormProperty::ClientWidth, StreamValue::Integer(size.Width));
    if (size.Height != now.Height || !FindWritten(tree, FormProperty::ClientHeight))
        WriteProperty(tree, FormProperty::ClientHeight, StreamValue::Integer(size.Height));
    PlaceChildren(tree, {static_cast<float>(now.Width), static_cast<float>(now.Height)},
                  {static_cast<float>(size.Width), static_cast<float>(size.Height)});
    return Commit(std::move(tree));
}

std::string FormDesign::SetTabOrder(std::string_view component, int position)
{
    ObjectRecord tree = FState.Tree;
    const Found found = FindComponent(tree, component);
    if (!found.Component)
        return "no component is named " + std::string(component);
    const TClassInfo* info = found.Container ? StandardClass(found.Component->ClassName) : nullptr;
    if (!info || !IsTabStop(*info))
        return found.Component->Name + " has no place in the Tab order";
    struct Stop {
        ObjectRecord* Record;
        int TabOrder;
    };
    std::vector<Stop> stops;
    for (ObjectRecord& child : found.Container->Children)
        if (const TClassInfo* c = StandardClass(child.ClassName); c && IsTabStop(*c))
            stops.push_back({&child, WrittenInteger(child, ControlProperty::TabOrder, -1)});
    // The order Tab goes in: by TabOrder, equal ones in child order.
    std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) { return a.TabOrder < b.TabOrder; });
    const auto moved =
        std::find_if(stops.begin(), stops.end(), [&](const Stop& s) { return s.Record == found.Component; });
    const Stop stop = *moved;
    stops.erase(moved);
    stops.insert(stops.begin() + std::clamp<std::ptrdiff_t>(position, 0, std::ssize(stops)), stop);
    for (std::size_t i = 0; i < stops.size(); ++i)
        if (stops[i].TabOrder != static_cast<int>(i))
            WriteProperty(*stops[i].Record, ControlProperty::TabOrder,
                          StreamValue::Integer(static_cast<std::int64_t>(i)));
    return Commit(std::move(tree));
}

TPointF NewControlSize(std::string_view className)
{
    const std::unique_ptr<TControl> control = ReadControl(ObjectRecord{.ClassName = std::string(className)});
    return control ? TPointF{control->Size().Width, control->Size().Height} : TPointF{};
}

std::string FormDesign::Add(std::string_view className, std::string_view container, TPointF at, std::string& added)
{
    ObjectRecord tree = FState.Tree;
    ObjectRecord* holder = container.empty() ? &tree : FindComponent(tree, container).Component;
    if (!holder)
        return "no component is named " + std::string(container);
    const TClassInfo* info = StandardClass(className);
    if (!info)
        return "unknown class " + std::string(className) + "; the classes known are " +
               ClassNames(StandardComponentClasses());
    std::string_view stem = info->Name;
    if (stem.starts_with('T'))
        stem.remove_prefix(1);
    std::string name;
    for (int number = 1; name.empty() || NameTaken(tree, name); ++number)
        name = std::string(stem) + std::to_string(number);

    ObjectRecord record{.ClassName = std::string(info->Name), .Name = name};
    // A menu or an item has no place on the form and no Tab stop.
    const bool control = info->InheritsFrom(TControl::ClassInfoData);
    if (control) {
        WriteProperty(record, ControlProperty::PositionX, Coordinate(at.X));
        WriteProperty(record, ControlProperty::PositionY, Coordinate(at.Y));
    }
    if (control && IsTabStop(*info)) {
        int next = 0;
        for (const ObjectRecord& sibling : holder->Children)
            next = std::max(next, WrittenInteger(sibling, ControlProperty::TabOrder, -1) + 1);
        WriteProperty(record, ControlProperty::TabOrder, StreamValue::Integer(next));
    }
    if (ShowsItsName(*info))
        WriteProperty(record, ControlProperty::Text, TextValue(name));
    holder->Children.push_back(std::move(record));
    std::string error = Commit(std::move(tree));
    if (error.empty())
        added = name;
    return error;
}

std::string FormDesign::Remove(std::string_view component)
{
    ObjectRecord tree = FState.Tree;
    const Found found = FindComponent(tree, component);
    if (!found.Component)
        return "no component is named " + std::string(component);
    if (!found.Container)
        return "the form itself cannot be removed";
    std::vector<std::string> names;
    CollectNames(*found.Component, names);
    std::erase_if(found.Container->Children, [&](const ObjectRecord& child) { return &child == found.Component; });
    ForgetNamed(tree, names, true);
    return Commit(std::move(tree));
}

std::string FormDesign::MenuText(std::string_view menu) const
{
    const auto found = FindComponent(FState.Tree, menu);
    return found.Component ? FormTextPrinter::Print(*found.Component) : std::string();
}

std::string FormDesign::SetMenuText(std::string_view menu, std::string_view text)
{
    ObjectRecord tree = FState.Tree;
    const Found found = FindComponent(tree, menu);
    if (!found.Component || !found.Container)
        return "no menu is named " + std::string(menu);
    const TClassInfo* info = StandardClass(found.Component->ClassName);
    if (!info || !info->InheritsFrom(TMenu::ClassInfoData))
        return std::string(menu) + " is no menu";
    // Checked as a description of its own first, so that a problem has its place in this text.
    CheckedDescription edited = ParseAndCheck(text, {.Classes = StandardDescriptionClasses(), .RootBase = info});
    if (!edited.Problems.empty())
        return FormatProblem(menu, edited.Problems.front());
    if (!SameText(edited.Tree.ClassName, found.Component->ClassName))
        return "the text of " + std::string(menu) + " writes a " + edited.Tree.ClassName + ", not a " +
               found.Component->ClassName;
    *found.Component = std::move(edited.Tree);
    return Commit(std::move(tree));
}

std::vector<std::string> FormDesign::MenuBar() const
{
    const PropertyRecord* named = FindWritten(FState.Tree, FormProperty::Menu);
    const Found menu = named && named->Value.Kind() == TValueType::vaIdent
                           ? FindComponent(FState.Tree, named->Value.AsIdent())
                           : Found<const ObjectRecord>{};
    std::vector<std::string> captions;
    if (!menu.Component)
        return captions;
    for (const ObjectRecord& item : menu.Component->Children) {
        const PropertyRecord* visible = FindWritten(item, MenuItemProperty::Visible);
        const PropertyRecord* caption = FindWritten(item, MenuItemProperty::Caption);
        if (!visible || visible->Value.Kind() != TValueType::vaFalse)
            captions.push_back(caption && IsStringKind(caption->Value.Kind()) ? caption->Value.AsString() : "");
    }
    return captions;
}

bool FormDesign::CanUndo() const
{
    return !FUndo.empty();
}

bool FormDesign::CanRedo() const
{
    return !FRedo.empty();
}

bool FormDesign::Undo()
{
    if (FUndo.empty())
        return false;
    FRedo.push_back(std::move(FState));
    FState = std::move(FUndo.back());
    FUndo.pop_back();
    return true;
}

bool FormDesign::Redo()
{
    if (FRedo.empty())
        return false;
    FUndo.push_back(std::move(FState));
    FState = std::move(FRedo.back());
    FRedo.pop_back();
    return true;
}

std::string FormDesign::Commit(ObjectRecord changed)
{
    // The check runs on the text the design will save, so its places are the saved text's and
    // what passes here is what formc compiles.
    CheckedDescription checked;
    try {
        checked = ParseAndCheck(FormTextPrinter::Print(changed), StandardCheckContext());
        if (checked.Problems.empty())
            ObjectStreamReader::Read(ObjectStreamWriter::Write(checked.Tree));
    } catch (const Exception& error) {
        return error.Message();
    }
    if (!checked.Problems.empty())
        return FirstProblem(checked.Problems);
    if (checked.Tree == FState.Tree)
        return {};
    FUndo.push_back(std::move(FState));
    FRedo.clear();
    FState = {std::move(checked.Tree), std::move(checked.Names)};
    return {};
}
