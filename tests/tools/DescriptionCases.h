/*
 * Supplies form descriptions paired with the problems a checker should report for them, so that
 * two tests can run the same texts. A helper wraps a few lines in a small form with a fixed
 * layout, which lets a row state exact lines and columns. One table holds texts to be refused, the
 * other texts to be accepted, whose problem lists are empty. Both are plain data, built afresh on
 * a call, and share no state. The expected messages are literal, so a change to a message, a range
 * or the set of known classes must be repeated in the rows that quote it.
 */
#pragma once

// Descriptions with what formc says of them, shared by formc's own test and the test that the
// program's reader agrees with it.
#include "DescriptionCheck.h"

#include "ui/FilterText.h"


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

// One row serves both tables: a filled problem list means the text is refused, an empty one that
// it is accepted. It is an aggregate, so the braces in the tables fill the members in the order
// declared here. Reordering them, or putting a new one in between, means editing the rows. A row
// owns its text and its list of problems, so it can be copied out of the table and kept after the
// table is gone.
struct DescriptionCase {
    // Only the pointer is stored, so it must refer to something that outlives the row. The tables
    // pass string literals, which last for the whole run; a name put together at run time would
    // not do here.
    const char* What;
    // Owned rather than pointed to, because Form returns a temporary string that is gone once the
    // row is built. Rows that need another class name or no button write the whole description out
    // instead, and their line numbers then count from their own first line, not from the layout of
    // Form.
    std::string Text;
    std::vector<DescriptionProblem> Problems;
};

