#pragma once

#include "ui/platform/Platform.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// One message box as the simulated user saw it.
struct MessageBoxRecord {
    std::string Title;
    std::string Text;
    DialogIcon Icon = DialogIcon::Error;
    // The form window that owns the box; null when the application window owns it or nothing does.
    const NativeFormWindow* Owner = nullptr;
    bool OwnedByApplicationWindow = false;
    // A question box's buttons in their order and its default; a plain box has one OK button.
    std::vector<DialogButton> Buttons{DialogButton::Ok};
    DialogButton Default = DialogButton::Ok;
};

class HeadlessPlatform;

// Records every box. A box is modal: ShowMessageBox returns only after the test's answer ran. While
// it is shown it holds the activation, which goes back to the window active before once it is dismissed.
class HeadlessDialogs final : public DialogService {
public:
    explicit HeadlessDialogs(HeadlessPlatform& platform) : platform_(platform) {}

    using Answer = std::function<void(const MessageBoxRecord&)>;

    void ShowMessageBox(std::string_view title, std::string_view text, DialogIcon icon,
                        NativeFormWindow* owner) override;
    // As a platform with an application window: that window owns the box.
    void ShowApplicationMessageBox(std::string_view title, std::string_view text, DialogIcon icon) override;
    // The user presses the button queued first by PressNext, or Enter (the default) when none is queued.
    std::optional<DialogButton> AskMessageBox(std::string_view title, std::string_view text, DialogIcon icon,
                                              std::span<const DialogButton> buttons, DialogButton defaultButton,
                                              NativeFormWindow* owner) override;

    // Runs while a box is shown, before it is dismissed.
    void SetAnswer(Answer answer) { answer_ = std::move(answer); }
    // How the user dismisses the next question box: a button it must offer, or nullopt for its close box.
    void PressNext(std::optional<DialogButton> button) { pressed_.push_back(button); }
    const std::vector<MessageBoxRecord>& Shown() const noexcept { return shown_; }

private:
    void Show(MessageBoxRecord record);

    HeadlessPlatform& platform_;
    std::vector<MessageBoxRecord> shown_;
    Answer answer_;
    std::deque<std::optional<DialogButton>> pressed_;
};
