/*
 * Checks how MessageDialog turns a message type, a set of buttons and an owner into a system box,
 * and the pressed button into a modal result. HeadlessDialogs stands in for the screen: it answers
 * as the test has arranged beforehand and records the box, which the test then compares field by
 * field. The answer must be set before the call, because MessageDialog returns only after the box
 * is dismissed.
 */
#include "IgnoredWindowEvents.h"

#include "platform/headless/HeadlessDialogs.h"
#include "platform/headless/HeadlessPlatform.h"
#include "runtime/Exception.h"
#include "ui/MessageDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

// The error box: titled and marked by its type, owned as asked, modal until the user dismisses it.
TEST(MessageDialogTest, ErrorBoxGoesToItsOwnerWithTheTypesTitleAndIcon)
{
    // Platform and events are declared before the window made from them, so they are destroyed
    // after it.
    HeadlessPlatform platform;
    IgnoredWindowEvents events;
    const std::unique_ptr<NativeFormWindow> form = platform.CreateFormWindow(events);

    struct Case {
        NativeFormWindow* Owner;
        // True for the row with a null owner: such a box falls to the application's window instead
        // of standing alone.
        bool OwnedByApplicationWindow;
    };
    for (const Case& row : {Case{form.get(), false}, Case{nullptr, true}}) {
        // New for each row, so the record of shown boxes starts empty and must hold exactly one
        // afterwards.
        HeadlessDialogs dialogs(platform);
        bool shownBeforeReturn = false;
        // The callback runs while the box is up and sets the flag before MessageDialog can return.
        dialogs.SetAnswer([&](const MessageBoxRecord&) { shownBeforeReturn = true; });

        EXPECT_EQ(MessageDialog(dialogs, row.Owner, "Boom?.", mtError, {mbOK}, mbOK), mrOk);

        EXPECT_TRUE(shownBeforeReturn);
        // Stops the test here when nothing was shown, since front() of an empty list is undefined.
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        const MessageBoxRecord& box = dialogs.Shown().front();
        EXPECT_EQ(box.Title, "Error");
        EXPECT_EQ(box.Text, "Boom?.");
        EXPECT_EQ(box.Icon, DialogIcon::Error);
        EXPECT_EQ(box.Owner, row.Owner);
        EXPECT_EQ(box.OwnedByApplicationWindow, row.OwnedByApplicationWindow);
    }
}

TEST(MessageDialogTest, ButtonsWithoutTheDefaultOrOutsideTheSystemSetsAreRefusedBeforeAnyBox)
{
    HeadlessPlatform platform;
    HeadlessDialogs dialogs(platform);
    // The first two calls lack the default button: one set is empty, the other offers Yes and No
    // with OK as default.
    EXPECT_THROW(MessageDialog(dialogs, nullptr, "text", mtError, {}, mbOK), EArgumentException);
    EXPECT_THROW(MessageDialog(dialogs, nullptr, "text", mtConfirmation, {mbYes, mbNo}, mbOK), EArgumentException);
    // Here the default is in the set, so the refusal comes from the combination: Yes with OK, and
    // Abort with Cancel, are not sets the system box offers.
    EXPECT_THROW(MessageDialog(dialogs, nullptr, "text", mtWarning, {mbYes, mbOK}, mbOK), EArgumentException);
    EXPECT_THROW(MessageDialog(dialogs, nullptr, "text", mtWarning, {mbAbort, mbCancel}, mbAbort), EArgumentException);
    EXPECT_TRUE(dialogs.Shown().empty());
}

// A question box: each type's title and icon, the buttons in the box's order, the default, and the
// result of what the user pressed (nullopt: the close box).
TEST(MessageDialogTest, QuestionBoxesReturnThePressedButtonsResult)
{
    using B = DialogButton;
    struct Case {
        TMsgDlgType Type;
        TMsgDlgButtons Buttons;
        TMsgDlgBtn Default;
        DialogButton ShownDefault;
        // What the simulated user does; it is independent of the default button, as in the row
        // that defaults to Cancel and returns mrNo.
        std::optional<DialogButton> Pressed;
        const char* Title;
        DialogIcon Icon;
        std::vector<DialogButton> Shown;
        TModalResult Expected;
    };
    // The first row passes Cancel, No, Yes and expects Yes, No, Cancel, so the order the caller
    // uses has no effect on the box. Closing the OK and Cancel box without a button gives
    // mrCancel.
    const Case cases[] = {
        {mtConfirmation, {mbCancel, mbNo, mbYes}, mbYes, B::Yes, B::Yes, "Confirm", DialogIcon::Question,
         {B::Yes, B::No, B::Cancel}, mrYes},
        {mtConfirmation, {mbYes, mbNo, mbCancel}, mbCancel, B::Cancel, B::No, "Confirm", DialogIcon::Question,
         {B::Yes, B::No, B::Cancel}, mrNo},
        {mtConfirmation, {mbYes, mbNo, mbCancel}, mbYes, B::Yes, B::Cancel, "Confirm", DialogIcon::Question,
         {B::Yes, B::No, B::Cancel}, mrCancel},
        {mtWarning, {mbOK, mbCancel}, mbOK, B::Ok, B::Ok, "Warning", DialogIcon::Warning, {B::Ok, B::Cancel}, mrOk},
        {mtWarning, {mbOK, mbCancel}, mbOK, B::Ok, std::nullopt, "Warning", DialogIcon::Warning, {B::Ok, B::Cancel}, mrCancel},
        {mtError, {mbAbort, mbRetry, mbIgnore}, mbRetry, B::Retry, B::Abort, "Error", DialogIcon::Error,
         {B::Abort, B::Retry, B::Ignore}, mrAbort},
        {mtError, {mbAbort, mbRetry, mbIgnore}, mbRetry, B::Retry, B::Retry, "Error", DialogIcon::Error,
         {B::Abort, B::Retry, B::Ignore}, mrRetry},
        {mtError, {mbAbort, mbRetry, mbIgnore}, mbRetry, B::Retry, B::Ignore, "Error", DialogIcon::Error,
         {B::Abort, B::Retry, B::Ignore}, mrIgnore},
        {mtInformation, {mbRetry, mbCancel}, mbCancel, B::Cancel, B::Retry, "Information", DialogIcon::Information,
         {B::Retry, B::Cancel}, mrRetry},
        {mtInformation, {mbYes, mbNo}, mbNo, B::No, B::No, "Information", DialogIcon::Information, {B::Yes, B::No}, mrNo},
    };
    HeadlessPlatform platform;
    IgnoredWindowEvents events;
    const std::unique_ptr<NativeFormWindow> form = platform.CreateFormWindow(events);
    for (const Case& row : cases) {
        HeadlessDialogs dialogs(platform);
        // Arranged before the call, which would otherwise have no chosen answer to return.
        dialogs.PressNext(row.Pressed);
        EXPECT_EQ(MessageDialog(dialogs, form.get(), "Save?", row.Type, row.Buttons, row.Default), row.Expected);
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        const MessageBoxRecord& box = dialogs.Shown().front();
        EXPECT_EQ(box.Title, row.Title);
        EXPECT_EQ(box.Text, "Save?");
        EXPECT_EQ(box.Icon, row.Icon);
        EXPECT_EQ(box.Owner, form.get());
        EXPECT_EQ(box.Buttons, row.Shown);
        EXPECT_EQ(box.Default, row.ShownDefault);
    }
}

} // namespace