// The position shows which part of the text a problem belongs to. An unknown property points at
// its name, a refused value at its first character. A set or list with one bad element still
// points at its opening bracket: akMiddle is reported at column 15, where the set begins. An
// unknown class or a wrong parent points at the class name, a repeated component name at the
// second use. Text that cannot be read points at where reading failed: the unclosed 'abc starts at
// column 13 and is reported at 17, just past the c, and Top without a value is reported at the
// word object on the next line.
inline std::vector<DescriptionCase> RefusedDescriptions()
{
    // Names match in any case, but messages repeat the spelling of the text, as with label2. The
    // list of known classes is written out in two rows, and both need a new class. Placement is
    // judged for each parent by itself, so an edit in a button and a memo in that edit are two
    // problems. A filter alternates descriptions and patterns between bars: 'Text files|*.txt|All
    // files' leaves filter 2 with a description alone, and 'Text|*.txt||*.log' leaves filter 2
    // without one. Filters are numbered from 1. Those rows take the expected shape from
    // FilterText, so rewording it there needs no edit here.
    return {
        {"unknown class", Form("  object Box1: TTrackBar\n  end\n"),
         {{{3, 16}, "unknown class TTrackBar; the classes known are TMemo, TEdit, TButton, TLabel, TCheckBox, TListBox, TPanel, "
           "TMainMenu, TPopupMenu, TMenuItem, TOpenDialog, TSaveDialog"}}},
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
        {"unknown modal result", Form("", "    ModalResult = mrMaybe\n"),
         {{{4, 19},
           "ModalResult takes one of mrNone, mrOk, mrCancel, mrAbort, mrRetry, mrIgnore, mrYes, mrNo, mrClose, not "
           "the identifier mrMaybe"}}},
        {"string for a modal result", Form("", "    ModalResult = 'mrOk'\n"),
         {{{4, 19},
           "ModalResult takes one of mrNone, mrOk, mrCancel, mrAbort, mrRetry, mrIgnore, mrYes, mrNo, mrClose, not "
           "a string"}}},
        {"integer for Default", Form("", "    Default = 1\n"), {{{4, 15}, "Default takes True or False, not an integer"}}},
        {"a check box has no Cancel", Form("  object Check1: TCheckBox\n    Cancel = True\n  end\n"),
         {{{4, 5}, "TCheckBox has no property Cancel"}}},
        {"set element out of range", Form("", "    Anchors = [akLeft, akMiddle]\n"),
         {{{4, 15}, "Anchors takes a subset of [akLeft, akTop, akRight, akBottom], not a set with akMiddle"}}},
        {"unknown alignment", Form("", "    Align = Middle\n"),
         {{{4, 13}, "Align takes one of None, Top, Bottom, Left, Right, Client, not the identifier Middle"}}},
        {"string for an alignment", Form("", "    Align = 'Top'\n"),
         {{{4, 13}, "Align takes one of None, Top, Bottom, Left, Right, Client, not a string"}}},
        {"negative margin", Form("", "    Margins.Left = -4\n"),
         {{{4, 20}, "Margins.Left takes a finite number from 0 within single precision, not -4"}}},
        {"negative padding", Form("  object Panel1: TPanel\n    Padding.Bottom = -0.5\n  end\n"),
         {{{4, 22}, "Padding.Bottom takes a finite number from 0 within single precision, not -0.5"}}},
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
         "  object Box1: TTrackBar\n"
         "    object Memo1: TMemo\n"
         "      DataDetectorTypes = [Link, Email]\n"
         "    end\n"
         "  end\n"
         "end\n",
         {{{2, 18}, "ClientHeight takes an integer from 0 to 32767, not -1"},
          {{3, 16}, "unknown class TTrackBar; the classes known are TMemo, TEdit, TButton, TLabel, TCheckBox, TListBox, TPanel, "
           "TMainMenu, TPopupMenu, TMenuItem, TOpenDialog, TSaveDialog"},
          {{5, 27},
           "DataDetectorTypes takes a subset of [PhoneNumber, Link, Address, CalendarEvent], not a set with Email"}}},
        {"a control inside a label", Form("  object Label1: TLabel\n    object Edit1: TEdit\n    end\n  end\n"),
         {{{4, 19}, "TEdit cannot be placed in TLabel, which holds no components"}}},
        {"a control inside a control inside a panel",
         Form("  object Panel1: TPanel\n    object Check1: TCheckBox\n      object Edit1: TEdit\n      end\n    end\n  end\n"),
         {{{5, 21}, "TEdit cannot be placed in TCheckBox, which holds no components"}}},
        {"FocusControl naming no component",
         Form("  object Label1: TLabel\n    FocusControl = Edit9\n  end\n"),
         {{{4, 20}, "FocusControl names Edit9, which is no component of TForm2"}}},
        {"FocusControl naming the form", Form("  object Label1: TLabel\n    FocusControl = Form2\n  end\n"),
         {{{4, 20}, "FocusControl names Form2, which is no component of TForm2"}}},
        {"FocusControl naming a label or a panel",
         Form("  object Label1: TLabel\n    FocusControl = Panel1\n  end\n  object Panel1: TPanel\n  end\n"
              "  object Label2: TLabel\n    FocusControl = label2\n  end\n"),
         {{{4, 20}, "FocusControl names Panel1, a TPanel, which cannot take the focus"},
          {{9, 20}, "FocusControl names label2, a TLabel, which cannot take the focus"}}},
        {"string for FocusControl", Form("  object Label1: TLabel\n    FocusControl = 'Button1'\n  end\n"),
         {{{4, 20}, "FocusControl takes the name of a control of the form that takes the focus, not a string"}}},
        {"a number among the items", Form("  object List1: TListBox\n    Items = ('Low' 5)\n  end\n"),
         {{{4, 13}, "Items takes a list of strings, not a list with an integer"}}},
        {"a set for the items", Form("  object List1: TListBox\n    Items = [Low]\n  end\n"),
         {{{4, 13}, "Items takes a list of strings, not a set"}}},
        {"an item index below none", Form("  object List1: TListBox\n    ItemIndex = -2\n  end\n"),
         {{{4, 17}, "ItemIndex takes an integer from -1 to 2147483647, not -2"}}},
        {"unknown BorderStyle", Form("  BorderStyle = Thick\n"),
         {{{3, 17}, "BorderStyle takes one of None, Single, Sizeable, Dialog, not the identifier Thick"}}},
        {"string for an enumeration", Form("  Position = 'ScreenCenter'\n"),
         {{{3, 14}, "Position takes one of Default, DefaultPosOnly, ScreenCenter, MainFormCenter, OwnerFormCenter, "
                    "not a string"}}},
        {"unknown border icon", Form("  BorderIcons = [biSystemMenu, biClose]\n"),
         {{{3, 17}, "BorderIcons takes a subset of [biSystemMenu, biMinimize, biMaximize, biHelp], not a set with "
                    "biClose"}}},
        {"the form's Position on a control, a control's on the form",
         Form("  Position.X = 8.0\n", "    Position = ScreenCenter\n"),
         {{{3, 3}, "TForm2 has no property Position.X"}, {{5, 5}, "TButton has no property Position"}}},
        {"ActiveControl naming no component", Form("  ActiveControl = Edit9\n"),
         {{{3, 19}, "ActiveControl names Edit9, which is no component of TForm2"}}},
        {"ActiveControl naming a label", Form("  ActiveControl = Label1\n  object Label1: TLabel\n  end\n"),
         {{{3, 19}, "ActiveControl names Label1, a TLabel, which cannot take the focus"}}},
        {"a shortcut that does not read",
         Form("  object MainMenu1: TMainMenu\n    object Open1: TMenuItem\n      ShortCut = 'Ctrl+Foo'\n    end\n"
              "  end\n"),
         {{{5, 18},
           "'Ctrl+Foo' is no shortcut: Foo is no key (A to Z, 0 to 9, F1 to F12, Ins, Del, Home, End, PgUp, PgDn, "
           "Left, Up, Right, Down, Enter, Esc, Tab, Space, BkSp)"}}},
        {"a shortcut of the wrong kind",
         Form("  object MainMenu1: TMainMenu\n    object Open1: TMenuItem\n      ShortCut = 16463\n    end\n  end\n"),
         {{{5, 18}, "ShortCut takes a shortcut such as 'Ctrl+O' or 'F1', not an integer"}}},
        {"a menu item in a control", Form("", "    object Open1: TMenuItem\n    end\n"),
         {{{4, 19}, "TMenuItem cannot be placed in TButton; a menu item goes in a menu or in another menu item"}}},
        {"a menu item in the form", Form("  object Open1: TMenuItem\n  end\n"),
         {{{3, 17}, "TMenuItem cannot be placed in TForm2; a menu item goes in a menu or in another menu item"}}},
        {"a control in a menu", Form("  object MainMenu1: TMainMenu\n    object Edit1: TEdit\n    end\n  end\n"),
         {{{4, 19}, "TEdit cannot be placed in TMainMenu, which holds only menu items"}}},
        {"a menu in a panel", Form("  object Panel1: TPanel\n    object PopupMenu1: TPopupMenu\n    end\n  end\n"),
         {{{4, 24}, "TPopupMenu cannot be placed in TPanel; a menu goes in the form"}}},
        {"Menu naming a popup menu", Form("  Menu = PopupMenu1\n  object PopupMenu1: TPopupMenu\n  end\n"),
         {{{3, 10}, "Menu names PopupMenu1, a TPopupMenu, which is no TMainMenu"}}},
        {"PopupMenu naming no component", Form("", "    PopupMenu = Popup9\n"),
         {{{4, 17}, "PopupMenu names Popup9, which is no component of TForm2"}}},
        {"a filter's description without patterns",
         Form("  object OpenDialog1: TOpenDialog\n    Filter = 'Text files|*.txt|All files'\n  end\n"),
         {{{4, 14}, "Filter takes " + std::string(FilterText::Shape) + ", not a text whose filter 2 ('All files') has no patterns"}}},
        {"a filter's empty pattern", Form("  object SaveDialog1: TSaveDialog\n    Filter = 'Text|*.txt; |All|*.*'\n  end\n"),
         {{{4, 14}, "Filter takes " + std::string(FilterText::Shape) + ", not a text whose filter 1 ('Text') has an empty pattern"}}},
        {"a filter's patterns without a description",
         Form("  object OpenDialog1: TOpenDialog\n    Filter = 'Text|*.txt||*.log'\n  end\n"),
         {{{4, 14}, "Filter takes " + std::string(FilterText::Shape) + ", not a text whose filter 2 has no description"}}},
        {"a negative filter index", Form("  object OpenDialog1: TOpenDialog\n    FilterIndex = -1\n  end\n"),
         {{{4, 19}, "FilterIndex takes an integer from 0 to 2147483647, not -1"}}},
        {"a dialog inside a panel", Form("  object Panel1: TPanel\n    object SaveDialog1: TSaveDialog\n    end\n  end\n"),
         {{{4, 25}, "TSaveDialog cannot be placed in TPanel; it belongs to the form, not to a control"}}},
        {"a control inside a dialog", Form("  object OpenDialog1: TOpenDialog\n    object Edit1: TEdit\n    end\n  end\n"),
         {{{4, 19}, "TEdit cannot be placed in TOpenDialog, which holds no components"}}},
        {"ActiveControl naming a dialog", Form("  ActiveControl = OpenDialog1\n  object OpenDialog1: TOpenDialog\n  end\n"),
         {{{3, 19}, "ActiveControl names OpenDialog1, a TOpenDialog, which cannot take the focus"}}},
        {"malformed text", Form("  Top =\n"), {{{4, 3}, "expected a value, found 'object'"}}},
        {"unterminated string", Form("  Caption = 'abc\n"), {{{3, 17}, "a string without its closing quote"}}},
    };
}

