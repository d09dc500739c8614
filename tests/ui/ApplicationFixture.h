#pragma once

#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/HeadlessWindow.h"
#include "ui/Application.h"

#include <gtest/gtest.h>

#include <memory>

// A headless window system with the global Application on it, as RunProgram sets it up.
class ApplicationFixture : public testing::Test {
protected:
    ApplicationFixture() : FApplication(std::make_unique<TApplication>(platform)) { Application = FApplication.get(); }
    ~ApplicationFixture() override
    {
        FApplication.reset();
        Application = nullptr;
    }

    // The exit step: destroys what the application owns, then the application itself.
    void DestroyApplication()
    {
        FApplication.reset();
        Application = nullptr;
    }
    // A new application object on the same window system.
    void RecreateApplication()
    {
        FApplication = std::make_unique<TApplication>(platform);
        Application = FApplication.get();
    }

    std::vector<std::string> BoxTexts()
    {
        std::vector<std::string> texts;
        for (const MessageBoxRecord& box : platform.Boxes().Shown())
            texts.push_back(box.Text);
        return texts;
    }

    HeadlessPlatform platform;

private:
    std::unique_ptr<TApplication> FApplication;
};
