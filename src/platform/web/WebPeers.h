#pragma once

#include <optional>
#include <unordered_map>

class WebControl;
class WebFormWindow;

// The live forms and controls by the page's ids, so that an event from the page reaches its peer;
// each peer enters itself while it lives.
class WebPeers {
public:
    void Add(int id, WebFormWindow& form) { forms_[id] = &form; }
    void Add(int id, WebControl& control) { controls_[id] = &control; }
    void RemoveForm(int id) noexcept { forms_.erase(id); }
    void RemoveControl(int id) noexcept { controls_.erase(id); }
    WebFormWindow* Form(int id) const noexcept { return Find(forms_, id); }
    WebControl* Control(int id) const noexcept { return Find(controls_, id); }
    // While a deactivation is dispatched: the id of the control the page reported focused then, which
    // the page has moved the focus from by the time the program reads the event.
    std::optional<int>& ReportedFocus() noexcept { return reportedFocus_; }
    const std::optional<int>& ReportedFocus() const noexcept { return reportedFocus_; }

private:
    template <class Peer>
    static Peer* Find(const std::unordered_map<int, Peer*>& peers, int id) noexcept
    {
        const auto found = peers.find(id);
        return found == peers.end() ? nullptr : found->second;
    }

    std::unordered_map<int, WebFormWindow*> forms_;
    std::unordered_map<int, WebControl*> controls_;
    std::optional<int> reportedFocus_;
};
