#pragma once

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

private:
    template <class Peer>
    static Peer* Find(const std::unordered_map<int, Peer*>& peers, int id) noexcept
    {
        const auto found = peers.find(id);
        return found == peers.end() ? nullptr : found->second;
    }

    std::unordered_map<int, WebFormWindow*> forms_;
    std::unordered_map<int, WebControl*> controls_;
};
