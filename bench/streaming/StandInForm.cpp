#include "StandInForm.h"

#include "streaming/PropertyTable.h"

namespace {
// The cast is unchecked. It holds because the control table is attached only to TStandInControl's
// class info, so its setters must be given objects of that class.
TStandInControl& Control(TObject& o)
{
    return static_cast<TStandInControl&>(o);
}

TStandInForm& Form(TObject& o)
{
    return static_cast<TStandInForm&>(o);
}

// Dotted names are complete keys, and each setter writes one plain member. The entries at the end
// have a name but no setter, as TStandInControl has no member for them.
const PropertyEntry kControlProperties[] = {
    {"Position.X", ValueRule::Single(),
     [](TObject& o, const StreamValue& v) { Control(o).X = static_cast<float>(v.AsFloat()); }},
    {"Position.Y", ValueRule::Single(),
     [](TObject& o, const StreamValue& v) { Control(o).Y = static_cast<float>(v.AsFloat()); }},
    {"Size.Width", ValueRule::Single(),
     [](TObject& o, const StreamValue& v) { Control(o).Width = static_cast<float>(v.AsFloat()); }},
    {"Size.Height", ValueRule::Single(),
     [](TObject& o, const StreamValue& v) { Control(o).Height = static_cast<float>(v.AsFloat()); }},
    {"Size.PlatformDefault", ValueRule::Boolean(),
     [](TObject& o, const StreamValue& v) { Control(o).PlatformDefault = v.AsBool(); }},
    {"TabOrder", ValueRule::Integer(),
     [](TObject& o, const StreamValue& v) { Control(o).TabOrder = static_cast<int>(v.AsInteger()); }},
    {"Text", ValueRule::Text(),
     [](TObject& o, const StreamValue& v) { Control(o).Text = v.AsString(); }},
    {"Touch.InteractiveGestures", ValueRule::Set(),
     [](TObject& o, const StreamValue& v) { Control(o).Gestures = v.AsSet(); }},
    {.Name = "DataDetectorTypes"},
    {.Name = "Viewport.Width"},
    {.Name = "Viewport.Height"},
};
const PropertyTable kControlTable{kControlProperties};

// OnCreate takes a handler instead of a stored value, so it fills SetEvent where the other entries
// with a target have a value setter.
const PropertyEntry kFormProperties[] = {
    {"Left", ValueRule::Integer(),
     [](TObject& o, const StreamValue& v) { Form(o).Left = static_cast<int>(v.AsInteger()); }},
    {"Top", ValueRule::Integer(),
     [](TObject& o, const StreamValue& v) { Form(o).Top = static_cast<int>(v.AsInteger()); }},
    {"Caption", ValueRule::Text(),
     [](TObject& o, const StreamValue& v) { Form(o).Caption = v.AsString(); }},
    {"ClientHeight", ValueRule::Integer(),
     [](TObject& o, const StreamValue& v) { Form(o).ClientHeight = static_cast<int>(v.AsInteger()); }},
    {"ClientWidth", ValueRule::Integer(),
     [](TObject& o, const StreamValue& v) { Form(o).ClientWidth = static_cast<int>(v.AsInteger()); }},
    {.Name = "OnCreate", .SetEvent = [](TObject& o, TNotifyEvent e) { Form(o).OnCreate = std::move(e); }},
    {.Name = "FormFactor.Width"},
    {.Name = "FormFactor.Height"},
    {.Name = "FormFactor.Devices"},
    {.Name = "DesignerMasterStyle"},
};
const PropertyTable kFormTable{kFormProperties};

// The class info is a template argument, so each control class gets its own plain factory
// function. The instance keeps a pointer to that info, which is how one C++ class can report
// itself as TMemo, TButton or TEdit.
template <const TClassInfo& Info>
TComponent* CreateControl(TComponent* owner)
{
    return new TStandInControl(owner, Info);
}

// With the member as a template argument, each form field gets its own function:
// Assign<&TStandInForm::Edit1> writes form.Edit1. The cast is unchecked and relies on the class
// named in the same row of kFormFields.
template <TStandInControl* TStandInForm::*Field>
void Assign(TObject& o, TComponent* c)
{
    Form(o).*Field = static_cast<TStandInControl*>(c);
}

const PublishedField kFormFields[] = {
    {"Memo1", &TStandInControl::MemoInfo, Assign<&TStandInForm::Memo1>},
    {"Button1", &TStandInControl::ButtonInfo, Assign<&TStandInForm::Button1>},
    {"Edit1", &TStandInControl::EditInfo, Assign<&TStandInForm::Edit1>},
};

// The returned handler refers to the form without owning it, so it must not be called after the
// form is gone. Here the form stores it in its own OnCreate.
const PublishedMethod kFormMethods[] = {
    {"FormCreate", [](TObject& o) -> TNotifyEvent { return [&o](TObject* s) { Form(o).FormCreate(s); }; }},
};
}

// The three control classes below have no property table of their own and lead to this one through
// Parent. This base entry has no factory.
const TClassInfo TStandInControl::ClassInfoData{
    .Name = "TStandInControl", .Parent = &TComponent::ClassInfoData, .Properties = &kControlTable};
// The form looks its children's classes up by these names.
const TClassInfo TStandInControl::MemoInfo{
    .Name = "TMemo", .Parent = &ClassInfoData, .Create = CreateControl<TStandInControl::MemoInfo>};
const TClassInfo TStandInControl::ButtonInfo{
    .Name = "TButton", .Parent = &ClassInfoData, .Create = CreateControl<TStandInControl::ButtonInfo>};
const TClassInfo TStandInControl::EditInfo{
    .Name = "TEdit", .Parent = &ClassInfoData, .Create = CreateControl<TStandInControl::EditInfo>};

// No factory is given, as the benchmark constructs the form itself and passes it to the reader.
const TClassInfo TStandInForm::ClassInfoData{.Name = "TForm1",
                                             .Parent = &TComponent::ClassInfoData,
                                             .Fields = kFormFields,
                                             .Methods = kFormMethods,
                                             .Properties = &kFormTable};
