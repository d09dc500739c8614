#include "ApplicationFixture.h"
#include "IgnoredWindowEvents.h"
#include "TestForms.h"

#include <initializer_list>

namespace {
using ActiveFormTest = ApplicationFixture;

HeadlessWindow& WindowOf(const TForm& form)
{
    return static_cast<HeadlessWindow&>(form.Window());
}

TBareForm* ShowForm(TComponent* owner = Application)
{
    auto* form = new TBareForm(owner);
    form->Show();
    return form;
}

// Both sides must agree: the window system's active window and the application's active form.
void ExpectActive(const HeadlessPlatform& platform, const TForm* form, const char* when = "")
{
    SCOPED_TRACE(when);
    EXPECT_EQ(Application->ActiveForm(), form);
    EXPECT_EQ(platform.ActiveWindow(), form ? &WindowOf(*form) : nullptr);
}

TEST_F(ActiveFormTest, TheWindowActiveMostRecentlyTakesOverFromOneHiddenOrDestroyed)
{
    ExpectActive(platform, nullptr);
    TBareForm* a = ShowForm();
    TBareForm* b = ShowForm();
    TBareForm* c = ShowForm();
    ExpectActive(platform, c);

    WindowOf(*b).Activate();
    WindowOf(*a).Activate();
    ExpectActive(platform, a);
    EXPECT_EQ(platform.TopWindow(), &WindowOf(*a)) << "activation brings the window to the front";

    // b was active after c, though c was shown and created later.
    delete a;
    ExpectActive(platform, b);

    c->Close();
    ASSERT_FALSE(c->Visible());
    ExpectActive(platform, b, "hiding a window that is not active changes nothing");
    WindowOf(*c).Activate();
    ExpectActive(platform, b, "a hidden window cannot be activated");

    c->Show();
    ExpectActive(platform, c);
    c->Close();
    ExpectActive(platform, b);

    delete b;
    ExpectActive(platform, nullptr, "no shown window is left to take over");
    Application->ShowException(Exception("late"));
    ASSERT_EQ(platform.Boxes().Shown().size(), 1u);
    EXPECT_TRUE(platform.Boxes().Shown()[0].OwnedByApplicationWindow);
}

struct SecondFormCase {
    const char* What;
    TCloseAction Action;
    // The user is in another program when the second form goes, so no window of ours takes over.
    bool UserElsewhere;
    bool MainFormOwnsTheBox;
};

const SecondFormCase kSecondFormCases[] = {
    {"freed", caFree, false, true},
    {"hidden", caHide, false, true},
    {"freed while the user is in another program", caFree, true, false},
};

// A second form, shown over the main form, goes by its close action; then a handler fails. The
// error box belongs to the window the user now works in: the main form's once the window system
// has activated it, none while another program's window is active.
TEST_F(ActiveFormTest, AnErrorAfterTheActiveFormWentIsOwnedByTheWindowThatTookOver)
{
    for (const SecondFormCase& row : kSecondFormCases) {
        SCOPED_TRACE(row.What);
        DestroyApplication();
        RecreateApplication();
        const std::size_t boxesBefore = platform.Boxes().Shown().size();
        TBareForm* main = nullptr;
        Application->CreateForm(main);
        TForm* second = nullptr;
        platform.Queue().AddScriptStep([&] {
            second = ShowForm();
            second->OnClose = [&row](TObject*, TCloseAction& action) { action = row.Action; };
            ExpectActive(platform, second);
            if (row.UserElsewhere) {
                platform.ActivateOtherProgram();
                platform.Queue().Post([&] { second->Close(); });
            } else {
                platform.PostClose();
            }
        });
        platform.Queue().AddScriptStep([&] {
            if (row.Action == caFree)
                EXPECT_EQ(Application->Components().size(), 1u) << "the second form is gone";
            else
                EXPECT_FALSE(second->Visible());
            platform.Queue().Post([] { throw Exception("handler failed"); });
            platform.PostQuit();
        });
        Application->Run();

        const std::vector<MessageBoxRecord>& shown = platform.Boxes().Shown();
        ASSERT_EQ(shown.size(), boxesBefore + 1);
        const MessageBoxRecord& box = shown.back();
        EXPECT_EQ(box.Text, "handler failed.");
        EXPECT_EQ(box.Owner, row.MainFormOwnsTheBox ? &main->Window() : nullptr);
        EXPECT_EQ(box.OwnedByApplicationWindow, !row.MainFormOwnsTheBox);
    }
}

TEST_F(ActiveFormTest, AFormFreedWithTheActiveFormItOwnsIsNotLeftActive)
{
    TBareForm* owner = ShowForm();
    ShowForm(owner);
    // The owned form goes first; the window system then activates the owner's window, still shown
    // while its form is being destroyed.
    delete owner;
    ExpectActive(platform, nullptr);
    Application->ShowException(Exception("late"));
    ASSERT_EQ(platform.Boxes().Shown().size(), 1u);
    EXPECT_TRUE(platform.Boxes().Shown()[0].OwnedByApplicationWindow);
}
}

namespace {
struct ActivationEvents final : IgnoredWindowEvents {
    bool throwOnActivation = false;
    void WindowActivated() override
    {
        if (throwOnActivation)
            throw Exception("activation failed");
    }
};

TEST(HeadlessActivation, WhatTheWindowTakingOverFromADestroyedOneThrowsLeavesTheNextMessage)
{
    HeadlessPlatform platform;
    ActivationEvents behindEvents;
    ActivationEvents frontEvents;
    std::unique_ptr<NativeFormWindow> behind = platform.CreateFormWindow(behindEvents);
    std::unique_ptr<NativeFormWindow> front = platform.CreateFormWindow(frontEvents);
    behind->Show();
    front->Show();
    behindEvents.throwOnActivation = true;
    front.reset();
    EXPECT_EQ(platform.ActiveWindow(), behind.get());
    try {
        platform.Queue().PumpOne();
        ADD_FAILURE() << "nothing was rethrown";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), "activation failed");
    }
}
}
