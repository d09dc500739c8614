#include "DescriptionCheck.h"

#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/StandardControls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
CheckContext Context()
{
    return {.Classes = StandardControlClasses(), .RootBase = &TForm::ClassInfoData};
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
};

void ExpectProblems(const MalformedCase& row)
{
    SCOPED_TRACE(row.What);
    const CheckedDescription checked = ParseAndCheck(row.Text, Context());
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
        {"a dotted component name", Form("  object Box.1: TEdit\n  end\n"),
         {{{3, 10}, "a field of TForm2 cannot be named Box.1"}}},
        {"a keyword for a method", Form("", "    OnClick = delete\n"),
         {{{4, 15}, "a method of TForm2 cannot be named delete"}}},
        {"a keyword for the form's class", "object Form2: class\nend\n",
         {{{1, 15}, "a C++ class cannot be named class"}}},
        {"two components of one name, in any case, at any depth", Form("  object button1: TEdit\n  end\n"),
         {{{5, 10}, "a second component named Button1; the first is at line 3"}}},
        {"one method in two spellings", Form("  OnCreate = FormCreate\n", "    OnClick = formcreate\n"),
         {{{5, 15}, "Button1.OnClick names formcreate, which line 3 spells FormCreate"}}},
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

// Names of properties and classes compare without regard to case, as the reader compares them;
// an event may name any method, and nil always.
TEST(DescriptionCheck, AcceptsWhatTheReaderAccepts)
{
    const MalformedCase cases[] = {
        {"names in any case", Form("  clientwidth = 10\n  OnCreate = formcreate\n", "    anchors = [AKRIGHT]\n"), {}},
        {"any method", Form("  OnCreate = Anything\n"), {}},
        {"nil for an event", Form("  OnResize = nil\n"), {}},
        {"a number of any kind for a position", Form("", "    Position.X = 8\n    Position.Y = Single(2.5)\n"), {}},
        {"every string kind", Form("", "    Text = WString('OK')\n"), {}},
    };
    for (const MalformedCase& row : cases)
        ExpectProblems(row);
}

// What the class of the form must declare: every named component of the tree, nested ones too,
// with the library's spelling of its class, and every method an event names, at the place of the
// name and as the description spells it.
TEST(DescriptionCheck, CollectsTheNamesTheFormsClassDeclares)
{
    const CheckedDescription checked = ParseAndCheck("object Form2: TForm2\n"
                                                     "  OnCreate = FormCreate\n"
                                                     "  object Button1: tbutton\n"
                                                     "    OnClick = button1Click\n"
                                                     "    object Edit1: TEDIT\n"
                                                     "      OnChange = nil\n"
                                                     "    end\n"
                                                     "  end\n"
                                                     "  object TMemo\n"
                                                     "  end\n"
                                                     "  inherited Button2: TButton\n"
                                                     "    onclick = button1Click\n"
                                                     "  end\n"
                                                     "end\n",
                                                     Context());
    ASSERT_EQ(checked.Problems, std::vector<DescriptionProblem>{});
    EXPECT_EQ(checked.Names.Class, "TForm2");
    EXPECT_EQ(checked.Names.ClassPlace, (TextPlace{1, 15}));
    const std::vector<NamedField> fields{
        {"Button1", "TButton", {3, 10}}, {"Edit1", "TEdit", {5, 12}}, {"Button2", "TButton", {11, 13}}};
    EXPECT_EQ(checked.Names.Fields, fields);
    const std::vector<NamedMethod> methods{{"FormCreate", "Form2.OnCreate", {2, 14}},
                                           {"button1Click", "Button1.OnClick", {4, 15}},
                                           {"button1Click", "Button2.onclick", {12, 15}}};
    EXPECT_EQ(checked.Names.Methods, methods);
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
