#pragma once

#include "Form1Fixture.h"

#include "app/AppMain.h"
#include "ui/ProgramMain.h"

// The whole program on the headless window system: RunProgram around an app main function.
class ProgramFixture : public testing::Test {
protected:
    ProgramFixture()
    {
        platform.AddDataResource("TFORM1", StoredForm1Description());
        current = this;
    }
    ~ProgramFixture() override
    {
        Form1 = nullptr;
        current = nullptr;
    }

    int RunApp(int (*appMain)() = AppMain) { return RunProgram(platform, appMain); }

    std::vector<std::pair<std::string, std::string>> Boxes()
    {
        std::vector<std::pair<std::string, std::string>> boxes;
        for (const MessageBoxRecord& box : platform.Boxes().Shown())
            boxes.emplace_back(box.Title, box.Text);
        return boxes;
    }

public:
    // The fixture of the running test, for app main functions, which take no arguments.
    static inline ProgramFixture* current = nullptr;
    HeadlessPlatform platform;
};
