// A platform that runs a web program's start-up at build time and prints its main form's first
// layout as the page's HTML, so that the page shows the form before the program's module has
// started. The program's own code and the library's create the form as they do in the browser;
// the controls' boxes are those WebControl hands the page. The page takes these elements over
// (page.js), so the tags and attributes here are the ones it gives the elements it creates.
//
// Prints {"title": ..., "body": ...} (the caption and the form as HTML) as JSON on standard output once the program first waits for
// a message. A box the program shows while starting ends the run with its text as the error.

#include "platform/web/PageBox.h"
#include "ui/platform/Platform.h"
#include "ui/platform/PlatformFactory.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string EscapeHtml(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string EscapeJson(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            escaped += '\\';
            escaped += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
            escaped += code;
        } else {
            escaped += c;
        }
    }
    return escaped;
}

class LayoutControl;

// What a window and its controls share: either may go first.
struct WindowState {
    ClientSize Client;
    // In creation order, the order the page stacks them in.
    std::vector<const LayoutControl*> Controls;
};

class LayoutControl final : public NativeControl {
public:
    LayoutControl(NativeControlKind kind, std::shared_ptr<WindowState> window)
        : kind_(kind), window_(std::move(window))
    {
        window_->Controls.push_back(this);
    }
    ~LayoutControl() override { std::erase(window_->Controls, this); }
    LayoutControl(const LayoutControl&) = delete;
    LayoutControl& operator=(const LayoutControl&) = delete;

    void SetBounds(const TRectF& bounds) override { box_ = ToPageBox(bounds, anchors_, window_->Client); }
    void SetAnchors(TAnchors anchors) override { anchors_ = anchors; }
    void SetText(std::string_view utf8) override { text_ = utf8; }
    std::string Text() const override { return text_; }
    void SetFocus() override {}
    bool Focused() const override { return false; }
    // Until the page has the peers of the new kinds, the first layout refuses them too.
    void SetChecked(bool) override { Unsupported(); }
    bool Checked() const override { return false; }
    void SetItems(std::span<const std::string>) override { Unsupported(); }
    void SetItemIndex(int) override { Unsupported(); }
    int ItemIndex() const override { return -1; }
    void SetLabelFor(NativeControl*) override { Unsupported(); }

    std::string Html() const
    {
        std::string style;
        for (int i = 0; i < 6; ++i) {
            if (box_.Set & (1 << i))
                style += std::string(PageBoxProperties[i]) + ": " + std::to_string(box_.Values[i]) + "px; ";
        }
        if (!style.empty())
            style.pop_back();
        const std::string common = " tabindex=\"-1\" style=\"" + style + "\"";
        switch (kind_) {
        case NativeControlKind::Button:
            return "<button type=\"button\"" + common + ">" + EscapeHtml(text_) + "</button>";
        case NativeControlKind::Memo:
            // The parser drops one line break right after the start tag: the text's own first one stays.
            return "<textarea wrap=\"off\" spellcheck=\"false\"" + common + ">\n" + EscapeHtml(text_) + "</textarea>";
        case NativeControlKind::Edit:
            return "<input type=\"text\" spellcheck=\"false\"" + common + " value=\"" + EscapeHtml(text_) + "\">";
        case NativeControlKind::Label:
        case NativeControlKind::CheckBox:
        case NativeControlKind::ListBox:
        case NativeControlKind::Panel:
            break;
        }
        Unsupported();
    }

private:
    [[noreturn]] static void Unsupported() { throw std::logic_error("This control kind has no peer on this platform yet"); }

    NativeControlKind kind_;
    std::shared_ptr<WindowState> window_;
    TAnchors anchors_ = TAnchors::Default();
    PageBox box_;
    std::string text_;
};

class LayoutWindow final : public NativeFormWindow {
public:
    explicit LayoutWindow(std::vector<const LayoutWindow*>& windows) : windows_(windows) { windows_.push_back(this); }
    ~LayoutWindow() override { std::erase(windows_, this); }
    LayoutWindow(const LayoutWindow&) = delete;
    LayoutWindow& operator=(const LayoutWindow&) = delete;

