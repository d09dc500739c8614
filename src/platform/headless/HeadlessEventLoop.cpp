#include "platform/headless/HeadlessEventLoop.h"

#include <cstdio>

EventLoop::PumpResult HeadlessEventLoop::PumpOne()
{
    while (!FSent.empty()) {
        Message sent = std::move(FSent.front());
        FSent.pop_front();
        sent();
    }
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
    // A sent message wakes the wait as a posted one does.
    while (FQueue.empty() && FSent.empty() && !FScript.empty()) {
        ScriptStep step = std::move(FScript.front());
        FScript.pop_front();
        step();
    }
    if (FQueue.empty() && FSent.empty()) {
        FScriptExhausted = true;
        std::fputs("headless platform: the loop would block for ever (no scripted step left); posting quit\n",
                   stderr);
        PostQuit();
    }
}

void HeadlessEventLoop::PostQuit()
{
    FQueue.push_back({.Call = {}, .Quit = true});
}

void HeadlessEventLoop::Post(Message message)
{
    FQueue.push_back({.Call = std::move(message)});
}

void HeadlessEventLoop::Send(Message message)
{
    FSent.push_back(std::move(message));
}

void HeadlessEventLoop::AddScriptStep(ScriptStep step)
{
    FScript.push_back(std::move(step));
}
