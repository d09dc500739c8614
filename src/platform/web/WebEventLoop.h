#pragma once

#include "ui/platform/Platform.h"

class WebPeers;

// The page's queue. Waiting suspends the program (the browser runs on) until an event arrives; a
// quit is queued like any event, so it is taken after what was queued before it.
class WebEventLoop final : public EventLoop {
public:
    explicit WebEventLoop(const WebPeers& peers) : peers_(peers) {}

    PumpResult PumpOne() override;
    bool Idle() override { return true; }
    void WaitForMessage() override;
    void PostQuit() override;
    // The page has one thread: Wake is called on it, so the next wait only has to see a flag.
    void Wake() override { woken_ = true; }

private:
    const WebPeers& peers_;
    bool woken_ = false;
};
