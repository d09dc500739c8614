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
    return static_cast<TTestControl&>(o);
}

TTestForm& AsForm(TObject& o)
{
    return static_cast<TTestForm&>(o);
}

const PropertyEntry kControlProperties[] = {
    {"Value",
     [](TObject& o, const StreamValue& v) {
         AsControl(o).Value = static_cast<int>(v.AsInteger());
         AsControl(o).ValueSetWhileLoading = AsControl(o).IsLoading();
     }},
};
const PropertyTable kControlTable{kControlProperties};

const PropertyEntry kFormProperties[] = {
    {"Caption", [](TObject& o, const StreamValue& v) { AsForm(o).Caption = v.AsString(); }},
    {"Width", [](TObject& o, const StreamValue& v) { AsForm(o).Width = v.AsFloat(); }},
    {.Name = "OnCreate", .SetEvent = [](TObject& o, TNotifyEvent e) { AsForm(o).OnCreate = std::move(e); }},
    {.Name = "DesignOnly"},
};
const PropertyTable kFormTable{kFormProperties};

const PublishedField kFormFields[] = {
    {"First", &TTestControl::ClassInfoData, [](TObject& o, TComponent* c) { AsForm(o).First = static_cast<TTestControl*>(c); }},
    {"Second", &TTestControl::ClassInfoData, [](TObject& o, TComponent* c) { AsForm(o).Second = static_cast<TTestControl*>(c); }},
};

const PublishedMethod kFormMethods[] = {
    {"FormCreate", [](TObject& o) -> TNotifyEvent { return [&o](TObject* s) { AsForm(o).FormCreate(s); }; }},
};

const TClassInfo kAbstractInfo{.Name = "TTestAbstract", .Parent = &TComponent::ClassInfoData};
}

const TClassInfo TTestControl::ClassInfoData{
    .Name = "TTestControl",
    .Parent = &TComponent::ClassInfoData,
    .Create = [](TComponent* owner) -> TComponent* { return new TTestControl(owner); },
    .Properties = &kControlTable};

const TClassInfo TTestButton::ClassInfoData{
    .Name = "TTestButton",
    .Parent = &TTestControl::ClassInfoData,
    .Create = [](TComponent* owner) -> TComponent* { return new TTestButton(owner); }};

const TClassInfo TTestForm::ClassInfoData{.Name = "TTestForm",
                                          .Parent = &TComponent::ClassInfoData,
                                          .Fields = kFormFields,
                                          .Methods = kFormMethods,
                                          .Properties = &kFormTable};

void RegisterTestClasses()
{
    RegisterClass(TTestButton::ClassInfoData);
    RegisterClass(kAbstractInfo);
}
