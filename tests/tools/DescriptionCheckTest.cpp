#include "DescriptionCheck.h"

#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/StandardControls.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {
CheckContext Context(std::optional<std::vector<std::string>> methods = std::nullopt)
{
    return {.Classes = StandardControlClasses(), .RootBase = &TForm::ClassInfoData, .Methods = std::move(methods)};
}

// A form with one button; rootLines go after the caption (line 3 on), buttonLines into the button.
std::string Form(const std::string& rootLines, const std::string& buttonLines = "")
{
    return "object Form2: TForm2\n"
           "  Caption = 'Settings'\n" +
           rootLines +
           "  object Button1: TButton\n" +
           buttonLines +
           "  end\n"
           "end\n";
}

struct MalformedCase {
    const char* What;
    std::string Text;
    std::vector<DescriptionProblem> Problems;
    std::optional<std::vector<std::string>> Methods = std::nullopt;
};

void ExpectProblems(const MalformedCase& row)
{
    SCOPED_TRACE(row.What);
    const CheckedDescription checked = ParseAndCheck(row.Text, Context(row.Methods));
    std::vector<std::string> found;
    std::vector<std::string> expected;
    for (const DescriptionProblem& problem : checked.Problems)
        found.push_back(FormatProblem("f", problem));
    for (const DescriptionProblem& problem : row.Problems)
        expected.push_back(FormatProblem("f", problem));
    EXPECT_EQ(found, expected);
}
}

TEST(DescriptionCheck, ReportsEachMalformedDescriptionWithItsMessageAndPlace)
{
    const MalformedCase cases[] = {
        {"unknown class", Form("  object Box1: TCheckBox\n  end\n"),
         {{{3, 16}, "unknown class TCheckBox; the classes known are TMemo, TEdit, TButton"}}},
        {"unknown property of a control", Form("", "    Colour = 5\n"), {{{4, 5}, "TButton has no property Colour"}}},
        {"unknown property of the root", Form("  Colour = 5\n"), {{{3, 3}, "TForm2 has no property Colour"}}},
        {"another class's event as a property", Form("", "    OnResize = FormResize\n"),
         {{{4, 5}, "TButton has no property OnResize"}}},
        {"string for an integer", Form("  ClientWidth = 'wide'\n"),
         {{{3, 17}, "ClientWidth takes an integer from 0 to 32767, not a string"}}},
        {"identifier for an integer", Form("  ClientWidth = wide\n"),
         {{{3, 17}, "ClientWidth takes an integer from 0 to 32767, not the identifier wide"}}},
        {"integer above its range", Form("  ClientWidth = 40000\n"),
         {{{3, 17}, "ClientWidth takes an integer from 0 to 32767, not 40000"}}},
        {"integer below its range", Form("", "    TabOrder = -2\n"),
         {{{4, 16}, "TabOrder takes an integer from -1 to 1048576, not -2"}}},
        {"number beyond single precision", Form("", "    Position.X = 1e39\n"),
         {{{4, 18}, "Position.X takes a finite number within single precision, not 1e+39"}}},
        {"string for a boolean", Form("", "    Size.PlatformDefault = 'no'\n"),
         {{{4, 28}, "Size.PlatformDefault takes True or False, not a string"}}},
        {"set element out of range", Form("", "    Anchors = [akLeft, akMiddle]\n"),
         {{{4, 15}, "Anchors takes a subset of [akLeft, akTop, akRight, akBottom], not a set with akMiddle"}}},
        {"identifier for a set", Form("  FormFactor.Devices = Desktop\n"),
         {{{3, 24}, "FormFactor.Devices takes a set, not the identifier Desktop"}}},
        {"number for a string", Form("", "    Text = 5\n"), {{{4, 12}, "Text takes a string, not an integer"}}},
        {"string for an event", Form("  OnCreate = 'FormCreate'\n"),
         {{{3, 14}, "OnCreate takes the name of a published method or nil, not a string"}}},
        {"event naming no published method", Form("  OnCreate = FormCreat\n"),
         {{{3, 14}, "OnCreate names FormCreat, which the form does not publish"}},
         std::vector<std::string>{"FormCreate"}},
        {"every problem of a text, children of an unknown class too",
         "object Form2: TForm2\n"
         "  ClientHeight = -1\n"
         "  object Box1: TCheckBox\n"
         "    object Memo1: TMemo\n"
         "      DataDetectorTypes = [Link, Email]\n"
         "    end\n"
         "  end\n"
         "end\n",
         {{{2, 18}, "ClientHeight takes an integer from 0 to 32767, not -1"},
          {{3, 16}, "unknown class TCheckBox; the classes known are TMemo, TEdit, TButton"},
          {{5, 27},
           "DataDetectorTypes takes a subset of [PhoneNumber, Link, Address, CalendarEvent], not a set with Email"}}},
        {"malformed text", Form("  Top =\n"), {{{4, 3}, "expected a value, found 'object'"}}},
        {"unterminated string", Form("  Caption = 'abc\n"), {{{3, 17}, "a string without its closing quote"}}},
    };
    for (const MalformedCase& row : cases)
        ExpectProblems(row);
}

// Names compare without regard to case, as the reader compares them; an event may name any
// method while the form's methods are not given, and nil always.
TEST(DescriptionCheck, AcceptsWhatTheReaderAccepts)
{
    const MalformedCase cases[] = {
        {"names in any case", Form("  clientwidth = 10\n  OnCreate = formcreate\n", "    anchors = [AKRIGHT]\n"), {},
         std::vector<std::string>{"FormCreate"}},
        {"any method while none are given", Form("  OnCreate = Anything\n"), {}},
        {"nil for an event", Form("  OnResize = nil\n"), {}, std::vector<std::string>{}},
        {"a number of any kind for a position", Form("", "    Position.X = 8\n    Position.Y = Single(2.5)\n"), {}},
        {"every string kind", Form("", "    Text = WString('OK')\n"), {}},
    };
    for (const MalformedCase& row : cases)
        ExpectProblems(row);
}

TEST(DescriptionCheck, ChecksTheRootAgainstTheBaseItIsGiven)
{
    CheckContext context = Context();
    context.RootBase = &TButton::ClassInfoData;
    const CheckedDescription checked =
        ParseAndCheck("object Panel1: TPanel1\n  Text = 'x'\n  Caption = 'x'\nend\n", context);
    ASSERT_EQ(checked.Problems.size(), 1u);
    EXPECT_EQ(checked.Problems[0].Text, "TPanel1 has no property Caption");
}
