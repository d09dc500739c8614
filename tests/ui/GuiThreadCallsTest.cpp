// Calls that worker threads hand to the GUI thread, on the headless window system whose loop
// blocks until it is woken once its script is done.
#include "ApplicationFixture.h"
#include "TestForms.h"

#include <atomic>
#include <functional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace {

// The thread that runs the test is the GUI thread. Most tests start one worker from inside the
// running loop, let it hand over calls, and read the results after the join.
class GuiThreadCallsTest : public ApplicationFixture {
protected:
    GuiThreadCallsTest()
    {
        Application->CreateForm(mainForm);
        platform.Queue().BlockWhenScriptEnds();
    }
    // Some tests have destroyed the application or joined the worker already, so both steps must
    // allow for that. A std::thread that is still joinable when destroyed would end the whole
    // process.
    ~GuiThreadCallsTest() override
    {
        // A failed test may leave the worker waiting; closing the application releases it.
        DestroyApplication();
        if (worker.joinable())
            worker.join();
    }

    // Runs the loop; once it would block, work starts on a worker, which has to end the loop.
    void RunWithWorker(std::function<void()> work)
    {
        // Started from a script step, so the worker cannot hand over a call before the loop runs.
        platform.Queue().AddScriptStep([this, work = std::move(work)] { worker = std::thread(work); });
        Application->Run();
        // The join also makes the worker's writes visible here, which is why the tests can collect
        // results in plain variables.
        worker.join();
    }

    TBareForm* mainForm = nullptr;
    // Bound to the application that exists when the test starts and does not follow a later
    // RecreateApplication; a test that recreates it has to go through Application.
    TApplication& app = *Application;
    std::thread worker;
    const std::thread::id guiThread = std::this_thread::get_id();
};

// Looks up Application when called, so it also fits a recreated one. It serves both as a
// handed-over call and as a script step.
const auto kTerminate = [] { Application->Terminate(); };

TEST_F(GuiThreadCallsTest, AWaitedCallRunsOnTheGuiThreadAndItsExceptionReachesTheWorker)
{
    // A script step is on the GUI thread. Waiting there for a queued call would hang, since the
    // loop that should run it is the one waiting.
    platform.Queue().AddScriptStep([&] {
        bool ranAtOnce = false;
        EXPECT_TRUE(app.RunOnGuiThread([&] { ranAtOnce = true; }));
        EXPECT_TRUE(ranAtOnce) << "on the GUI thread the call runs at once";
    });
    std::thread::id ranOn;
    bool returned = false;
    std::string caught;
    RunWithWorker([&] {
        returned = app.RunOnGuiThread([&] { ranOn = std::this_thread::get_id(); });
        // Thrown on the GUI thread and caught on the worker as EReadError, so the exception keeps
        // its type on the way.
        try {
            app.RunOnGuiThread([] { throw EReadError("stream broken"); });
        } catch (const EReadError& E) {
            caught = E.Message();
        }
        app.RunOnGuiThread(kTerminate);
    });
    EXPECT_TRUE(returned);
    EXPECT_EQ(ranOn, guiThread);
    EXPECT_EQ(caught, "stream broken");
    EXPECT_TRUE(platform.Boxes().Shown().empty()) << "the worker had the exception; nothing was reported";
}

TEST_F(GuiThreadCallsTest, QueuedCallsRunInOrderAndTheApplicationReportsWhatTheyThrow)
{
    std::vector<int> order;
    platform.Queue().AddScriptStep([&] {
        EXPECT_TRUE(app.QueueOnGuiThread([&] { order.push_back(0); }));
        EXPECT_TRUE(order.empty()) << "queued on the GUI thread too, not run at once";
    });
    std::vector<bool> accepted;
    RunWithWorker([&] {
        for (int i = 1; i <= 3; ++i) {
            accepted.push_back(app.QueueOnGuiThread([&order, i] { order.push_back(i); }));
            // Queued between 2 and 3, so the 3 in the order shows that a throwing call does not
            // stop those behind it. With the three numbers and the closing call this makes five
            // accepted calls.
            if (i == 2)
                accepted.push_back(app.QueueOnGuiThread([] { throw Exception("queued call failed"); }));
        }
        accepted.push_back(app.QueueOnGuiThread(kTerminate));
    });
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(accepted, std::vector<bool>(5, true));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"queued call failed."});
}

