/*
 * Drives the global Application through its life on a headless window system: recording and
 * building forms, running the message loop, closing, terminating and reporting errors. A typical
 * test records a main form with CreateForm, adds script steps to the platform's queue and calls
 * Run, which carries out the steps while the loop is going. The steps post closes, quits or other
 * messages, and the checks after Run look at what the application and the queue are left with.
 * Steps capture local variables by reference, so those must live until Run returns.
 */
#include "ApplicationFixture.h"
#include "TestForms.h"

#include "ui/ErrorText.h"

#include <functional>

namespace {
using ApplicationTest = ApplicationFixture;

// CreateForm keeps hold of the variable passed to it and fills it in during Run, so the variable
// must outlive that call. Until then there is neither a form nor a window.
TEST_F(ApplicationTest, CreateFormBeforeRunOnlyRecords)
{
    TBareForm* form = nullptr;
    Application->CreateForm(form);
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(platform.WindowsCreated(), 0);
    platform.Queue().AddScriptStep([&] {
        EXPECT_TRUE(Application->Running());
        EXPECT_EQ(Application->MainForm(), form);
        EXPECT_TRUE(form->Visible());
        platform.PostClose();
    });
    Application->Run();
    EXPECT_FALSE(Application->Running());
    EXPECT_NE(form, nullptr);
    EXPECT_FALSE(platform.Queue().ScriptExhausted());
}

TEST_F(ApplicationTest, CreateFormAfterTheFormsAreBuiltBuildsAtOnce)
{
    TBareForm* main = nullptr;
    TBareForm* later = nullptr;
    Application->CreateForm(main);
    platform.Queue().AddScriptStep([&] {
        // Run has already built the recorded forms by the time a step executes, so this call fills
        // its variable before returning. The new form is owned by the application but is neither
        // shown nor made the main form.
        Application->CreateForm(later);
        EXPECT_NE(later, nullptr);
        EXPECT_FALSE(later->Visible());
        platform.PostQuit();
    });
    Application->Run();
    EXPECT_EQ(Application->MainForm(), main);
    EXPECT_EQ(Application->Components().size(), 2u);
}

// Create hides the concrete form class behind a TForm variable, so one loop can try them all.
// FormsLeftOwned is also the number of windows expected to remain.
struct FailedBuildCase {
    const char* What;
    std::function<void(TForm*&)> Create;
    const char* Message;
    std::size_t FormsLeftOwned;
};

// In the first two rows construction itself fails and no form survives. In the last, OnCreate
// throws on a form already constructed, which stays owned by the application although the variable
// is null.
const FailedBuildCase kFailedBuildCases[] = {
    {"constructor throws", [](TForm*& v) { Application->CreateForm<TThrowingConstructorForm>(v); },
     "constructor failed", 0},
    {"no stored description", [](TForm*& v) { Application->CreateForm<TUndescribedForm>(v); },
     "Resource TUndescribedForm not found", 0},
    {"OnCreate throws", [](TForm*& v) { Application->CreateForm<TThrowingCreateForm>(v); }, "OnCreate failed", 1},
};

TEST_F(ApplicationTest, AFailedBuildLeavesRunWithTheVariableNullAndNoWindowShown)
{
    for (const FailedBuildCase& row : kFailedBuildCases) {
        SCOPED_TRACE(row.What);
        // A new application for each row drops the forms and recorded creations of the row before.
        // The platform is shared, so the counts of windows ever shown and messages dispatched must
        // stay at 0 across all rows.
        DestroyApplication();
        RecreateApplication();
        TForm* variable = nullptr;
        row.Create(variable);
        try {
            Application->Run();
            ADD_FAILURE() << "Run returned";
        } catch (const Exception& E) {
            EXPECT_EQ(E.Message(), row.Message);
        }
        EXPECT_EQ(variable, nullptr);
        EXPECT_EQ(Application->MainForm(), nullptr);
        EXPECT_EQ(Application->Components().size(), row.FormsLeftOwned);
        EXPECT_EQ(platform.Windows().size(), row.FormsLeftOwned);
        EXPECT_EQ(platform.WindowsEverShown(), 0);
        EXPECT_EQ(platform.Queue().DispatchedCount(), 0) << "the loop never started";
    }
}

// Terminate is called while a message is being handled, with another already waiting. The quit
// lands behind that one, so both entries are recorded before Run returns.
TEST_F(ApplicationTest, TerminateEndsTheLoopAfterTheMessagesAlreadyQueued)
{
    TBareForm* form = nullptr;
    Application->CreateForm(form);
    std::vector<std::string> handled;
    platform.Queue().AddScriptStep([&] {
        platform.Queue().Post([&] {
            handled.push_back("terminate");
            Application->Terminate();
        });
        platform.Queue().Post([&] { handled.push_back("queued before the quit"); });
    });
    Application->Run();
    EXPECT_EQ(handled, (std::vector<std::string>{"terminate", "queued before the quit"}));
    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(form->Visible()) << "the window stays until the form is destroyed";
}

TEST_F(ApplicationTest, CloseTwiceAndCloseDuringCloseTerminateOnce)
{
    TBareForm* form = nullptr;
    Application->CreateForm(form);
    int closes = 0;
    platform.Queue().AddScriptStep([&] {
        form->OnClose = [&](TObject*, TCloseAction& action) {
            ++closes;
            // Closing from inside the close handler must not run the handler again, or this would
            // recurse without end. The check that follows shows caHide is the action proposed for
            // a main form before a handler changes it.
            form->Close();
            EXPECT_EQ(action, caHide);
        };
        // Outside a dispatch each termination posts its quit at once, so a second one would show.
        form->Close();
        form->Close();
    });
    Application->Run();
    EXPECT_EQ(closes, 2) << "the nested Close did nothing; the second one closed again without harm";
    EXPECT_EQ(platform.Queue().QuitsPosted(), 1) << "one termination";
    EXPECT_EQ(platform.Queue().PendingCount(), 0u);
    EXPECT_FALSE(platform.Queue().ScriptExhausted());
}

// Both closes are queued before either is handled. The first terminates and its quit goes behind
// the second close; the second close is then handled and another quit follows. The loop stops at
// the first quit, leaving one message pending.
TEST_F(ApplicationTest, AfterTerminationAQuitFollowsEachMessageAndTheFirstEndsTheLoop)
{
    TBareForm* form = nullptr;
    Application->CreateForm(form);
    int closes = 0;
    platform.Queue().AddScriptStep([&] {
        form->OnClose = [&](TObject*, TCloseAction&) { ++closes; };
        platform.PostClose();
        platform.PostClose();
    });
    Application->Run();
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(platform.Queue().QuitsPosted(), 2) << "one after each dispatched close";
    EXPECT_EQ(platform.Queue().PendingCount(), 1u) << "the loop ended at the first quit";
}

// A second form's window, shown over the main form, with the close action its OnClose sets.
TForm* ShowSecondForm(TCloseAction action)
{
    // Made directly instead of through CreateForm, so it exists and is shown at once. Passing
    // Application as owner is what makes it count in Components.
    auto* second = new TBareForm(Application);
    second->OnClose = [action](TObject*, TCloseAction& chosen) { chosen = action; };
    second->Show();
    return second;
}

// Relies on a posted close going to the form in front and being handled before the next step runs.
// That is why each step queues one close and the following step checks its effect.
TEST_F(ApplicationTest, CloseActionsFreeMinimiseOrHide)
{
    TBareForm* form = nullptr;
    Application->CreateForm(form);
    TForm* hidden = nullptr;
    platform.Queue().AddScriptStep([&] {
        hidden = ShowSecondForm(caHide);
        platform.PostClose();
    });
    platform.Queue().AddScriptStep([&] {
        EXPECT_FALSE(hidden->Visible());
        EXPECT_EQ(Application->Components().size(), 2u) << "a hidden form lives on";
        // This makes three owned forms for a moment: main, hidden and this one. The next step
        // expects two again, since caFree destroys the form where caHide kept it.
        ShowSecondForm(caFree);
        platform.PostClose();
    });
    platform.Queue().AddScriptStep([&] {
        EXPECT_EQ(Application->Components().size(), 2u) << "the freed form is gone after its close";
        EXPECT_EQ(platform.Windows().size(), 2u);
        // The main form is the one in front again, so the close posted below reaches it.
        // Minimising does not terminate, so the last step has to post the quit itself.
        form->OnClose = [](TObject*, TCloseAction& action) { action = caMinimize; };
        platform.PostClose();
    });
    platform.Queue().AddScriptStep([&] {
        EXPECT_TRUE(static_cast<HeadlessWindow&>(form->Window()).Minimized());
        EXPECT_FALSE(Application->Terminated()) << "a minimised main form keeps the loop running";
        platform.PostQuit();
    });
    Application->Run();
    EXPECT_FALSE(platform.Queue().ScriptExhausted());
}

// The second form's handler stays set to caHide, so it can be hidden, shown and hidden again with
// the same window. Hiding it must not end the program; closing the main form must.
TEST_F(ApplicationTest, AHiddenSecondFormShowsAgainAndTheMainFormsCloseStillEndsTheProgram)
{
    TBareForm* form = nullptr;
    Application->CreateForm(form);
    TForm* second = nullptr;
    platform.Queue().AddScriptStep([&] {
        second = ShowSecondForm(caHide);
        platform.PostClose();
    });
    platform.Queue().AddScriptStep([&] {
        ASSERT_FALSE(second->Visible());
        second->Show();
        EXPECT_TRUE(second->Visible());
        EXPECT_EQ(platform.TopWindow(), &second->Window()) << "the same window comes back";
        EXPECT_EQ(platform.Windows().size(), 2u);
        EXPECT_EQ(Application->ActiveForm(), second);
        platform.PostClose();
    });
    platform.Queue().AddScriptStep([&] {
        EXPECT_FALSE(second->Visible()) << "hidden again by its second close";
        EXPECT_FALSE(Application->Terminated());
        platform.Queue().Send([&] { form->Close(); });
    });
    Application->Run();
    EXPECT_TRUE(Application->Terminated());
}

// Nothing is posted here: the close is sent, and no other message is queued to follow it. The loop
// must still get its quit, otherwise it would go on waiting after the only script step.
TEST_F(ApplicationTest, ACloseSentWhileTheQueueIsEmptyStillEndsTheLoop)
{
    TBareForm* form = nullptr;
    Application->CreateForm(form);
    platform.Queue().AddScriptStep([&] { platform.Queue().Send([&] { form->Close(); }); });
    Application->Run();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(platform.Queue().ScriptExhausted()) << "the loop waited with the quit still to post";
}

TEST_F(ApplicationTest, CloseActionNoneKeepsTheLoopRunning)
{
    TBareForm* form = nullptr;
    Application->CreateForm(form);
    platform.Queue().AddScriptStep([&] {
        // caNone turns the close down, so the main form does not terminate the application and the
        // loop needs the explicit quit from the next step.
        form->OnClose = [](TObject*, TCloseAction& action) { action = caNone; };
        platform.PostClose();
    });
    platform.Queue().AddScriptStep([&] {
        EXPECT_FALSE(Application->Terminated());
        platform.PostQuit();
    });
    Application->Run();
    EXPECT_FALSE(platform.Queue().ScriptExhausted());
}

TEST_F(ApplicationTest, TheLoopIdlesThenBlocksAndReportsIdleFailures)
{
    TBareForm* form = nullptr;
    Application->CreateForm(form);
    int idleRuns = 0;
    // Only the first idle run throws. The failure is shown in a message box, with a full stop
    // added to its text, and the loop carries on to later idle runs.
    platform.Queue().SetIdleWork([&] {
        if (++idleRuns == 1)
            throw Exception("idle failed");
    });
    // An empty step queues nothing, so the loop has to go on to the next one for its quit.
    platform.Queue().AddScriptStep([] {});
    platform.Queue().AddScriptStep([&] { platform.PostQuit(); });
    Application->Run();
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"idle failed."}));
    EXPECT_EQ(platform.Queue().WaitCount(), 1) << "no block after the failed idle work; one after the next";
}

