// A form window with a File and an Edit menu on the web platform, without the library's forms: each
// call the page makes on the form goes into a line of the memo, where the browser test reads it.
// The edit is the control a context menu is asked for.
#include "ui/platform/NativeMenus.h"
#include "ui/platform/Platform.h"
#include "ui/platform/PlatformFactory.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

MenuEntry Item(int id, std::string caption, std::string shortCut = {}, bool enabled = true)
{
    MenuEntry entry;
    entry.Id = id;
    entry.Caption = std::move(caption);
    entry.ShortCutText = std::move(shortCut);
    entry.Enabled = enabled;
    return entry;
}

MenuEntry Separator()
{
    MenuEntry entry;
    entry.Separator = true;
    return entry;
}

MenuEntry SubMenu(std::string caption, std::vector<MenuEntry> items, bool enabled = true)
{
    MenuEntry entry = Item(0, std::move(caption), {}, enabled);
    entry.Items = std::move(items);
    return entry;
}

constexpr int kWordWrap = 14;
constexpr int kDeepest = 500;
constexpr int kMany = 2000;

// A bar as a description may make one: a menu nested hundreds deep, a menu of thousands of entries,
// captions that are only marks, shortcut texts that name no key.
std::vector<MenuEntry> ExtremeBar()
{
    MenuEntry deep = Item(100, "&Deep");
    MenuEntry* level = &deep;
    for (int depth = 1; depth <= kDeepest; ++depth) {
        level->Items.push_back(Item(100 + depth, "Level " + std::to_string(depth)));
        level = &level->Items.back();
    }
    std::vector<MenuEntry> many;
    for (int index = 0; index < kMany; ++index)
        many.push_back(Item(10000 + index, "Entry " + std::to_string(index)));
    // Moved, not copied: a copy of the deep menu would take a call a level.
    std::vector<MenuEntry> bar;
    bar.push_back(std::move(deep));
    bar.push_back(SubMenu("&Many", std::move(many)));
    bar.push_back(SubMenu("&Odd", {Item(200, "&", "Ctrl+"), Item(201, "&&&", "+"), Item(202, "", "Hyper+X"),
                                   Item(203, "a&", "Ctrl++"), Item(204, "&Last", "Ctrl+Shift+Alt+F12")}));
    return bar;
}

class MenuProbe final : public FormWindowEvents {
public:
    explicit MenuProbe(Platform& platform) : platform_(platform) {}

    void Start(bool extreme)
    {
        extreme_ = extreme;
        window_ = platform_.CreateFormWindow(*this);
        window_->SetCaption("Menus");
        window_->SetClientSize(400, 300);
        log_ = window_->CreateControl(NativeControlKind::Memo, nullptr);
        log_->SetAnchors(TAnchors::Default().Include(akRight).Include(akBottom));
        log_->SetBounds({0, 40, 400, 260});
        edit_ = window_->CreateControl(NativeControlKind::Edit, nullptr);
        edit_->SetBounds({8, 8, 200, 22});
        menus_ = CreateNativeMenus(*window_);
        if (extreme)
            menus_->SetMenuBar(ExtremeBar());
        else
            ShowBar();
        window_->Show();
    }

    // The bar is set anew on each resize, as a form that updates its entries sets it at any time.
    void WindowResized(const WindowSizes& sizes) override
    {
        Log("resized " + std::to_string(sizes.Client.Width) + "x" + std::to_string(sizes.Client.Height));
        if (!extreme_)
            ShowBar();
    }
    void CloseRequested() override { platform_.Loop().PostQuit(); }
    void TabPressed(bool) override {}
    void ControlClicked(NativeControl&) override {}
    void WindowActivated() override {}
    void WindowDeactivated() override {}
    void ControlChanged(NativeControl&) override {}
    bool MnemonicPressed(char32_t key) override
    {
        Log("mnemonic " + std::to_string(static_cast<int>(key)));
        return false;
    }
    bool DialogKeyPressed(DialogKey) override { return false; }

    void MenuItemChosen(int id) override
    {
        Log("menu " + std::to_string(id));
        if (id == kWordWrap) {
            wordWrap_ = !wordWrap_;
            ShowBar();
        }
    }
    bool ShortCutPressed(TShortCut key) override
    {
        const bool taken = std::find(shown_.begin(), shown_.end(), key) != shown_.end();
        Log("shortcut " + std::to_string(key) + (taken ? " taken" : ""));
        return taken;
    }
    void ContextMenuRequested(NativeControl& control, std::optional<TPointF> at) override
    {
        const std::string where = at ? std::to_string(static_cast<int>(at->X)) + "," + std::to_string(static_cast<int>(at->Y))
                                     : "key";
        Log(std::string("context ") + (&control == edit_.get() ? "edit " : "memo ") + where);
        const std::vector<MenuEntry> popup = {Item(21, "Cu&t"), Item(22, "&Copy"), Item(23, "&Paste", {}, false)};
        menus_->ShowPopup(popup, at.value_or(TPointF{8, 30}));
    }

private:
    void ShowBar()
    {
        MenuEntry wrap = Item(kWordWrap, "&Word wrap");
        wrap.Checked = wordWrap_;
        const std::vector<MenuEntry> bar = {
            SubMenu("&File", {Item(1, "&New", "Ctrl+N"), Item(2, "&Open…", "Ctrl+O"), Item(3, "&Save", "Ctrl+S", false),
                              Separator(),
                              SubMenu("&Recent", {Item(4, "&1 notes.txt"), Item(5, "&2 todo.txt")}),
                              Separator(), Item(9, "E&xit")}),
            SubMenu("&Edit", {Item(10, "&Undo", "Ctrl+Z", false), Item(11, "Cu&t", "Ctrl+X"), Separator(), wrap,
                              Item(15, "&Find && replace", "Shift+Ctrl+F"), Item(16, "&Help", "F1")}),
        };
        // The keys the form takes: the shortcuts its bar shows.
        shown_ = {KeyCode::Ctrl | 'N', KeyCode::Ctrl | 'O', KeyCode::Ctrl | 'S', KeyCode::Ctrl | 'Z',
                  KeyCode::Ctrl | 'X', KeyCode::Shift | KeyCode::Ctrl | 'F', KeyCode::F1};
        menus_->SetMenuBar(bar);
    }

    void Log(const std::string& line)
    {
        text_ += line + "\n";
        log_->SetText(text_);
    }

    Platform& platform_;
    std::unique_ptr<NativeFormWindow> window_;
    std::unique_ptr<NativeControl> log_;
    std::unique_ptr<NativeControl> edit_;
    std::unique_ptr<NativeMenus> menus_;
    std::vector<TShortCut> shown_;
    std::string text_;
    bool wordWrap_ = true;
    bool extreme_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    const std::unique_ptr<Platform> platform = CreatePlatform(argc, argv, {});
    MenuProbe probe(*platform);
    // The page's query string "extreme" shows the extreme bar.
    probe.Start(argc > 1 && std::string_view(argv[1]) == "extreme");
    EventLoop& loop = platform->Loop();
    for (;;) {
        switch (loop.PumpOne()) {
        case EventLoop::PumpResult::Quit:
            return 0;
        case EventLoop::PumpResult::Empty:
            loop.WaitForMessage();
            break;
        case EventLoop::PumpResult::Dispatched:
            break;
        }
    }
}
