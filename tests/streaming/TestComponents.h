#pragma once

#include "runtime/Component.h"

#include <string>
#include <vector>

// Small component classes with published fields, a handler and property tables, standing in for
// a form and its controls.
std::vector<std::string>& TestLog();

class TTestControl : public TComponent {
    DECLARE_CLASS_INFO(TTestControl, TComponent)
    using TComponent::TComponent;
    ~TTestControl() override { TestLog().push_back("free " + Name()); }
    void Loaded() override;

    int Value = 0;
    bool ValueSetWhileLoading = false;
    TComponent* Parent = nullptr;
};

// Created through the class registry only: no form field has this class.
class TTestButton : public TTestControl {
    DECLARE_CLASS_INFO(TTestButton, TTestControl)
    using TTestControl::TTestControl;
};

class TTestForm : public TComponent {
    DECLARE_CLASS_INFO(TTestForm, TComponent)
    using TComponent::TComponent;
    void Loaded() override;
    void FormCreate(TObject* Sender);

    TTestControl* First = nullptr;
    TTestControl* Second = nullptr;
    std::string Caption;
    double Width = 0;
    TNotifyEvent OnCreate;
    TObject* CreatedBy = nullptr;
};

// Registers TTestButton and a class that cannot be created by name, TTestAbstract.
void RegisterTestClasses();