TEST_F(ApplicationTest, HandleExceptionPrefersOnExceptionAndSkipsEAbort)
{
    std::vector<std::string> seen;
    Application->OnException = [&](TObject* Sender, const Exception& E) {
        EXPECT_EQ(Sender, Application);
        seen.push_back(E.Message());
    };
    // The std::function type gives the two lambdas a common type, which the initializer list
    // needs.
    for (auto thrower : std::initializer_list<std::function<void()>>{[] { throw Exception("routed"); },
                                                                       [] { throw EAbort("silent"); }}) {
        try {
            thrower();
        } catch (...) {
            // HandleException is not given the exception, so it has to be called inside the catch
            // block, while the exception is still the current one. With OnException set, the
            // ordinary exception goes to the handler and no box is shown; EAbort reaches neither.
            Application->HandleException(Application);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"routed"}));
    EXPECT_TRUE(platform.Boxes().Shown().empty());
}

TEST(ApplicationErrorText, FollowsTheRuntimeFormat)
{
    const void* address = reinterpret_cast<const void*>(std::uintptr_t{0x4A3F10});
    // The address is padded to two hex digits for each byte of a pointer. 4A3F10 has six digits,
    // so 8-byte pointers need ten zeros in front and 4-byte pointers two.
    const std::string digits(2 * sizeof(void*) - 6, '0');
    // Without a detail text the second line is empty but keeps its line end; the call below fills
    // that line.
    EXPECT_EQ(ApplicationErrorText("Foo", "anchordemo", address),
              "Exception Foo in module anchordemo at " + digits + "4A3F10.\r\n\r\n");
    EXPECT_EQ(ApplicationErrorText("Foo", "anchordemo", address, "what it said"),
              "Exception Foo in module anchordemo at " + digits + "4A3F10.\r\nwhat it said\r\n");
}
}
