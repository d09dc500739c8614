#include "platform/headless/HeadlessEventLoop.h"

#include <cstdio>

EventLoop::PumpResult HeadlessEventLoop::PumpOne()
{
    if (FQueue.empty())
        return PumpResult::Empty;
    Entry entry = std::move(FQueue.front());
    FQueue.pop_front();
    if (entry.Quit)
        return PumpResult::Quit;
    ++FDispatched;
    entry.Call();
    return PumpResult::Dispatched;
}

bool HeadlessEventLoop::Idle()
{
    ++FIdleCount;
    if (FIdleWork)
        FIdleWork();
    return true;
}

void HeadlessEventLoop::WaitForMessage()
{
    ++FWaitCount;
    while (FQueue.empty() && !FScript.empty()) {
        ScriptStep step = std::move(FScript.front());
        FScript.pop_front();
        step();
    }
    if (FQueue.empty()) {
        FScriptExhausted = true;
        std::fputs("headless platform: the loop would block for ever (no scripted step left); posting quit\n",
                   stderr);
        PostQuit();
    }
}

void HeadlessEventLoop::PostQuit()
{
    ++FQuitsPosted;
    FQueue.push_back({.Call = {}, .Quit = true});
}

void HeadlessEventLoop::Post(Message message)
{
    FQueue.push_back({.Call = std::move(message)});
}

void HeadlessEventLoop::AddScriptStep(ScriptStep step)
{
    FScript.push_back(std::move(step));
}
