/*
 * Gives the streaming tests a small form, a control and a button, with the tables through which
 * properties, fields and handlers are found by name. Setters and handlers receive a plain TObject
 * and cast it back to the class that owns the table. Loaded calls append to one shared log, so a
 * test can check their order.
 */
#include "TestComponents.h"

#include "streaming/PropertyTable.h"

std::vector<std::string>& TestLog()
{
    static std::vector<std::string> log;
    return log;
}

void TTestControl::Loaded()
{
    TComponent::Loaded();
    TestLog().push_back("loaded " + Name());
}

void TTestForm::Loaded()
{
    TComponent::Loaded();
    TestLog().push_back("loaded " + Name());
}

void TTestForm::FormCreate(TObject* Sender)
{
    CreatedBy = Sender;
}

namespace {
TTestControl& AsControl(TObject& o)
{
    // The cast is unchecked: the object must be a TTestControl or derived from it.
    return static_cast<TTestControl&>(o);
}

TTestForm& AsForm(TObject& o)
{
    return static_cast<TTestForm&>(o);
}

const PropertyEntry kControlProperties[] = {
    {"Value", ValueRule::Integer(0, 100),
     [](TObject& o, const StreamValue& v) {
         AsControl(o).Value = static_cast<int>(v.AsInteger());
         // Keeps the loading state as it was at the moment of assignment, since it can change
         // later.
         AsControl(o).ValueSetWhileLoading = AsControl(o).IsLoading();
     }},
};
const PropertyTable kControlTable{kControlProperties};

const PropertyEntry kFormProperties[] = {
    {"Caption", ValueRule::Text(), [](TObject& o, const StreamValue& v) { AsForm(o).Caption = v.AsString(); }},
    {"Width", ValueRule::Number(), [](TObject& o, const StreamValue& v) { AsForm(o).Width = v.AsFloat(); }},
    {.Name = "OnCreate", .SetEvent = [](TObject& o, TNotifyEvent e) { AsForm(o).OnCreate = std::move(e); }},
    {.Name = "DesignOnly"},
};
const PropertyTable kFormTable{kFormProperties};

const PublishedField kFormFields[] = {
    PublishField<&TTestForm::First>("First"),
    PublishField<&TTestForm::Second>("Second"),
};

// The returned handler refers to the form without owning it, so the form must outlive it.
const PublishedMethod kFormMethods[] = {
    {"FormCreate", [](TObject& o) -> TNotifyEvent { return [&o](TObject* s) { AsForm(o).FormCreate(s); }; }},
};

// Has no Create function, unlike the button registered beside it.
const TClassInfo kAbstractInfo{.Name = "TTestAbstract", .Parent = &TComponent::ClassInfoData};
}

const TClassInfo TTestControl::ClassInfoData = ClassInfoFor<TTestControl>(
    {.Create = [](TComponent* Owner) -> TComponent* { return new TTestControl(Owner); }, .Properties = &kControlTable});

const TClassInfo TTestButton::ClassInfoData =
    ClassInfoFor<TTestButton>({.Create = [](TComponent* Owner) -> TComponent* { return new TTestButton(Owner); }});

const TClassInfo TTestForm::ClassInfoData =
    ClassInfoFor<TTestForm>({.Fields = kFormFields, .Methods = kFormMethods, .Properties = &kFormTable});

void RegisterTestClasses()
{
    RegisterClass(TTestButton::ClassInfoData);
    RegisterClass(kAbstractInfo);
}
