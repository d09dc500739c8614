#pragma once

#include "runtime/Component.h"

#include <string>
#include <vector>

// Component classes shaped like the app's form and controls, with property tables for every
// stored property, so reading the form description costs what it costs in the program minus the
// native windows.
class TStandInControl : public TComponent {
public:
    // The three control classes the form's fields name; an instance reports the one it was made as.
    static const TClassInfo ClassInfoData, MemoInfo, ButtonInfo, EditInfo;
    const TClassInfo& ClassInfo() const noexcept override { return *FInfo; }
    TStandInControl(TComponent* owner, const TClassInfo& info) : TComponent(owner), FInfo(&info) {}

    float X = 0, Y = 0, Width = 0, Height = 0;
    bool PlatformDefault = true;
    int TabOrder = -1;
    std::string Text;
    std::vector<std::string> Gestures;
    TComponent* Parent = nullptr;

private:
    const TClassInfo* FInfo;
};

class TStandInForm : public TComponent {
public:
    static const TClassInfo ClassInfoData;
    const TClassInfo& ClassInfo() const noexcept override { return ClassInfoData; }
    using TComponent::TComponent;
    void FormCreate(TObject*) {}

    TStandInControl* Memo1 = nullptr;
    TStandInControl* Button1 = nullptr;
    TStandInControl* Edit1 = nullptr;
    std::string Caption;
    int Left = 0, Top = 0, ClientWidth = 0, ClientHeight = 0;
    TNotifyEvent OnCreate;
};
