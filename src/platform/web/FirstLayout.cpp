// A platform that runs a web program's start-up at build time and prints its main form's first
// layout as the page's HTML, so that the page shows the form before the program's module has
// started. The program's own code and the library's create the form as they do in the browser;
// the controls' boxes are those WebControl hands the page. The page takes these elements over
// (page.js), so the tags and attributes here are the ones it gives the elements it creates.
//
// Prints {"title": ..., "body": ...} (the caption and the form as HTML) as JSON on standard output once the program first waits for
// a message. A box the program shows while starting ends the run with its text as the error.

#include "platform/web/PageBox.h"
#include "ui/platform/Mnemonic.h"
#include "ui/platform/NativeFileDialog.h"
#include "ui/platform/NativeMenus.h"
#include "ui/platform/Platform.h"
#include "ui/platform/PlatformFactory.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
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

// A text with its '&' marks as the page shows it: the marked character underlined.
std::string MarkedHtml(std::string_view marked)
{
    const Mnemonic::MarkedText shown = Mnemonic::Read(marked);
    const std::string_view plain = shown.Plain;
    std::string html = EscapeHtml(plain.substr(0, shown.MarkBegin));
    if (shown.MarkEnd > shown.MarkBegin)
        html += "<u>" + EscapeHtml(plain.substr(shown.MarkBegin, shown.MarkEnd - shown.MarkBegin)) + "</u>";
    return html + EscapeHtml(plain.substr(shown.MarkEnd));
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
    // Each control's number in creation order, for the ids of the elements labels name.
    int Created = 0;
};

class LayoutControl final : public NativeControl {
public:
    LayoutControl(NativeControlKind kind, const LayoutControl* container, std::shared_ptr<WindowState> window)
        : kind_(kind), container_(container), window_(std::move(window)), number_(++window_->Created)
    {
        window_->Controls.push_back(this);
    }
    ~LayoutControl() override { std::erase(window_->Controls, this); }
    LayoutControl(const LayoutControl&) = delete;
    LayoutControl& operator=(const LayoutControl&) = delete;