// Names of properties and classes compare without regard to case, as the reader compares them;
// an event may name any method, and nil always.
inline std::vector<DescriptionCase> AcceptedDescriptions()
{
    // These rows mark the near side of limits that the refused rows cross. A method may be spelled
    // in any case as long as the form spells it one way. FocusControl, ActiveControl and Menu may
    // name a component written further down, so names can be settled only once the whole text is
    // known; edit1 is even found inside a panel. A position takes the integer 8 as well as
    // Single(2.5). An empty list goes with ItemIndex -1, the lowest index allowed. In the dialog's
    // filter a space after the semicolon is accepted because a pattern follows it, and FilterIndex
    // 2 picks the second of its two filters.
    return {
        {"names in any case", Form("  clientwidth = 10\n  OnCreate = formcreate\n", "    anchors = [AKRIGHT]\n"), {}},
        {"classes in any case", Form("  object Memo1: tmemo\n  end\n  object EDIT1: TEDIT\n  end\n"), {}},
        {"any method", Form("  OnCreate = Anything\n"), {}},
        {"nil for an event", Form("  OnResize = nil\n"), {}},
        {"a number of any kind for a position", Form("", "    Position.X = 8\n    Position.Y = Single(2.5)\n"), {}},
        {"every string kind", Form("", "    Text = WString('OK')\n"), {}},
        {"a label naming, in any case, a control in a panel written after it",
         Form("  object Label1: TLabel\n    Text = '&Name'\n    FocusControl = edit1\n  end\n"
              "  object Panel1: TPanel\n    Text = 'Group'\n    object Edit1: TEdit\n    end\n"
              "    object Panel2: TPanel\n      object Check1: TCheckBox\n        IsChecked = True\n"
              "        OnChange = Check1Change\n      end\n    end\n  end\n"),
         {}},
        {"the form's own properties, in any case, naming a control written later",
         Form("  BorderStyle = dialog\n  BorderIcons = [biSystemMenu, BIHELP]\n  Position = OwnerFormCenter\n"
              "  FormStyle = StayOnTop\n  ActiveControl = button1\n"),
         {}},
        {"a button's modal result in any case, Default and Cancel",
         Form("", "    ModalResult = MROK\n    Default = True\n    Cancel = False\n"), {}},
        {"a menu bar and a popup menu that a control names, in any case",
         Form("  Menu = mainmenu1\n  object MainMenu1: TMainMenu\n    object File1: TMenuItem\n"
              "      Caption = '&File'\n      object Open1: TMenuItem\n        Caption = '&Open...'\n"
              "        ShortCut = 'ctrl+o'\n        OnClick = Open1Click\n      end\n      object N1: TMenuItem\n"
              "        Caption = '-'\n        Visible = False\n      end\n    end\n  end\n"
              "  object PopupMenu1: TPopupMenu\n    OnPopup = PopupMenu1Popup\n    object Copy1: TMenuItem\n"
              "      ShortCut = 'Shift+Ctrl+F1'\n      Checked = True\n      Enabled = False\n    end\n  end\n",
              "    PopupMenu = popupmenu1\n"),
         {}},
        {"a list's items of every string kind and its index",
         Form("  object List1: TListBox\n    Items = ('Low' WString('Normal'))\n    ItemIndex = 1\n"
              "    OnChange = List1Change\n  end\n  object List2: TListBox\n    Items = ()\n    ItemIndex = -1\n"
              "  end\n"),
         {}},
        {"file dialogs in the form, with every property, in any case",
         Form("  object OpenDialog1: TOpenDialog\n    Title = 'Open notes'\n"
              "    Filter = 'Text files (*.txt)|*.txt; *.log|All files|*.*'\n    FilterIndex = 2\n"
              "    DefaultExt = '.txt'\n    FileName = 'notes.txt'\n  end\n"
              "  object SaveDialog1: tsavedialog\n    filter = ''\n  end\n"),
         {}},
    };
}