    void SetCaption(std::string_view utf8) override { caption_ = utf8; }
    void SetClientSize(int width, int height) override
    {
        state_->Client = {std::max(0, width), std::max(0, height)};
    }
    ClientSize GetClientSize() const override { return state_->Client; }
    ClientSize GetOuterSize() const override { return state_->Client; }
    void Show() override { shown_ = true; }
    bool Visible() const override { return shown_; }
    void Hide() override { shown_ = false; }
    void Minimize() override {}
    float Scale() const override { return 1.0f; }
    std::unique_ptr<NativeControl> CreateControl(NativeControlKind kind, NativeControl* container) override
    {
        if (container)
            throw std::logic_error("Containers have no peer on this platform yet");
        return std::make_unique<LayoutControl>(kind, state_);
    }

    const std::string& Caption() const { return caption_; }

    // The form as the page shows it: shown, its title bar (left to the eye) and its client area.
    std::string Html() const
    {
        std::string html = "<div class=\"anchor-form shown\" data-first-layout>"
                           "<div class=\"anchor-title\" aria-hidden=\"true\">" +
                           EscapeHtml(caption_) + "</div><div class=\"anchor-client\">";
        for (const LayoutControl* control : state_->Controls)
            html += control->Html();
        return html + "</div></div>";
    }

private:
    std::vector<const LayoutWindow*>& windows_;
    std::string caption_;
    std::shared_ptr<WindowState> state_ = std::make_shared<WindowState>();
    bool shown_ = false;
};

class LayoutLoop final : public EventLoop {
public:
    explicit LayoutLoop(const std::vector<const LayoutWindow*>& windows) : windows_(windows) {}

    // The program has started and waits: its first shown form is the first layout.
    PumpResult PumpOne() override
    {
        if (!printed_) {
            printed_ = true;
            Print();
        }
        return PumpResult::Quit;
    }
    bool Idle() override { return true; }
    void WaitForMessage() override {}
    void Wake() override {}
    void PostQuit() override {}

private:
    void Print() const
    {
        for (const LayoutWindow* window : windows_) {
            if (window->Visible()) {
                std::printf("{\"title\": \"%s\", \"body\": \"%s\"}\n", EscapeJson(EscapeHtml(window->Caption())).c_str(),
                            EscapeJson(window->Html()).c_str());
                return;
            }
        }
        std::fputs("The program showed no form while starting.\n", stderr);
        std::exit(EXIT_FAILURE);
    }

    const std::vector<const LayoutWindow*>& windows_;
    bool printed_ = false;
};

class FailingDialogs final : public DialogService {
public:
    void ShowMessageBox(std::string_view title, std::string_view text, DialogIcon, NativeFormWindow*) override
    {
        std::fprintf(stderr, "The program reported while starting: %.*s: %.*s\n", static_cast<int>(title.size()),
                     title.data(), static_cast<int>(text.size()), text.data());
        std::exit(EXIT_FAILURE);
    }
};

class LayoutPlatform final : public Platform {
public:
    explicit LayoutPlatform(std::span<const DataResource> embedded) : embedded_(embedded) {}

    std::unique_ptr<NativeFormWindow> CreateFormWindow(FormWindowEvents&) override
    {
        return std::make_unique<LayoutWindow>(windows_);
    }
    EventLoop& Loop() override { return loop_; }
    DialogService& Dialogs() override { return dialogs_; }
    std::optional<std::span<const std::uint8_t>> FindDataResource(std::string_view name) override
    {
        return FindDataResourceIn(embedded_, name);
    }
    std::string ModuleName() const override { return {}; }

private:
    std::span<const DataResource> embedded_;
    std::vector<const LayoutWindow*> windows_;
    LayoutLoop loop_{windows_};
    FailingDialogs dialogs_;
};

} // namespace

std::unique_ptr<Platform> CreatePlatform(int, char**, std::span<const DataResource> embedded)
{
    return std::make_unique<LayoutPlatform>(embedded);
}