TEST_F(GuiThreadCallsTest, ABlockedLoopWakesAtOnceForAHandedOverCall)
{
    bool ran = false;
    RunWithWorker([&] {
        // Without this the call might be queued before the loop blocks, and the test would pass
        // without any waking.
        platform.Queue().AwaitBlocked();
        EXPECT_TRUE(app.RunOnGuiThread([&] {
            ran = true;
            Application->Terminate();
        }));
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(platform.Queue().BlockedCount(), 1);
    EXPECT_EQ(platform.Queue().WaitCount(), 1) << "the blocked wait returned for the call; no other wait ran";
}

TEST_F(GuiThreadCallsTest, ShowExceptionFromAWorkerShowsTheBoxOnTheGuiThreadAndWaitsForIt)
{
    std::thread::id shownOn;
    bool dismissed = false;
    platform.Boxes().SetAnswer([&](const MessageBoxRecord&) {
        shownOn = std::this_thread::get_id();
        dismissed = true;
    });
    bool dismissedWhenReturned = false;
    RunWithWorker([&] {
        app.ShowException(Exception("worker failed"));
        // Copied as soon as ShowException returns; it would be false if the worker had not been
        // held until the box was dismissed.
        dismissedWhenReturned = dismissed;
        app.RunOnGuiThread(kTerminate);
    });
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"worker failed."});
    EXPECT_EQ(shownOn, guiThread);
    EXPECT_TRUE(dismissedWhenReturned);

    std::thread late([&] { app.ShowException(Exception("after the loop")); });
    late.join();
    EXPECT_EQ(platform.Boxes().Shown().size(), 1u) << "once the loop has ended a report shows nothing";
}

TEST_F(GuiThreadCallsTest, OnIdleRunsInTheIdleWorkAndDoneFalseKeepsTheLoopFromBlocking)
{
    EXPECT_FALSE(Application->OnIdle);
    int calls = 0;
    // Done arrives as true on each call. The first call throws, the second sets it to false (2 is
    // below 3) and so brings the third, which leaves it true. Only then does the loop wait, once,
    // and the script step ends it.
    Application->OnIdle = [&](TObject* Sender, bool& Done) {
        EXPECT_EQ(Sender, Application);
        EXPECT_TRUE(Done);
        if (++calls == 1)
            throw Exception("idle failed");
        Done = calls >= 3;
    };
    platform.Queue().AddScriptStep(kTerminate);
    Application->Run();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(platform.Queue().WaitCount(), 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"idle failed."});
}

TEST_F(GuiThreadCallsTest, DestroyingTheApplicationReleasesAWaitingWorker)
{
    bool ran = false;
    // Starts as true, so the false expected below can only come from the refused call.
    bool result = true;
    worker = std::thread([&] { result = app.RunOnGuiThread([&] { ran = true; }); });
    // Woken when the worker's call is queued.
    platform.Queue().WaitForMessage();
    // Has to come before the join: no loop runs in this test, so the worker's call would never be
    // run and the join would not return.
    DestroyApplication();
    worker.join();
    EXPECT_FALSE(result);
    EXPECT_FALSE(ran);
}

TEST_F(GuiThreadCallsTest, TheLoopEndingReleasesAWaitingWorkerAndRefusesLaterCalls)
{
    bool ran = false;
    bool result = true;
    platform.Queue().AddScriptStep([&] {
        // The worker starts inside a posted call that is still running when its own call is
        // queued. The loop therefore cannot reach that call before Terminate, and the worker is
        // surely waiting when the loop ends.
        platform.Queue().Post([&] {
            worker = std::thread([&] { result = app.RunOnGuiThread([&] { ran = true; }); });
            platform.Queue().WaitForMessage();
            Application->Terminate();
        });
    });
    Application->Run();
    worker.join();
    EXPECT_FALSE(result);
    EXPECT_FALSE(ran);

    EXPECT_FALSE(app.QueueOnGuiThread([&] { ran = true; }));
    bool late = true;
    // The second call is tried only because the first is refused; late stays false only if both
    // are.
    std::thread lateWorker([&] { late = app.RunOnGuiThread([&] { ran = true; }) || app.QueueOnGuiThread([] {}); });
    lateWorker.join();
    EXPECT_FALSE(late);
    EXPECT_FALSE(ran);
}

// What a worker form's calls saw. Calls count as late once the form is destroyed or the loop's end
// has been asked for.
struct WorkerProbe {
    // The plain fields are touched only on the GUI thread while the worker runs, where its calls,
    // the form's destructor and the closing step all run. The refused flag is set by the worker
    // itself and is therefore atomic.
    bool open = true;
    int calls = 0;
    int lateCalls = 0;
    std::function<void()> onCall;
    std::atomic<bool> refused{false};
};

// Hands calls without pause, queued and waited, until one is refused; its destructor waits for it.
class TWorkerForm : public TBareForm {
    DECLARE_CLASS_INFO(TWorkerForm, TBareForm)