    void SetBounds(const TRectF& bounds) override
    {
        const WholeRect whole = RoundToWholeUnits(bounds);
        size_ = {whole.Width, whole.Height};
        box_ = ToPageBox(bounds, anchors_, container_ ? container_->size_ : window_->Client);
    }
    void SetAnchors(TAnchors anchors) override { anchors_ = anchors; }
    void SetText(std::string_view utf8) override { text_ = utf8; }
    std::string Text() const override { return text_; }
    void SetFocus() override {}
    bool Focused() const override { return false; }
    void SetVisible(bool visible) override { visible_ = visible; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    void SetChecked(bool checked) override { checked_ = checked; }
    bool Checked() const override { return checked_; }
    void SetItems(std::span<const std::string> items) override { items_.assign(items.begin(), items.end()); }
    void SetItemIndex(int index) override { itemIndex_ = index >= 0 && index < std::ssize(items_) ? index : -1; }
    int ItemIndex() const override { return itemIndex_; }
    void SetLabelFor(NativeControl* target) override { labelFor_ = static_cast<const LayoutControl*>(target); }

    // The control and, for a panel, its children, as page.js makes their elements.
    std::string Html() const
    {
        std::string style;
        for (int i = 0; i < 6; ++i) {
            if (box_.Set & (1 << i))
                style += std::string(PageBoxProperties[i]) + ": " + std::to_string(box_.Values[i]) + "px; ";
        }
        if (!visible_)
            style += "display: none; ";
        if (!style.empty())
            style.pop_back();
        const std::string placed = " style=\"" + style + "\"";
        const std::string field = Named() + " tabindex=\"-1\"" + (enabled_ ? "" : " disabled");
        switch (kind_) {
        case NativeControlKind::Button:
            return "<button type=\"button\"" + field + placed + ">" + MarkedHtml(text_) + "</button>";
        case NativeControlKind::Memo:
            // The parser drops one line break right after the start tag: the text's own first one stays.
            return "<textarea wrap=\"off\" spellcheck=\"false\"" + field + placed + ">\n" + EscapeHtml(text_) +
                   "</textarea>";
        case NativeControlKind::Edit:
            return "<input type=\"text\" spellcheck=\"false\"" + field + placed + " value=\"" + EscapeHtml(text_) +
                   "\">";
        case NativeControlKind::Label:
            return "<label" + (labelFor_ ? " for=\"" + labelFor_->ElementId() + "\"" : std::string()) + placed + ">" +
                   MarkedHtml(text_) + "</label>";
        case NativeControlKind::CheckBox:
            return "<label class=\"anchor-check\"" + placed + "><input type=\"checkbox\"" + field +
                   (checked_ ? " checked" : "") + "><span>" + MarkedHtml(text_) + "</span></label>";
        case NativeControlKind::ListBox: {
            std::string html = "<select size=\"" + std::to_string(std::max<std::size_t>(2, items_.size())) + "\"" +
                               field + placed + ">";
            for (int i = 0; i < std::ssize(items_); ++i)
                html += std::string(i == itemIndex_ ? "<option selected>" : "<option>") + EscapeHtml(items_[i]) +
                        "</option>";
            return html + "</select>";
        }
        case NativeControlKind::Panel: {
            // With a caption a fieldset whose legend shows it, without one a plain div; disabled, as
            // page.js disables each.
            const std::string tag = text_.empty() ? "div" : "fieldset";
            const char* const disabled = enabled_ ? "" : text_.empty() ? " inert" : " disabled";
            std::string html = "<" + tag + " class=\"anchor-panel\"" + disabled + placed + ">";
            if (!text_.empty())
                html += "<legend>" + MarkedHtml(text_) + "</legend>";
            for (const LayoutControl* child : window_->Controls) {
                if (child->container_ == this)
                    html += child->Html();
            }
            return html + "</" + tag + ">";
        }
        }
        throw std::logic_error("A control of an unknown kind");
    }

    const LayoutControl* Container() const { return container_; }

private:
    // The id the page gives the element a label names.
    std::string ElementId() const { return "anchor-first-" + std::to_string(number_); }
    std::string Named() const
    {
        const auto& controls = window_->Controls;
        const bool named = std::any_of(controls.begin(), controls.end(),
                                       [this](const LayoutControl* control) { return control->labelFor_ == this; });
        return named ? " id=\"" + ElementId() + "\"" : std::string();
    }

    NativeControlKind kind_;
    const LayoutControl* container_;
    std::shared_ptr<WindowState> window_;
    int number_;
    TAnchors anchors_ = TAnchors::Default();
    PageBox box_;
    ClientSize size_;
    std::string text_;
    bool checked_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    const LayoutControl* labelFor_ = nullptr;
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
    void ShowModal() override { shown_ = true; }
    bool Visible() const override { return shown_; }
    void Hide() override { shown_ = false; }
    void Minimize() override {}
    float Scale() const override { return 1.0f; }
    // The page draws no frame and places no window.
    void SetFrame(const FormFrame&) override {}
    void CenterOn(const NativeFormWindow*) override {}
    std::unique_ptr<NativeControl> CreateControl(NativeControlKind kind, NativeControl* container) override
    {
        return std::make_unique<LayoutControl>(kind, static_cast<const LayoutControl*>(container), state_);
    }

    const std::string& Caption() const { return caption_; }

    // The form as the page shows it: shown, its title bar (left to the eye) and its client area.
    std::string Html() const
    {
        std::string html = "<div class=\"anchor-form shown\" data-first-layout>"
                           "<div class=\"anchor-title\" aria-hidden=\"true\">" +
                           EscapeHtml(caption_) + "</div><div class=\"anchor-client\">";
        for (const LayoutControl* control : state_->Controls) {
            if (!control->Container())
                html += control->Html();
        }
        return html + "</div></div>";
    }

private:
    std::vector<const LayoutWindow*>& windows_;
    std::string caption_;
    std::shared_ptr<WindowState> state_ = std::make_shared<WindowState>();
    bool shown_ = false;
};

// The first layout has no menu bar: a program's appears when the program runs, and its form then
// follows the smaller client area as it follows a resize.
class LayoutMenus final : public NativeMenus {
public:
    void SetMenuBar(std::span<const MenuEntry>) override {}
    void ShowPopup(std::span<const MenuEntry>, TPointF) override {}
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
    std::optional<DialogButton> AskMessageBox(std::string_view title, std::string_view text, DialogIcon icon,
                                              std::span<const DialogButton>, DialogButton, NativeFormWindow* owner) override
    {
        ShowMessageBox(title, text, icon, owner);
        return std::nullopt;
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
    std::string ModuleName(const void* /*address*/) const override { return {}; }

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

std::unique_ptr<NativeMenus> CreateNativeMenus(NativeFormWindow&)
{
    return std::make_unique<LayoutMenus>();
}

// A program starts without asking for a file; a dialog shown while starting fails the build as a box does.
std::optional<std::string> RunFileDialog(const FileDialogRequest& request, NativeFormWindow*)
{
    std::fprintf(stderr, "The program showed a file dialog while starting: %s\n", request.Title.c_str());
    std::exit(EXIT_FAILURE);
}

void OfferSavedFile(const std::string&) {}
