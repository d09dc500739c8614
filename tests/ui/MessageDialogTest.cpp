#include "IgnoredWindowEvents.h"

#include "platform/headless/HeadlessDialogs.h"
#include "platform/headless/HeadlessPlatform.h"
#include "runtime/Exception.h"
#include "ui/MessageDialog.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The error box: titled and marked by its type, owned as asked, modal until the user dismisses it.
TEST(MessageDialogTest, ErrorBoxGoesToItsOwnerWithTheTypesTitleAndIcon)
{
    HeadlessPlatform platform;
    IgnoredWindowEvents events;
    const std::unique_ptr<NativeFormWindow> form = platform.CreateFormWindow(events);

    struct Case {
        NativeFormWindow* Owner;
        bool OwnedByApplicationWindow;
    };
    for (const Case& row : {Case{form.get(), false}, Case{nullptr, true}}) {
        HeadlessDialogs dialogs(platform);
        bool shownBeforeReturn = false;
        dialogs.SetAnswer([&](const MessageBoxRecord&) { shownBeforeReturn = true; });

        EXPECT_EQ(MessageDialog(dialogs, row.Owner, "Boom?.", mtError, {mbOK}, mbOK), mrOk);

        EXPECT_TRUE(shownBeforeReturn);
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        const MessageBoxRecord& box = dialogs.Shown().front();
        EXPECT_EQ(box.Title, "Error");
        EXPECT_EQ(box.Text, "Boom?.");
        EXPECT_EQ(box.Icon, DialogIcon::Error);
        EXPECT_EQ(box.Owner, row.Owner);
        EXPECT_EQ(box.OwnedByApplicationWindow, row.OwnedByApplicationWindow);
    }
}

TEST(MessageDialogTest, ButtonsWithoutTheDefaultAreRefusedBeforeAnyBox)
{
    HeadlessPlatform platform;
    HeadlessDialogs dialogs(platform);
    EXPECT_THROW(MessageDialog(dialogs, nullptr, "text", mtError, {}, mbOK), EArgumentException);
    EXPECT_TRUE(dialogs.Shown().empty());
}

} // namespace
