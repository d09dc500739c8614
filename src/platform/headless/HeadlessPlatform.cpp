/*
 * Simulates the window system: it creates windows, tracks their stacking and activation, serves
 * data resources and turns simulated input into posted messages. windows_ holds plain pointers
 * from bottom to top, so a window must be taken out through WindowDestroyed before it is gone. At
 * most one window is active, and the previous one is told of its loss before another takes over.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "platform/headless/HeadlessWindow.h"
#include "runtime/ClassInfo.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {
// Where the window system puts a new top-level window: cascaded from the top-left corner.
constexpr int kCascadeOrigin = 40;
constexpr int kCascadeStep = 26;
}

HeadlessPlatform::HeadlessPlatform(std::span<const DataResource> embedded, std::string moduleName)
    : dialogs_(*this), moduleName_(std::move(moduleName))
{
    // Adding replaces an earlier resource of the same name, so the last of two equal names wins.
    for (const DataResource& resource : embedded)
        AddDataResource(std::string(resource.Name), {resource.Bytes.begin(), resource.Bytes.end()});
}

HeadlessPlatform::~HeadlessPlatform() = default;

std::unique_ptr<NativeFormWindow> HeadlessPlatform::CreateFormWindow(FormWindowEvents& events)
{
    // With windowsCreated_ at 3 the offset is 40 + 26 * 3 = 118; at 10 it is back to 40.
    const int offset = kCascadeOrigin + kCascadeStep * (windowsCreated_ % 10);
    return std::make_unique<HeadlessWindow>(*this, events, offset, offset);
}

std::optional<std::span<const std::uint8_t>> HeadlessPlatform::FindDataResource(std::string_view name)
{
    for (const StoredResource& resource : resources_)
        if (SameText(resource.Name, name))
            return std::span<const std::uint8_t>(resource.Bytes);
    return std::nullopt;
}

void HeadlessPlatform::AddDataResource(std::string name, std::vector<std::uint8_t> bytes)
{
    std::erase_if(resources_, [&](const StoredResource& r) { return SameText(r.Name, name); });
    resources_.push_back({std::move(name), std::move(bytes)});
}

void HeadlessPlatform::PostToTopWindow(std::function<void(HeadlessWindow&)> action)
{
    // The target is looked up at dispatch, so an earlier message can change which window gets the
    // action. With no visible window the action is dropped.
    loop_.Post([this, action = std::move(action)] {
        if (HeadlessWindow* window = TopWindow())
            action(*window);
    });
}

void HeadlessPlatform::PostResize(int width, int height)
{
    PostToTopWindow([=](HeadlessWindow& w) { w.UserResize(width, height); });
}

void HeadlessPlatform::PostMaximize()
{
    PostToTopWindow([](HeadlessWindow& w) { w.Maximize(); });
}

void HeadlessPlatform::PostMinimize()
{
    PostToTopWindow([](HeadlessWindow& w) { w.Minimize(); });
}

void HeadlessPlatform::PostRestore()
{
    PostToTopWindow([](HeadlessWindow& w) { w.Restore(); });
}

void HeadlessPlatform::PostMove(int left, int top)
{
    PostToTopWindow([=](HeadlessWindow& w) { w.MoveTo(left, top); });
}

void HeadlessPlatform::PostScaleChange(float scale)
{
    PostToTopWindow([=](HeadlessWindow& w) { w.ChangeScale(scale); });
}

void HeadlessPlatform::PostClose()
{
    PostToTopWindow([](HeadlessWindow& w) { w.RequestClose(); });
}

void HeadlessPlatform::PostTab(bool backward)
{
    PostToTopWindow([=](HeadlessWindow& w) { w.PressTab(backward); });
}

void HeadlessPlatform::PostType(std::string text)
{
    PostToTopWindow([text = std::move(text)](HeadlessWindow& w) { w.Type(text); });
}

void HeadlessPlatform::PostClick(float x, float y)
{
    PostToTopWindow([=](HeadlessWindow& w) { w.ClickAt({x, y}); });
}

void HeadlessPlatform::PostKey(HeadlessKey key)
{
    PostToTopWindow([=](HeadlessWindow& w) { w.PressKey(key); });
}

void HeadlessPlatform::PostAlt(char32_t key)
{
    PostToTopWindow([=](HeadlessWindow& w) { w.PressAlt(key); });
}

void HeadlessPlatform::PostRightClick(float x, float y)
{
    PostToTopWindow([=](HeadlessWindow& w) { w.RightClickAt({x, y}); });
}

void HeadlessPlatform::PostShortCut(TShortCut key)
{
    PostToTopWindow([=](HeadlessWindow& w) { w.PressShortCut(key); });
}

void HeadlessPlatform::PostChooseMenuEntry(int id)
{
    PostToTopWindow([=](HeadlessWindow& w) { w.ChooseMenuEntry(id); });
}

HeadlessWindow* HeadlessPlatform::TopWindow() const noexcept
{
    // Searches from the top down. A minimized window isn't skipped here, unlike in
    // ActivateNextWindow, so PostRestore can reach it.
    const auto top =
        std::find_if(windows_.rbegin(), windows_.rend(), [](const HeadlessWindow* w) { return w->Visible(); });
    return top == windows_.rend() ? nullptr : *top;
}

void HeadlessPlatform::WindowCreated(HeadlessWindow& window)
{
    ++windowsCreated_;
    // A new window starts at the bottom and rises when it is shown or activated.
    windows_.insert(windows_.begin(), &window);
}

void HeadlessPlatform::WindowShown(HeadlessWindow& window)
{
    ++windowsEverShown_;
    std::erase(windows_, &window);
    windows_.push_back(&window);
    if (onWindowShown_)
        onWindowShown_(window);
}

bool HeadlessPlatform::WindowActivated(HeadlessWindow& window)
{
    // Activating the active window again does nothing, so it isn't told that it lost the
    // activation.
    if (active_ == &window)
        return false;
    DeactivateActiveWindow();
    active_ = &window;
    std::erase(windows_, &window);
    windows_.push_back(&window);
    return true;
}

void HeadlessPlatform::DeactivateActiveWindow()
{
    // active_ is cleared before the call, so code run by ActivationTaken already finds no active
    // window.
    if (HeadlessWindow* previous = std::exchange(active_, nullptr))
        previous->ActivationTaken();
}

HeadlessWindow* HeadlessPlatform::BoxOpened()
{
    HeadlessWindow* before = active_;
    DeactivateActiveWindow();
    return before;
}

void HeadlessPlatform::BoxClosed(HeadlessWindow* activeBefore)
{
    // The window may have gone, or the answer activated another one.
    if (active_ || std::find(windows_.begin(), windows_.end(), activeBefore) == windows_.end())
        return;
    // Reached only when activeBefore is still listed, so the pointer is valid; a null one is never
    // found.
    activeBefore->Activate();
}

void HeadlessPlatform::WindowHidden(HeadlessWindow& window)
{
    if (active_ != &window)
        return;
    // The window must already report itself as not visible, or the search could pick it again.
    DeactivateActiveWindow();
    ActivateNextWindow();
}

void HeadlessPlatform::BlockOthers(HeadlessWindow& modal) noexcept
{
    for (HeadlessWindow* window : windows_)
        if (window != &modal && !window->Blocked())
            window->BlockFor(&modal);
}

void HeadlessPlatform::Unblock(const HeadlessWindow& modal) noexcept
{
    for (HeadlessWindow* window : windows_)
        if (window->BlockedBy() == &modal)
            window->BlockFor(nullptr);
}

void HeadlessPlatform::WindowDestroyed(HeadlessWindow& window) noexcept
{
    // Windows blocked by this one are released, or they would keep a pointer to a destroyed
    // window.
    Unblock(window);
    std::erase(windows_, &window);
    if (active_ != &window)
        return;
    // Cleared directly rather than through DeactivateActiveWindow, which would call into the
    // window being destroyed.
    active_ = nullptr;
    // Nothing may leave a destructor: what the activated form throws is rethrown by the next
    // message, as the window system hands it over after its own dispatch.
    try {
        ActivateNextWindow();
    } catch (...) {
        loop_.Post([failure = std::current_exception()] { std::rethrow_exception(failure); });
    }
}

void HeadlessPlatform::ActivateNextWindow()
{
    // Takes the topmost window that is visible and not minimized; if there is none, no window is
    // active.
    const auto next = std::find_if(windows_.rbegin(), windows_.rend(),
                                   [](const HeadlessWindow* w) { return w->Visible() && !w->Minimized(); });
    if (next != windows_.rend())
        (*next)->Activate();
}
