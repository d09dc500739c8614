#pragma once

#include "platform/headless/HeadlessDialogs.h"
#include "platform/headless/HeadlessEventLoop.h"
#include "ui/platform/Keys.h"
#include "ui/platform/PlatformFactory.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class HeadlessWindow;
enum class HeadlessKey;

// A simulated window system that tests drive: they post what a user or the system does, script
// what happens when the loop would block, answer message boxes and inspect every window.
class HeadlessPlatform final : public Platform {
public:
    explicit HeadlessPlatform(std::span<const DataResource> embedded = {}, std::string moduleName = "anchordemo");
    ~HeadlessPlatform() override;
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    void InitializeServices() override { ++serviceInitializations_; }
    std::unique_ptr<NativeFormWindow> CreateFormWindow(FormWindowEvents& events) override;
    EventLoop& Loop() override { return loop_; }
    DialogService& Dialogs() override { return dialogs_; }
    std::optional<std::span<const std::uint8_t>> FindDataResource(std::string_view name) override;
    // The simulated program is one module.
    std::string ModuleName(const void* /*address*/) const override { return moduleName_; }

    HeadlessEventLoop& Queue() noexcept { return loop_; }
    HeadlessDialogs& Boxes() noexcept { return dialogs_; }
    // Adds a resource, replacing one of the same name.
    void AddDataResource(std::string name, std::vector<std::uint8_t> bytes);

    // Posts an action on the topmost shown window, found when the message is dispatched; with no
    // shown window the message does nothing.
    void PostToTopWindow(std::function<void(HeadlessWindow&)> action);
    void PostResize(int width, int height);
    void PostMaximize();
    void PostMinimize();
    void PostRestore();
    void PostMove(int left, int top);
    void PostScaleChange(float scale);
    void PostClose();
    void PostTab(bool backward = false);
    void PostType(std::string text);
    void PostClick(float x, float y);
    void PostKey(HeadlessKey key);
    void PostAlt(char32_t key);
    void PostRightClick(float x, float y);
    // A key with its modifiers (ui/platform/Keys.h), offered as a shortcut (HeadlessWindow::PressShortCut).
    void PostShortCut(TShortCut key);
    void PostChooseMenuEntry(int id);
    // A quit message from outside the program.
    void PostQuit() { loop_.PostQuit(); }
    // The user switches to another program: the active window is told it lost the activation, and
    // none of these windows is active until one is activated.
    void ActivateOtherProgram() { DeactivateActiveWindow(); }

    // Live windows, bottom to top of the stacking order. Activation brings a window to the top, so
    // the shown windows stand in the order they were last active.
    const std::vector<HeadlessWindow*>& Windows() const noexcept { return windows_; }
    HeadlessWindow* TopWindow() const noexcept;
    // The window the user works in; null before any is shown, after the user switched to another
    // program, or when the active window went with no shown window left to take over.
    HeadlessWindow* ActiveWindow() const noexcept { return active_; }
    int WindowsCreated() const noexcept { return windowsCreated_; }
    int WindowsEverShown() const noexcept { return windowsEverShown_; }
    int ServiceInitializations() const noexcept { return serviceInitializations_; }
    ClientSize ScreenPixels() const noexcept { return screenPixels_; }
    // Runs each time a window is shown, while Show runs.
    void SetOnWindowShown(std::function<void(HeadlessWindow&)> hook) { onWindowShown_ = std::move(hook); }

    void WindowCreated(HeadlessWindow& window);
    void WindowShown(HeadlessWindow& window);
    // The window becomes the active one, after the window active before was deactivated; false
    // when it was the active one already.
    bool WindowActivated(HeadlessWindow& window);
    // No window of the program is active any more; the one that was is told.
    void DeactivateActiveWindow();
    // A modal box takes the activation while it is shown and hands it back when dismissed.
    HeadlessWindow* BoxOpened();
    void BoxClosed(HeadlessWindow* activeBefore);
    void WindowHidden(HeadlessWindow& window);
    // A modal window is shown: every other window not blocked yet is blocked by it; hidden, it
    // unblocks those.
    void BlockOthers(HeadlessWindow& modal) noexcept;
    void Unblock(const HeadlessWindow& modal) noexcept;
    void WindowDestroyed(HeadlessWindow& window) noexcept;

private:
    // As a desktop window system does when the active window is hidden or destroyed: the shown,
    // not minimised window that was active most recently takes over.
    void ActivateNextWindow();

    struct StoredResource {
        std::string Name;
        std::vector<std::uint8_t> Bytes;
    };

    HeadlessEventLoop loop_;
    HeadlessDialogs dialogs_;
    std::vector<StoredResource> resources_;
    std::string moduleName_;
    std::vector<HeadlessWindow*> windows_;
    HeadlessWindow* active_ = nullptr;
    std::function<void(HeadlessWindow&)> onWindowShown_;
    ClientSize screenPixels_{1920, 1040};
    int windowsCreated_ = 0;
    int windowsEverShown_ = 0;
    int serviceInitializations_ = 0;
};
