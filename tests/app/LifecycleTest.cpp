/*
 * Runs the program from app main to exit on the headless platform and checks what exists at each
 * stage: before Run, during FormCreate, at the first showing, in the message loop and after the
 * form is destroyed. Input and checks are queued as script steps before RunApp, which returns the
 * exit code. Classes derived from TForm1 take its place to watch FormCreate or to make the start
 * fail. App main functions are plain function pointers and cannot capture, so they pass their
 * findings out through static variables.
 */
#include "ProgramFixture.h"

namespace {
// What TProbeForm1's FormCreate saw.
struct CreateProbe {
    int Calls = 0;
    // Both flags start at the value the test rejects, so a FormCreate that never ran cannot pass.
    bool Form1WasThisForm = false;
    bool WindowWasVisible = true;
    ClientSize Client;
    Placement ControlsBefore;
};

// TForm1 with a FormCreate that records what it sees before doing TForm1's work.
class TProbeForm1 : public TForm1 {
    DECLARE_CLASS_INFO(TProbeForm1, TForm1)
    using TForm1::TForm1;

    // Static because the form is destroyed before RunApp returns, and the test reads the record
    // after that.
    static inline CreateProbe probe;

    void ProbeFormCreate(TObject* Sender)
    {
        ++probe.Calls;
        probe.Form1WasThisForm = Form1 == this;
        probe.WindowWasVisible = Visible();
        probe.Client = CurrentClientSize();
        probe.ControlsBefore = PlacementOf(*this);
        FormCreate(Sender);
    }
};

// Published under the name FormCreate, so that the description stored for TForm1 reaches the probe
// unchanged.
const PublishedMethod kProbeMethods[] = {
    {"FormCreate",
     [](TObject& instance) -> TNotifyEvent {
         // The downcast holds because this table belongs to TProbeForm1's class info. The handler
         // keeps a bare pointer, so it must not outlive the form.
         auto* form = &static_cast<TProbeForm1&>(instance);
         return [form](TObject* Sender) { form->ProbeFormCreate(Sender); };
     }},
};
const TClassInfo TProbeForm1::ClassInfoData = ClassInfoFor<TProbeForm1>({.Methods = kProbeMethods});

// TForm1 whose FormCreate throws.
class TFailingForm1 : public TForm1 {
    DECLARE_CLASS_INFO(TFailingForm1, TForm1)
    using TForm1::TForm1;
};
const PublishedMethod kFailingMethods[] = {
    {"FormCreate", [](TObject&) -> TNotifyEvent { return [](TObject*) { throw EAbort("FormCreate failed"); }; }},
};
const TClassInfo TFailingForm1::ClassInfoData = ClassInfoFor<TFailingForm1>({.Methods = kFailingMethods});

// TForm1 whose constructor throws once the base form exists.
class TThrowingForm1 : public TForm1 {
    DECLARE_CLASS_INFO(TThrowingForm1, TForm1)
    explicit TThrowingForm1(TComponent* Owner) : TForm1(Owner) { throw 42; }
};
const TClassInfo TThrowingForm1::ClassInfoData = ClassInfoFor<TThrowingForm1>();

using LifecycleTest = ProgramFixture;

TEST_F(LifecycleTest, RunsUntilClosedAndDestroysTheFormAfterAppMainReturns)
{
    static bool formAliveAfterAppMain;
    static HeadlessWindow* shownWindow;
    platform.SetOnWindowShown([](HeadlessWindow& window) {
        shownWindow = &window;
        EXPECT_EQ(Form1->Memo1->Anchors().Bits(), 0x0F) << "FormCreate has run before the showing";
        EXPECT_EQ(window.FocusedControl(), nullptr);
    });
    platform.Queue().AddScriptStep([this] {
        ASSERT_NE(Form1, nullptr);
        EXPECT_EQ(Application->MainForm(), Form1);
        EXPECT_EQ(platform.TopWindow(), shownWindow);
        EXPECT_EQ(Form1->CurrentClientSize(), (ClientSize{529, 312}));
        EXPECT_EQ(PlacementOf(*Form1), ExpectedPlacement(529, 312));
        platform.PostClose();
    });
    const int exitCode = RunApp([] {
        const int result = AppMain();
        // Read between AppMain's return and the exit step of RunProgram, the one moment that shows
        // the form outliving AppMain.
        formAliveAfterAppMain = current->platform.Windows().size() == 1 && Form1 && Form1->Memo1;
        return result;
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(formAliveAfterAppMain);
    EXPECT_TRUE(platform.Windows().empty()) << "the exit step destroyed the form and its window";
    EXPECT_EQ(platform.WindowsCreated(), 1);
    EXPECT_EQ(platform.ServiceInitializations(), 1);
    EXPECT_TRUE(platform.Boxes().Shown().empty());
    EXPECT_FALSE(platform.Queue().ScriptExhausted());
}

TEST_F(LifecycleTest, NothingIsBuiltBetweenCreateFormAndRun)
{
    static bool nothingBuilt;
    RunApp([] {
        Application->Initialize();
        Application->CreateForm(Form1);
        nothingBuilt = Form1 == nullptr && current->platform.WindowsCreated() == 0;
        // No script step is queued here to close the program, so Terminate comes before Run to let
        // Run return.
        Application->Terminate();
        Application->Run();
        return 0;
    });
    EXPECT_TRUE(nothingBuilt);
}

TEST_F(LifecycleTest, FormCreateRunsOnceWithForm1SetBeforeTheWindowIsShown)
{
    platform.AddDataResource("TProbeForm1", StoredForm1Description());
    // The record is static and would carry its call count into a repeated run of the test.
    TProbeForm1::probe = {};
    platform.Queue().AddScriptStep([this] { platform.PostClose(); });
    EXPECT_EQ(RunApp([] { return RunMainForm<TProbeForm1>(Form1); }), 0);
    const CreateProbe& seen = TProbeForm1::probe;
    EXPECT_EQ(seen.Calls, 1);
    EXPECT_TRUE(seen.Form1WasThisForm);
    EXPECT_FALSE(seen.WindowWasVisible);
    EXPECT_EQ(seen.Client, (ClientSize{529, 312}));
    EXPECT_EQ(seen.ControlsBefore, ExpectedPlacement(529, 312)) << "all three controls at their stored bounds";
    EXPECT_EQ(platform.WindowsEverShown(), 1);
}

TEST_F(LifecycleTest, EndsOnCloseTwiceOrOnAQuitFromOutside)
{
    // Both closes are posted from one script step, so the second is already queued when the first
    // is handled.
    const std::function<void(HeadlessPlatform&)> endings[] = {
        [](HeadlessPlatform& p) {
            p.PostClose();
            p.PostClose();
        },
        [](HeadlessPlatform& p) { p.PostQuit(); },
    };
    for (const auto& ending : endings) {
        HeadlessPlatform fresh;
        fresh.AddDataResource("TFORM1", StoredForm1Description());
        fresh.Queue().AddScriptStep([&] { ending(fresh); });
        EXPECT_EQ(RunProgram(fresh, AppMain), 0);
        EXPECT_FALSE(fresh.Queue().ScriptExhausted());
        EXPECT_TRUE(fresh.Windows().empty());
        EXPECT_TRUE(fresh.Boxes().Shown().empty());
    }
}

TEST_F(LifecycleTest, KeyboardAndMouseReachTheControls)
{
    // Posted input is handled after the step that posts it returns, so each step checks what the
    // step before it sent.
    platform.Queue().AddScriptStep([this] {
        platform.PostTab();
        platform.PostType("abc");
    });
    platform.Queue().AddScriptStep([this] {
        EXPECT_EQ(Form1->FocusedControl(), Form1->Memo1) << "the first Tab goes to Memo1";
        EXPECT_EQ(Form1->Memo1->Text(), "abc");
        // Edit1 spans x 256 to 441 and Button1 starts at 440, so 440.5 lies in both; 500 below
        // lies in Button1 alone.
        platform.PostClick(440.5f, 19);
    });
    platform.Queue().AddScriptStep([this] {
        EXPECT_EQ(Form1->FocusedControl(), Form1->Edit1) << "Edit1 is on top in the overlap";
        platform.PostClick(500, 19);
        platform.PostTab();
    });
    platform.Queue().AddScriptStep([this] {
        EXPECT_EQ(Form1->FocusedControl(), Form1->Edit1) << "Tab after Button1 goes to Edit1";
        EXPECT_EQ(Form1->Button1->Text(), "Button1");
        EXPECT_TRUE(platform.Boxes().Shown().empty()) << "pressing the button does nothing";
        platform.PostClose();
    });
    EXPECT_EQ(RunApp(), 0);
    EXPECT_FALSE(platform.Queue().ScriptExhausted());
}

struct FailedStartCase {
    const char* What;
    std::function<void(HeadlessPlatform&)> Prepare;
    int (*AppMainFunction)();
    const char* BoxText;
};

// The box text follows the exception's message, with a full stop added after a letter: "FormCreate
// failed" becomes "FormCreate failed." An int carries no message, so its box is empty. EAbort is
// shown here, although it is silent when a handler throws it inside the loop.
const FailedStartCase kFailedStartCases[] = {
    {"no stored description", [](HeadlessPlatform&) {}, AppMain, "Resource TForm1 not found."},
    {"FormCreate throws EAbort",
     [](HeadlessPlatform& p) { p.AddDataResource("TFailingForm1", StoredForm1Description()); },
     [] { return RunMainForm<TFailingForm1>(Form1); }, "FormCreate failed."},
    {"constructor throws a non-exception",
     [](HeadlessPlatform& p) { p.AddDataResource("TThrowingForm1", StoredForm1Description()); },
     [] { return RunMainForm<TThrowingForm1>(Form1); }, ""},
};

TEST_F(LifecycleTest, AFailedStartIsReportedWithNoWindowShown)
{
    for (const FailedStartCase& row : kFailedStartCases) {
        SCOPED_TRACE(row.What);
        HeadlessPlatform fresh;
        row.Prepare(fresh);
        static bool form1NullAfterRun;
        // Holds the row's function for the lambda below, which cannot capture; it is set again for
        // each row before the run.
        static int (*inner)();
        inner = row.AppMainFunction;
        const int exitCode = RunProgram(fresh, [] {
            const int result = inner();
            form1NullAfterRun = Form1 == nullptr;
            return result;
        });
        EXPECT_EQ(exitCode, 0);
        EXPECT_TRUE(form1NullAfterRun);
        ASSERT_EQ(fresh.Boxes().Shown().size(), 1u);
        EXPECT_EQ(fresh.Boxes().Shown()[0].Title, "Error");
        EXPECT_EQ(fresh.Boxes().Shown()[0].Text, row.BoxText);
        EXPECT_EQ(fresh.Boxes().Shown()[0].Owner, nullptr);
        EXPECT_EQ(fresh.WindowsEverShown(), 0);
        EXPECT_TRUE(fresh.Windows().empty());
        // The start fails before the loop handles a message, so these runs end without a script
        // step that closes them.
        EXPECT_EQ(fresh.Queue().DispatchedCount(), 0);
    }
}
}