    explicit TWorkerForm(TComponent* Owner) : TBareForm(Owner) {}
    ~TWorkerForm() override
    {
        // Closed before the wait, so a call still run during WaitForThread counts as late. The
        // wait must happen in this body, because FWorker may not be destroyed while joinable.
        if (FProbe)
            FProbe->open = false;
        Application->WaitForThread(FWorker);
    }

    void Start(WorkerProbe& probe)
    {
        FProbe = &probe;
        // The Application pointer is copied on the GUI thread, so the worker does not read the
        // global while it may change. The probe is held by reference and has to outlive the
        // worker.
        FWorker = std::thread([&probe, application = Application] {
            const auto call = [&probe] {
                ++(probe.open ? probe.calls : probe.lateCalls);
                probe.onCall();
            };
            // Each round queues one call and then waits for another, so the queue cannot grow
            // without limit. The first refusal of either kind ends the loop.
            while (application->QueueOnGuiThread(call) && application->RunOnGuiThread(call)) {
            }
            probe.refused = true;
        });
    }

private:
    WorkerProbe* FProbe = nullptr;
    std::thread FWorker;
};

const TClassInfo TWorkerForm::ClassInfoData = ClassInfoFor<TWorkerForm>();

struct ClosingCase {
    const char* What;
    // Posted once the worker's calls have run a while.
    std::function<void(TWorkerForm*&, WorkerProbe&, HeadlessEventLoop&)> Close;
};

const ClosingCase kClosingCases[] = {
    {"the form is freed while the loop goes on",
     [](TWorkerForm*& form, WorkerProbe&, HeadlessEventLoop& loop) {
         delete form;
         // The loop idles once more, without the worker's calls, before it ends.
         loop.AddScriptStep(kTerminate);
     }},
    {"the loop ends",
     [](TWorkerForm*&, WorkerProbe& probe, HeadlessEventLoop&) {
         Application->Terminate();
         probe.open = false;
     }},
};

TEST_F(GuiThreadCallsTest, ClosingWhileAWorkerKeepsHandingCallsRefusesThemWithoutDeadlock)
{
    for (const ClosingCase& row : kClosingCases) {
        SCOPED_TRACE(row.What);
        DestroyApplication();
        RecreateApplication();
        Application->CreateForm(mainForm);
        TWorkerForm* form = nullptr;
        Application->CreateForm(form);
        WorkerProbe probe;
        probe.onCall = [&] {
            // The count passes 20 once, so closing is posted once. It is posted, not done here,
            // because this may be a call the worker waits on, and freeing the form inside it would
            // wait for that same worker.
            if (probe.open && probe.calls == 20)
                platform.Queue().Post([&] { row.Close(form, probe, platform.Queue()); });
        };
        platform.Queue().AddScriptStep([&] { form->Start(probe); });
        Application->Run();
        // Frees the form if the row has not, and its destructor waits for the worker. So refused
        // is final when checked, and the worker is done with the probe before it goes out of
        // scope.
        DestroyApplication();
        EXPECT_TRUE(probe.refused);
        EXPECT_GE(probe.calls, 20);
        EXPECT_EQ(probe.lateCalls, 0);
    }
}

TEST_F(GuiThreadCallsTest, WaitForThreadAsksAJthreadToStopAndRefusesItsCalls)
{
    bool ran = false;
    bool result = true;
    bool stopRequested = false;
    std::jthread stoppable([&](std::stop_token stop) {
        result = app.RunOnGuiThread([&] { ran = true; });
        // Read after the refused call returns, so the stop must have been requested before the
        // worker was released.
        stopRequested = stop.stop_requested();
    });
    platform.Queue().WaitForMessage();
    app.WaitForThread(stoppable);
    EXPECT_FALSE(stoppable.joinable());
    EXPECT_FALSE(result);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(stopRequested);

    bool queued = false;
    // Queueing does not wait for the call to run, so this thread can be joined although no loop is
    // running.
    std::thread next([&] { queued = app.QueueOnGuiThread([] {}); });
    next.join();
    EXPECT_TRUE(queued) << "a thread that ended no longer shuts out a new one";
}

TEST_F(GuiThreadCallsTest, WaitingForAThreadInsideItsOwnWaitedCallThrowsInsteadOfHanging)
{
    std::string caught;
    RunWithWorker([&] {
        try {
            // The worker waits for this call while the call would wait for the worker. The
            // exception travels back through RunOnGuiThread to the worker, and the thread has to
            // stay joinable, since RunWithWorker joins it afterwards.
            app.RunOnGuiThread([&] { app.WaitForThread(worker); });
        } catch (const Exception& E) {
            caught = E.Message();
        }
        app.RunOnGuiThread(kTerminate);
    });
    EXPECT_EQ(caught, "A thread cannot be waited for inside a call that it waits on");
}

} // namespace
