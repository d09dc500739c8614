#pragma once

#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/HeadlessWindow.h"
#include "ui/ProgramForms.h"
#include "ui/ProgramMain.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A program as its main.cpp runs it, on a new headless window system each run, driven through its
// loop by a script: what runs modally runs as it does for its user. MainForm: the global the
// program's main form is made into.
template <class TMainForm, TMainForm*& MainForm>
class ScriptedProgram : public testing::Test {
protected:
    explicit ScriptedProgram(std::string name) : FName(std::move(name)) {}

    // A new window system for the next run.
    void Restart()
    {
        platform = std::make_unique<HeadlessPlatform>(ProgramForms(), FName);
        stillRunning = false;
    }
    // Posts each act in turn, each once the loop waits; then ends the program if it still runs.
    int Run(std::vector<std::function<void()>> acts)
    {
        for (auto& act : acts)
            platform->Queue().AddScriptStep([this, act = std::move(act)] { platform->Queue().Post(act); });
        platform->Queue().AddScriptStep([this] {
            stillRunning = true;
            platform->PostQuit();
        });
        return RunProgram(*platform, [] { return RunMainForm<TMainForm>(MainForm); });
    }
    HeadlessWindow& Top() { return *platform->TopWindow(); }

    std::unique_ptr<HeadlessPlatform> platform;
    bool stillRunning = false;

private:
    std::string FName;
};
