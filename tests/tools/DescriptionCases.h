#pragma once

// Descriptions with what formc says of them, shared by formc's own test and the test that the
// program's reader agrees with it.
#include "DescriptionCheck.h"


#include <string>
#include <vector>

// A form with one button; rootLines go after the caption (line 3 on), buttonLines into the button.
inline std::string Form(const std::string& rootLines, const std::string& buttonLines = "")
{
    return "object Form2: TForm2\n"
           "  Caption = 'Settings'\n" +
           rootLines +
           "  object Button1: TButton\n" +
           buttonLines +
           "  end\n"
           "end\n";
}

struct DescriptionCase {
    const char* What;
    std::string Text;
    std::vector<DescriptionProblem> Problems;
};

inline std::vector<DescriptionCase> RefusedDescriptions()
{
    return {
        {"unknown class", Form("  object Box1: TCheckBox\n  end\n"),
         {{{3, 16}, "unknown class TCheckBox; the classes known are TMemo, TEdit, TButton"}}},
        {"unknown property of a control", Form("", "    Colour = 5\n"), {{{4, 5}, "TButton has no property Colour"}}},
        {"unknown property of the root", Form("  Colour = 5\n"), {{{3, 3}, "TForm2 has no property Colour"}}},
        {"another class's event as a property", Form("", "    OnResize = FormResize\n"),
         {{{4, 5}, "TButton has no property OnResize"}}},
        {"another control's event", Form("  object Edit1: TEdit\n    OnClick = Edit1Click\n  end\n"),
         {{{4, 5}, "TEdit has no property OnClick"}}},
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
        {"two components of one name", Form("  object Memo1: TMemo\n  end\n  object Memo1: TMemo\n  end\n"),
         {{{5, 10}, "a second component named Memo1; the first is at line 3"}}},
        {"two components of one name, in any case, at any depth", Form("  object button1: TEdit\n  end\n"),
         {{{5, 10}, "a second component named Button1; the first is at line 3"}}},
        {"one method in two spellings", Form("  OnCreate = FormCreate\n", "    OnClick = formcreate\n"),
         {{{5, 15}, "Button1.OnClick names formcreate, which line 3 spells FormCreate"}}},
        {"a control inside a memo", Form("  object Memo1: TMemo\n    object Edit1: TEdit\n    end\n  end\n"),
         {{{4, 19}, "TEdit cannot be placed in TMemo, which holds no components"}}},
        {"each control inside a control, at any depth, named or not",
         Form("", "    object TEdit\n      object Memo1: TMemo\n      end\n    end\n"),
         {{{4, 12}, "TEdit cannot be placed in TButton, which holds no components"},
          {{5, 21}, "TMemo cannot be placed in TEdit, which holds no components"}}},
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
}

// Names of properties and classes compare without regard to case, as the reader compares them;
// an event may name any method, and nil always.
inline std::vector<DescriptionCase> AcceptedDescriptions()
{
    return {
        {"names in any case", Form("  clientwidth = 10\n  OnCreate = formcreate\n", "    anchors = [AKRIGHT]\n"), {}},
        {"classes in any case", Form("  object Memo1: tmemo\n  end\n  object EDIT1: TEDIT\n  end\n"), {}},
        {"any method", Form("  OnCreate = Anything\n"), {}},
        {"nil for an event", Form("  OnResize = nil\n"), {}},
        {"a number of any kind for a position", Form("", "    Position.X = 8\n    Position.Y = Single(2.5)\n"), {}},
        {"every string kind", Form("", "    Text = WString('OK')\n"), {}},
    };
}
