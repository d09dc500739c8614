/*
 * Tests a form design as text in and text out: a description is opened, edited by calls that give
 * back an error string, and saved again. Three independent routes check each result: the text is
 * parsed and compiled as formc does, the design's own compiled stream is compared with that, and a
 * real form read from the stream on a headless window system shows where the library puts the
 * controls. An empty error string means the edit was accepted, and the tests lean on that
 * throughout. A refused edit has to leave the saved text as it was. The helpers come first, and
 * most tests start from the constant layout form or from a form file in the source tree.
 */
#include "DescribedClass.h"
#include "FormDesign.h"

#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/HeadlessWindow.h"
#include "runtime/ScopedValue.h"
#include "streaming/FormTextParser.h"
#include "streaming/FormTextPrinter.h"
#include "streaming/ObjectStreamReader.h"
#include "streaming/ObjectStreamWriter.h"
#include "ui/Application.h"
#include "ui/Control.h"
#include "ui/Form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

// Binary mode keeps the line ends as they are in the file, so the text can be compared character
// by character. A file that cannot be opened gives an empty string and no exception.
std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The macro has to be defined by the build as a path string. The form files are found from it, so
// the tests do not depend on the working directory.
const fs::path kSource = ANCHORDEMO_SOURCE_DIR;

// What `formc print` gives of what `formc compile` writes for the text.
std::string FormcPrintOfCompiled(const std::string& text)
{
    // Checked with EXPECT because googletest's ASSERT macros return without a value, which a
    // function giving back a string cannot do.
    const CheckedDescription checked = ParseAndCheck(text, StandardCheckContext());
    EXPECT_TRUE(checked.Problems.empty());
    // The text goes through the binary form and back, so what is printed holds just what the
    // stream carries: comments, spacing or the spelling of a number in the source cannot show
    // through.
    return FormTextPrinter::Print(ObjectStreamReader::Read(ObjectStreamWriter::Write(checked.Tree)));
}

// Checks two things about a design in its present state: that its saved text has no problems, and
// that compiling this text gives the very bytes the design's own Stream gives. The tests call it
// after edits, since an edit could keep the text and the stream each plausible but let them drift
// apart.
void ExpectCompiles(const FormDesign& design)
{
    const CheckedDescription checked = ParseAndCheck(design.Save(), StandardCheckContext());
    // The message is built only when the expectation fails, that is when there is a first problem,
    // so front() is not called on an empty vector.
    EXPECT_TRUE(checked.Problems.empty()) << checked.Problems.front().Text << "\n" << design.Save();
    EXPECT_EQ(ObjectStreamWriter::Write(checked.Tree), design.Stream());
}

// Opens a text that is expected to be right. A problem marks the test as failed but the design is
// still returned, so the caller goes on with whatever Open left in it.
FormDesign Opened(std::string_view text)
{
    FormDesign design;
    const std::vector<DescriptionProblem> problems = design.Open(text);
    EXPECT_TRUE(problems.empty()) << problems.front().Text;
    return design;
}

// The reference points into the vector passed in, so that vector must outlive it. A call on a
// temporary such as design.Components() will do only when the result is used within the same
// expression; otherwise keep the vector in a variable first. Names are compared with case.
const DesignedComponent& ComponentOf(const std::vector<DesignedComponent>& components, std::string_view name)
{
    for (const DesignedComponent& component : components)
        if (component.Name == name)
            return component;
    // There is no component to refer to, so a miss throws, which googletest reports as a failure
    // of the running test.
    throw std::runtime_error("no component " + std::string(name));
}

// Tells three cases apart in one string: the value shown, "(unwritten)" for a property that the
// class has but the description leaves out, and "(no such property)". The last is also the answer
// for an unknown component, as its property list is empty.
std::string ValueOf(const FormDesign& design, std::string_view component, std::string_view property)
{
    for (const DesignedProperty& p : design.Properties(component))
        if (p.Name == property)
            return p.Written ? p.Value : "(unwritten)";
    return "(no such property)";
}

// A form with what the layout has to get right: every kind of anchoring, a panel whose children
// follow its new size, a button of the default size and a label naming a control.
constexpr std::string_view kLayoutForm = "object Layout: TLayout\n"
                                         "  Caption = 'Layout'\n"
                                         "  ClientWidth = 400\n"
                                         "  ClientHeight = 300\n"
                                         "  object NameLabel: TLabel\n"
                                         "    Position.X = 8.000000000000000000\n"
                                         "    Position.Y = 8.000000000000000000\n"
                                         "    Text = '&Name'\n"
                                         "    FocusControl = NameEdit\n"
                                         "  end\n"
                                         "  object NameEdit: TEdit\n"
                                         "    Anchors = [akLeft, akTop, akRight]\n"
                                         "    Position.X = 80.000000000000000000\n"
                                         "    Position.Y = 8.000000000000000000\n"
                                         "    Size.Width = 230.000000000000000000\n"
                                         "    Size.Height = 22.000000000000000000\n"
                                         "    Size.PlatformDefault = False\n"
                                         "    TabOrder = 0\n"
                                         "  end\n"
                                         "  object OkButton: TButton\n"
                                         "    Anchors = [akRight, akBottom]\n"
                                         "    Position.X = 312.000000000000000000\n"
                                         "    Position.Y = 270.000000000000000000\n"
                                         "    TabOrder = 2\n"
                                         "    Text = 'OK'\n"
                                         "    OnClick = OkButtonClick\n"
                                         "  end\n"
                                         "  object Floating: TCheckBox\n"
                                         "    Anchors = []\n"
                                         "    Position.X = 150.000000000000000000\n"
                                         "    Position.Y = 100.000000000000000000\n"
                                         "    TabOrder = 3\n"
                                         "  end\n"
                                         "  object Box: TPanel\n"
                                         "    Anchors = [akLeft, akTop, akRight, akBottom]\n"
                                         "    Position.X = 8.000000000000000000\n"
                                         "    Position.Y = 40.000000000000000000\n"
                                         "    Size.Width = 300.000000000000000000\n"
                                         "    Size.Height = 200.000000000000000000\n"
                                         "    Size.PlatformDefault = False\n"
                                         "    TabOrder = 1\n"
                                         "    object Inner: TMemo\n"
                                         "      Anchors = [akLeft, akTop, akRight, akBottom]\n"
                                         "      Position.X = 10.000000000000000000\n"
                                         "      Position.Y = 10.000000000000000000\n"
                                         "      Size.Width = 280.000000000000000000\n"
                                         "      Size.Height = 150.000000000000000000\n"
                                         "      Size.PlatformDefault = False\n"
                                         "      TabOrder = 0\n"
                                         "    end\n"
                                         "    object Corner: TButton\n"
                                         "      Anchors = [akRight, akBottom]\n"
                                         "      Position.X = 210.000000000000000000\n"
                                         "      Position.Y = 168.000000000000000000\n"
                                         "      TabOrder = 1\n"
                                         "    end\n"
                                         "  end\n"
                                         "end\n";

// The library itself: the design's compiled form read into a real form on the headless window
// system, its client area then sized as a user sizes the window.
class LiveForm {
public:
    // The initializers follow the order in which the members are declared, which is the order C++
    // uses: the application takes the platform, and the global Application is set up with the
    // application's address before the form is made in the body.
    explicit LiveForm(const FormDesign& design)
        : FApplication(FPlatform), FCurrent(Application, &FApplication), FClass(design.Names())
    {
        // The form is made first with the class information from the design's names, and then
        // filled from the compiled stream. The description has to be read before AfterConstruction
        // and Show, so that the form is shown with its controls in place.
        FForm = new TDescribed(&FApplication, FClass);
        FForm->ReadDescription(design.Stream());
        FForm->AfterConstruction();
        FForm->Show();
    }

    // The cast holds because the form's window comes from FPlatform, which is a headless platform.
    void Resize(ClientSize size) { static_cast<HeadlessWindow&>(FForm->Window()).UserResize(size.Width, size.Height); }

    // Gives the box of each control under its name, for comparison with ControlBounds. The form
    // itself is not among its own components and so is not in the map.
    std::map<std::string, TRectF> Bounds() const
    {
        std::map<std::string, TRectF> bounds;
        // A component that is no TControl has no bounds; the cast gives null for it and it is left
        // out.
        for (TComponent* component : FForm->Components())
            if (auto* control = dynamic_cast<TControl*>(component))
                bounds[control->Name()] = control->BoundsRect();
        return bounds;
    }

private:
    // A form that has no C++ class of its own: it reports the class information built from the
    // description, so that the stream can be read into it under the names the design uses.
    class TDescribed : public TForm {
    public:
        TDescribed(TComponent* owner, const DescribedClass& info) : TForm(owner, 0), FInfo(info) {}
        const TClassInfo& ClassInfo() const noexcept override { return FInfo.Info(); }

    private:
        // Held by reference, so the DescribedClass has to exist for as long as the form asks for
        // its class information. LiveForm keeps it as a member for that reason.
        const DescribedClass& FInfo;
    };

    // The order of these members matters: each is built from those above it, and they are
    // destroyed from the bottom up, so the platform outlives the application that uses it.
    HeadlessPlatform FPlatform;
    TApplication FApplication;
    ScopedValue<TApplication*> FCurrent;
    DescribedClass FClass;
    // Owned by the application, which is given as its owner in the constructor; nothing here
    // deletes it.
    TForm* FForm = nullptr;
};

// The design's side of the comparison with LiveForm::Bounds. A component with no container, such
// as the form, is skipped, because the live map has no entry for the form and the sizes of the two
// maps must agree.
std::map<std::string, TRectF> ControlBounds(const FormDesign& design)
{
    std::map<std::string, TRectF> bounds;
    for (const DesignedComponent& component : design.Components())
        if (!component.Container.empty())
            bounds[component.Name] = component.Bounds;
    return bounds;
}

// Compares the two maps both ways: with equal sizes and each expected name present in the other
// map, neither can hold a name that the other lacks.
void ExpectSameBounds(const std::map<std::string, TRectF>& expected, const std::map<std::string, TRectF>& found)
{
    // ASSERT leaves only this helper, not the test that called it. It comes first so that a
    // missing or extra control is reported as such and not as a wrong box.
    ASSERT_EQ(expected.size(), found.size());
    for (const auto& [name, box] : expected) {
        SCOPED_TRACE(name);
        // A name missing from the second map makes at() throw, which fails the test.
        const TRectF& other = found.at(name);
        // The coordinates are floating-point results of two separate calculations, so a small
        // difference is allowed: one of 0.0005 passes, one of 0.002 fails.
        EXPECT_NEAR(other.Left, box.Left, 1e-3);
        EXPECT_NEAR(other.Top, box.Top, 1e-3);
        EXPECT_NEAR(other.Width, box.Width, 1e-3);
        EXPECT_NEAR(other.Height, box.Height, 1e-3);
    }
}
}

// Covers a design that is opened and saved with no edit between. The saved text has to equal
// formc's print and must also mean the same as the source text.
TEST(FormDesign, SavesAnUnchangedDescriptionAsFormcPrintsItsCompiledForm)
{
    for (const fs::path& file : {kSource / "src/app/Unit1.form", kSource / "examples/notes/MainForm.form",
                                 kSource / "examples/notes/DetailsForm.form", kSource / "examples/editor/EditorForm.form"}) {
        SCOPED_TRACE(file.string());
        const std::string text = ReadText(file);
        const FormDesign design = Opened(text);
        // Placing the controls reads each on its own, so one that names its popup menu must not fail.
        EXPECT_GT(ControlBounds(design).size(), 2u);
        EXPECT_EQ(design.Save(), FormcPrintOfCompiled(text));
        // The line above compares with a text that went through the binary form; this one compares
        // parsed trees with the original file, so a value lost in the same way by both the design
        // and formc would show here.
        EXPECT_EQ(ParseAndCheck(design.Save(), StandardCheckContext()).Tree, FormTextParser::Parse(text));
    }
    // Pins the size in bytes of the compiled form. A change to Unit1.form or to how streams are
    // written changes this number, and it then has to be updated on purpose.
    EXPECT_EQ(Opened(ReadText(kSource / "src/app/Unit1.form")).Stream().size(), 771u);
}

// Opening is all or nothing: the new text replaces the design only if it has no problems. The undo
// history is kept as well, not just the text.
TEST(FormDesign, OpenRefusesADescriptionWithProblemsAndKeepsTheDesign)
{
    FormDesign design = Opened(kLayoutForm);
    // An edit is made first so that there is something to lose: the saved text now differs from
    // the one opened, and there is one step to undo.
    ASSERT_TRUE(design.SetProperty("OkButton", "Text", "Go").empty());
    const std::string before = design.Save();
    const std::vector<DescriptionProblem> problems =
        design.Open("object F: TF\n  object B: TButton\n    TabOrder = 'x'\n  end\nend\n");
    // ASSERT, since the next lines index the first problem.
    ASSERT_EQ(problems.size(), 1u);
    // Line and column count from 1 and point at the value, not at the property: in "    TabOrder =
    // 'x'" four spaces, the eight letters of the name, a space, the equals sign and another space
    // fill columns 1 to 15, so the quote stands at 16.
    EXPECT_EQ(problems[0].Place, (TextPlace{3, 16}));
    EXPECT_EQ(problems[0].Text, "TabOrder takes an integer from -1 to 1048576, not a string");
    EXPECT_EQ(design.Save(), before);
    EXPECT_TRUE(design.CanUndo());
}

// Every property of the class, ancestors' first, with what the description writes and what formc
// says the property takes.
TEST(FormDesign, PropertiesAreTheClassTablesWithTheWrittenValues)
{
    const FormDesign design = Opened(kLayoutForm);
    using Kind = ValueRule::Kind;
    // The name is given in lower case on purpose: components are found whatever the case of the
    // name.
    const std::vector<DesignedProperty> label = design.Properties("namelabel");
    std::vector<std::string> names;
    for (const DesignedProperty& p : label)
        names.push_back(p.Name);
    // The whole list is compared, order included, since the property panel's rows follow it. The
    // indexes used below, 0, 2, 6 and 9, are places in this list.
    EXPECT_EQ(names, (std::vector<std::string>{"Position.X", "Position.Y", "Size.Width", "Size.Height",
                                               "Size.PlatformDefault", "TabOrder", "Text", "Anchors",
                                               "Touch.InteractiveGestures", "Align", "Visible", "Enabled",
                                               "Margins.Left", "Margins.Top", "Margins.Right", "Margins.Bottom",
                                               "Padding.Left", "Padding.Top", "Padding.Right", "Padding.Bottom",
                                               "PopupMenu", "FocusControl"}));
    // The description writes 8.000000000000000000 and the value shown is 8. The two flags after
    // the value say whether it is written and whether the property is an event.
    EXPECT_EQ(label[0], (DesignedProperty{"Position.X", "8", true, false, Kind::Single,
                                          "a finite number within single precision", {}}));
    // An unwritten property is still listed, with an empty value and the written flag off, so that
    // it can be shown and filled in. Its rule is also stricter than that of a position: a size
    // starts at 0.
    EXPECT_EQ(label[2], (DesignedProperty{"Size.Width", "", false, false, Kind::Single,
                                          "a finite number from 0 within single precision", {}}));
    EXPECT_EQ(label[6], (DesignedProperty{"Text", "&Name", true, false, Kind::Text, "a string", {}}));
    // For an enumeration the last field holds the names to choose from; for the other kinds
    // checked here it is empty.
    EXPECT_EQ(label[9], (DesignedProperty{"Align", "", false, false, Kind::Enumeration,
                                          "one of None, Top, Bottom, Left, Right, Client",
                                          {"None", "Top", "Bottom", "Left", "Right", "Client"}}));
    EXPECT_EQ(label.back(), (DesignedProperty{"FocusControl", "NameEdit", true, false, Kind::Identifier,
                                              "the name of a control of the form that takes the focus", {}}));
    // Returns a copy, because the list passed in is often a temporary that is gone after the
    // statement.
    const auto find = [](const std::vector<DesignedProperty>& properties, std::string_view name) {
        for (const DesignedProperty& p : properties)
            if (p.Name == name)
                return p;
        // A miss gives an empty description of a property, which equals none of the expected ones,
        // so the comparison fails and prints both.
        return DesignedProperty{};
    };
    EXPECT_EQ(find(design.Properties("OkButton"), "OnClick"),
              (DesignedProperty{"OnClick", "OkButtonClick", true, true, Kind::Any,
                                "the name of a published method or nil", {}}));
    EXPECT_EQ(find(design.Properties("Layout"), "ClientWidth"),
              (DesignedProperty{"ClientWidth", "400", true, false, Kind::Integer, "an integer from 0 to 32767", {}}));
    // OnCreate is not written in this form: being an event depends on the class and not on whether
    // a handler is named.
    EXPECT_TRUE(find(design.Properties("Layout"), "OnCreate").IsEvent);
    EXPECT_EQ(find(design.Properties("Layout"), "FormStyle"),
              (DesignedProperty{"FormStyle", "", false, false, Kind::Enumeration, "one of Normal, StayOnTop",
                                {"Normal", "StayOnTop"}}));
    // An unknown component gives an empty list and no error, which ValueOf relies on.
    EXPECT_TRUE(design.Properties("Nobody").empty());
}

// Runs through a table of typed inputs, each on a design of its own. For each it checks the
// message, what the panel shows afterwards, whether there is a step to undo, and that the saved
// text either compiles or is unchanged.
TEST(FormDesign, ChecksEveryPropertyEditByFormcsRules)
{
    // One typed input: the component and property it goes to, the text typed, and the message
    // expected. An empty message means that the input is accepted.
    struct Row {
        std::string_view Component, Property, Input;
        std::string_view Error;
        // What the property panel then shows.
        std::string_view Shown;
    };
    const Row rows[] = {
        {"OkButton", "TabOrder", "5", "", "5"},
        {"OkButton", "Anchors", "[akLeft, akBottom]", "", "[akLeft, akBottom]"},
        {"OkButton", "OnClick", "Clicked", "", "Clicked"},
        {"OkButton", "OnClick", "nil", "", "nil"},
        {"OkButton", "Position.X", "12", "", "12"},
        {"OkButton", "Position.X", "12.5", "", "12.5"},
        {"Layout", "ClientWidth", "500", "", "500"},
        {"Layout", "OnCreate", "FormCreate", "", "FormCreate"},
        {"NameLabel", "FocusControl", "OkButton", "", "OkButton"},
        {"Layout", "BorderStyle", "Dialog", "", "Dialog"},
        {"Layout", "BorderIcons", "[biSystemMenu]", "", "[biSystemMenu]"},
        {"Layout", "ActiveControl", "NameEdit", "", "NameEdit"},
        {"Layout", "BorderStyle", "Thick", "BorderStyle takes one of None, Single, Sizeable, Dialog, not the identifier Thick",
         "(unwritten)"},
        {"Layout", "ActiveControl", "Box", "ActiveControl names Box, a TPanel, which cannot take the focus",
         "(unwritten)"},
        {"OkButton", "TabOrder", "", "", "(unwritten)"},
        {"OkButton", "TabOrder", "abc", "TabOrder takes an integer from -1 to 1048576, not the identifier abc", "2"},
        {"OkButton", "TabOrder", "99999999", "TabOrder takes an integer from -1 to 1048576, not 99999999", "2"},
        {"OkButton", "TabOrder", "1\n    Text = 'injected'", "a property takes one value", "2"},
        {"OkButton", "TabOrder", "1\n  end\n  object X: TButton", "text after the end of the root object", "2"},
        {"OkButton", "TabOrder", "(", "expected a value, found 'end'", "2"},
        {"OkButton", "Anchors", "[akLeft, akFar]",
         "Anchors takes a subset of [akLeft, akTop, akRight, akBottom], not a set with akFar", "[akRight, akBottom]"},
        {"OkButton", "Position.X", "1e40", "Position.X takes a finite number within single precision, not 1e+40",
         "312"},
        {"OkButton", "OnClick", "class", "a method of TLayout cannot be named class", "OkButtonClick"},
        {"Layout", "OnCreate", "okbuttonclick",
         "OkButton.OnClick names OkButtonClick, which line 5 spells okbuttonclick",
         "(unwritten)"},
        {"OkButton", "Caption", "x", "TButton has no property Caption", "(no such property)"},
        {"Layout", "ClientWidth", "-1", "ClientWidth takes an integer from 0 to 32767, not -1", "400"},
        {"NameLabel", "FocusControl", "Box", "FocusControl names Box, a TPanel, which cannot take the focus",
         "NameEdit"},
        {"NameLabel", "FocusControl", "Nobody", "FocusControl names Nobody, which is no component of TLayout",
         "NameEdit"},
        {"Nobody", "Text", "x", "no component is named Nobody", "(no such property)"},
        {"OkButton", "Position.X", "-0.0", "", "0"},
        {"OkButton", "Size.Width", "-10", "Size.Width takes a finite number from 0 within single precision, not -10",
         "(unwritten)"},
        {"Inner", "Size.Height", "-0.5", "Size.Height takes a finite number from 0 within single precision, not -0.5",
         "150"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.Component) + "." + std::string(row.Property) + " = " + std::string(row.Input));
        // A new design for each row keeps the rows independent: after a refusal the value shown is
        // the one in the layout form, such as 2 for OkButton's TabOrder.
        FormDesign design = Opened(kLayoutForm);
        const std::string before = design.Save();
        EXPECT_EQ(design.SetProperty(row.Component, row.Property, row.Input), row.Error);
        EXPECT_EQ(ValueOf(design, row.Component, row.Property), row.Shown);
        // The design has just been opened and has no steps, so undo is possible exactly when this
        // one edit was accepted.
        EXPECT_EQ(design.CanUndo(), row.Error.empty());
        if (row.Error.empty())
            ExpectCompiles(design);
        else
            EXPECT_EQ(design.Save(), before);
    }
    // The field shows a coordinate without its trailing zeros; the text keeps the extended number
    // that the library's forms write, however it was typed.
    FormDesign design = Opened(kLayoutForm);
    ASSERT_EQ(design.SetProperty("OkButton", "Position.X", "12"), "");
    EXPECT_NE(design.Save().find("    Position.X = 12.000000000000000000\n"), std::string::npos) << design.Save();
}

// A string property takes the characters typed and not a literal of the description language;
// quoting and escaping happen when the design is saved.
TEST(FormDesign, TakesAStringPropertysInputAsItsPlainText)
{
    // Each input is one that careless quoting would spoil: both kinds of quote, line breaks
    // including a carriage return, characters outside ASCII, a text that looks like a literal
    // itself, and two blanks, which are not the same as an empty input.
    for (std::string_view text : {"It's \"quoted\"", "two\nlines\r\n", "フォーム", "#13 'not a literal'", "  "}) {
        SCOPED_TRACE(text);
        FormDesign design = Opened(kLayoutForm);
        ASSERT_EQ(design.SetProperty("OkButton", "Text", text), "");
        ASSERT_EQ(design.SetProperty("Layout", "Caption", text), "");
        EXPECT_EQ(ValueOf(design, "OkButton", "Text"), text);
        // Reading the value back from the same design would not test the quoting, so the saved
        // text is opened again and must give the same characters.
        const FormDesign reopened = Opened(design.Save());
        EXPECT_EQ(ValueOf(reopened, "Layout", "Caption"), text);
        // Saving is stable: a second round of opening and saving changes nothing more.
        EXPECT_EQ(reopened.Save(), design.Save());
    }
}

// Compares the design's own placing of the controls with that of a live form, and then pins some
// boxes by number, so that an error shared by both would still be noticed.
TEST(FormDesign, ComponentsAreWhereTheLibraryPlacesThemAtTheDesignSize)
{
    for (const std::string& text : {std::string(kLayoutForm), ReadText(kSource / "examples/notes/MainForm.form")}) {
        const FormDesign design = Opened(text);
        const std::vector<DesignedComponent> components = design.Components();
        const LiveForm live(design);
        ExpectSameBounds(live.Bounds(), ControlBounds(design));
        // The form comes first in the list, and its width is the design's.
        EXPECT_EQ(components.front().Bounds.Width, static_cast<float>(design.DesignSize().Width));
    }
    // Kept in a variable because the references that ComponentOf returns below point into it.
    const std::vector<DesignedComponent> components = Opened(kLayoutForm).Components();
    const DesignedComponent& ok = ComponentOf(components, "OkButton");
    // The text gives the button a position but no size; 80 by 22 is the default size of a button.
    EXPECT_EQ(ok.Bounds, (TRectF{312, 270, 80, 22}));
    EXPECT_EQ(ok.Anchors, TAnchors().Include(akRight).Include(akBottom));
    EXPECT_EQ(ok.TabOrder, 2);
    EXPECT_EQ(ComponentOf(components, "Corner").Container, "Box");
    EXPECT_TRUE(ComponentOf(components, "Box").HoldsControls);
    // A label takes no part in the Tab order, which is shown as -1.
    EXPECT_EQ(ComponentOf(components, "NameLabel").TabOrder, -1);
    std::vector<std::string> order;
    for (const DesignedComponent& component : components)
        order.push_back(component.Name);
    // The order is that of the text, with a container directly before what it holds. It is not the
    // Tab order: OkButton with 2 comes before Box with 1.
    EXPECT_EQ(order, (std::vector<std::string>{"Layout", "NameLabel", "NameEdit", "OkButton", "Floating", "Box",
                                               "Inner", "Corner"}));
    // Docked controls stand where their container docks them, not where the text puts them.
    const std::vector<DesignedComponent> notes = Opened(ReadText(kSource / "examples/notes/MainForm.form")).Components();
    // These boxes fit together: the panel starts at 300, and the list reaches from 8 to 292, which
    // leaves 8 above the panel. The label runs from 8 to 512, leaving 8 at the right of a panel
    // 520 wide.
    EXPECT_EQ(ComponentOf(notes, "StatusPanel").Bounds, (TRectF{0, 300, 520, 24}));
    EXPECT_EQ(ComponentOf(notes, "StatusLabel").Bounds, (TRectF{8, 0, 504, 24}));
    EXPECT_EQ(ComponentOf(notes, "FoldersList").Bounds, (TRectF{8, 8, 112, 284}));
}

// Sizes a live form and a design separately from the same start and requires the same boxes from
// both.
TEST(FormDesign, SizingTheDesignPlacesTheControlsAsTheProgramDoesAtRunTime)
{
    for (const std::string& text : {std::string(kLayoutForm), ReadText(kSource / "examples/notes/MainForm.form")}) {
        // The layout form starts at 400 by 300, so these sizes grow it, shrink it by the odd
        // amounts 99 and 143, and shrink it below what its controls need: at 120 the width falls
        // by 280, more than the 230 that NameEdit has, so its right anchor asks for a negative
        // width.
        for (const ClientSize size : {ClientSize{640, 480}, ClientSize{301, 157}, ClientSize{120, 90}}) {
            SCOPED_TRACE(std::to_string(size.Width) + " x " + std::to_string(size.Height));
            FormDesign design = Opened(text);
            // The live form reads the design's stream here, so it has to be made before the design
            // is sized; otherwise it would start from the new size and the comparison would test
            // nothing.
            LiveForm live(design);
            live.Resize(size);
            ASSERT_EQ(design.SetDesignSize(size), "");
            EXPECT_EQ(design.DesignSize(), size);
            ExpectSameBounds(live.Bounds(), ControlBounds(design));
            ExpectCompiles(design);
            // The saved design, read at its own size, is where it was placed.
            ExpectSameBounds(LiveForm(design).Bounds(), ControlBounds(design));
        }
    }
}

// Sizing must touch the values that the anchors change and leave the rest of the text alone, so
// that a saved form shows no needless differences.
TEST(FormDesign, SizingTheDesignRewritesOnlyWhatChanges)
{
    FormDesign design = Opened(kLayoutForm);
    ASSERT_EQ(design.SetDesignSize({400, 340}), "");
    const std::string saved = design.Save();
    // The label and the edit keep their top edge; the bottom-anchored button moves down only.
    EXPECT_EQ(ValueOf(design, "NameEdit", "Position.Y"), "8");
    // The height grows by 40, from 300 to 340, so the bottom-anchored button goes from 270 to 310.
    EXPECT_EQ(ValueOf(design, "OkButton", "Position.Y"), "310");
    // The button's size came from the default and did not change, so sizing the form must not
    // write it out.
    EXPECT_EQ(ValueOf(design, "OkButton", "Size.Width"), "(unwritten)");
    // Anchored at top and bottom, the panel takes up the 40 as height: 200 becomes 240.
    EXPECT_EQ(ValueOf(design, "Box", "Size.Height"), "240");
    // The change is passed on through the panel: it grew by 40, so its own bottom-anchored button
    // moves from 168 to 208, while the horizontal position checked next stays at 210.
    EXPECT_EQ(ValueOf(design, "Corner", "Position.Y"), "208");
    EXPECT_EQ(ValueOf(design, "Corner", "Position.X"), "210");
    EXPECT_NE(saved.find("  ClientWidth = 400\n"), std::string::npos);

    // A value that stays is kept as written, kind included, and an unwritten one stays unwritten.
    FormDesign small = Opened("object F: TF\n"
                              "  ClientWidth = 200\n"
                              "  ClientHeight = 100\n"
                              "  object Plain: TButton\n"
                              "    Position.X = 8\n"
                              "  end\n"
                              "  object Right: TButton\n"
                              "    Anchors = [akTop, akRight]\n"
                              "    Position.X = 100.000000000000000000\n"
                              "  end\n"
                              "end\n");
    ASSERT_EQ(small.SetDesignSize({250, 100}), "");
    // The width grows by 50, so the right-anchored button moves from 100 to 150. Plain keeps its
    // left edge, and its position stays the integer 8 and is not rewritten as
    // 8.000000000000000000.
    EXPECT_EQ(small.Save(), "object F: TF\n"
                            "  ClientWidth = 250\n"
                            "  ClientHeight = 100\n"
                            "  object Plain: TButton\n"
                            "    Position.X = 8\n"
                            "  end\n"
                            "  object Right: TButton\n"
                            "    Anchors = [akTop, akRight]\n"
                            "    Position.X = 150.000000000000000000\n"
                            "  end\n"
                            "end\n");
}

TEST(FormDesign, SetBoundsWritesThePositionAndASizeThatTheDefaultCannotReset)
{
    FormDesign design = Opened(ReadText(kSource / "src/app/Unit1.form"));
    ASSERT_EQ(design.SetBounds("Button1", {430, 12, 90, 30}), "");
    // The order of the lines is part of the check: the two sizes and then Size.PlatformDefault =
    // False, which keeps the size from being replaced by the default when the form is read.
    EXPECT_NE(design.Save().find("  object Button1: TButton\n"
                                 "    Position.X = 430.000000000000000000\n"
                                 "    Position.Y = 12.000000000000000000\n"
                                 "    Size.Width = 90.000000000000000000\n"
                                 "    Size.Height = 30.000000000000000000\n"
                                 "    Size.PlatformDefault = False\n"
                                 "    TabOrder = 1\n"),
              std::string::npos)
        << design.Save();
    // A size written before a PlatformDefault of True would be given up when read.
    ASSERT_EQ(design.SetProperty("Memo1", "Size.PlatformDefault", "True"), "");
    // With the flag set to True the memo has the default size of 200 by 100. This is the starting
    // state for the SetBounds below, which has to make its own size hold in spite of it.
    EXPECT_EQ(ComponentOf(design.Components(), "Memo1").Bounds, (TRectF{8, 40, 200, 100}));
    ExpectSameBounds(LiveForm(design).Bounds(), ControlBounds(design));
    ASSERT_EQ(design.SetBounds("Memo1", {8, 40, 300, 200}), "");
    ExpectSameBounds(LiveForm(design).Bounds(), ControlBounds(design));
    EXPECT_EQ(ComponentOf(design.Components(), "Memo1").Bounds, (TRectF{8, 40, 300, 200}));
    const std::string saved = design.Save();
    // A refused box names the first property that cannot be written. In the second case below just
    // the height is wrong, and still none of the other three values may be stored.
    EXPECT_EQ(design.SetBounds("Edit1", {std::nanf(""), 8, 185, 22}),
              "Position.X takes a finite number within single precision, not nan");
    EXPECT_EQ(design.SetBounds("Edit1", {256, 8, 185, INFINITY}),
              "Size.Height takes a finite number within single precision, not inf");
    // Covers both refusals above: bounds are written as a whole or not at all.
    EXPECT_EQ(design.Save(), saved);
    // Moving only writes no size.
    ASSERT_EQ(design.SetBounds("Edit1", {250, 8, 185, 22}), "");
    EXPECT_EQ(ValueOf(design, "Edit1", "Position.X"), "250");
    EXPECT_EQ(ValueOf(design, "Edit1", "Size.Width"), "185");
    ExpectCompiles(design);
}

// Typing a size into the property panel has to have the same effect as dragging the control to it.
TEST(FormDesign, ASizeTypedInIsKeptAsADraggedOneIs)
{
    FormDesign design = Opened(ReadText(kSource / "src/app/Unit1.form"));
    ASSERT_EQ(design.SetProperty("Button1", "Size.Width", "100"), "");
    // This property was not typed: setting the width writes it too, since with the default size in
    // force the typed 100 would be lost when the form is read.
    EXPECT_EQ(ValueOf(design, "Button1", "Size.PlatformDefault"), "False");
    EXPECT_EQ(ComponentOf(design.Components(), "Button1").Bounds.Width, 100);
    ExpectSameBounds(LiveForm(design).Bounds(), ControlBounds(design));
    ExpectCompiles(design);
}

// A drag past the opposite edge leaves the control empty, as the library reads a negative size,
// and a move to -0 is a move to 0: neither is saved with its sign.
TEST(FormDesign, SetBoundsSavesNoNegativeZeroOrNegativeSize)
{
    // One box given to Edit1 and what is expected of it. The error is empty when the box is
    // accepted, perhaps after being corrected.
    struct Row {
        TRectF Bounds;
        std::string_view Error;
        // What the property panel then shows of Edit1's Position.X and Size.Width.
        std::string_view X, Width;
    };
    // The first two are corrected and accepted: -0 becomes 0 and a width of -10 becomes 0. Minus
    // infinity is refused and not turned into 0, as it is no finite number, and the edit keeps its
    // 256 and 185.
    const Row rows[] = {
        {{-0.0f, 8, 185, 22}, "", "0", "185"},
        {{256, 8, -10, 22}, "", "256", "0"},
        {{256, 8, -INFINITY, 22}, "Size.Width takes a finite number within single precision, not -inf", "256", "185"},
    };
    for (const Row& row : rows) {
        // PrintToString shows the sign of a negative zero, so a failure in the first row can be
        // recognised.
        SCOPED_TRACE(::testing::PrintToString(row.Bounds.Left) + ", " + ::testing::PrintToString(row.Bounds.Width));
        FormDesign design = Opened(ReadText(kSource / "src/app/Unit1.form"));
        EXPECT_EQ(design.SetBounds("Edit1", row.Bounds), row.Error);
        EXPECT_EQ(ValueOf(design, "Edit1", "Position.X"), row.X);
        EXPECT_EQ(ValueOf(design, "Edit1", "Size.Width"), row.Width);
        ExpectCompiles(design);
    }
}

// There are three ways to give the form a new size: bounds, design size, and the two client size
// properties. Comparing the saved texts shows that each also places the controls again, not just
// that the size is stored.
TEST(FormDesign, TheFormsBoundsAreItsDesignSize)
{
    FormDesign viaBounds = Opened(kLayoutForm);
    FormDesign viaSize = Opened(kLayoutForm);
    ASSERT_EQ(viaBounds.SetBounds("Layout", {0, 0, 500, 350}), "");
    ASSERT_EQ(viaSize.SetDesignSize({500, 350}), "");
    EXPECT_EQ(viaBounds.Save(), viaSize.Save());
    EXPECT_EQ(viaBounds.DesignSize(), (ClientSize{500, 350}));
    // The client size typed in the form's properties is the design size too.
    FormDesign viaProperties = Opened(kLayoutForm);
    // Done in two edits, the form passes through 500 by 300 on its way to 500 by 350. The result
    // must equal that of the single step, so the layout may not depend on the sizes in between.
    ASSERT_EQ(viaProperties.SetProperty("Layout", "ClientWidth", "500"), "");
    ASSERT_EQ(viaProperties.SetProperty("Layout", "ClientHeight", "350"), "");
    EXPECT_EQ(viaProperties.Save(), viaSize.Save());
}

TEST(FormDesign, SetAnchorsWritesTheLibrarysSet)
{
    FormDesign design = Opened(ReadText(kSource / "src/app/Unit1.form"));
    // The set is written in the fixed order left, top, right, bottom, whatever the order of the
    // Include calls.
    ASSERT_EQ(design.SetAnchors("Memo1", TAnchors().Include(akLeft).Include(akRight).Include(akBottom)), "");
    EXPECT_EQ(ValueOf(design, "Memo1", "Anchors"), "[akLeft, akRight, akBottom]");
    EXPECT_EQ(ComponentOf(design.Components(), "Memo1").Anchors,
              TAnchors().Include(akLeft).Include(akRight).Include(akBottom));
    // No anchors is a value of its own and is written as []; leaving the property out would mean
    // the default anchors instead.
    ASSERT_EQ(design.SetAnchors("Memo1", TAnchors()), "");
    EXPECT_EQ(ValueOf(design, "Memo1", "Anchors"), "[]");
    ExpectCompiles(design);
}

// Moving one control in the Tab order renumbers the other stops of the same container from 0
// without gaps, and leaves other containers alone.
TEST(FormDesign, SetTabOrderNumbersTheContainersStopsAgain)
{
    FormDesign design = Opened(kLayoutForm);
    // A label cannot be given a place, so this is an error and not an edit without effect.
    EXPECT_EQ(design.SetTabOrder("NameLabel", 0), "NameLabel has no place in the Tab order");
    ASSERT_EQ(design.SetTabOrder("Floating", 0), "");
    std::map<std::string, int> orders;
    for (const DesignedComponent& component : design.Components())
        orders[component.Name] = component.TabOrder;
    // Before the move the form's stops were NameEdit 0, Box 1, OkButton 2 and Floating 3. With
    // Floating moved to 0 the others keep their order and each go up by one. Inner and Corner are
    // numbered within Box and stay 0 and 1.
    EXPECT_EQ(orders, (std::map<std::string, int>{{"Layout", -1}, {"NameLabel", -1}, {"Floating", 0}, {"NameEdit", 1},
                                                  {"Box", 2}, {"OkButton", 3}, {"Inner", 0}, {"Corner", 1}}));
    // A place past the end means the last one: Box holds two stops, so 5 becomes 1 and Corner
    // moves up to 0.
    ASSERT_EQ(design.SetTabOrder("Inner", 5), "");
    EXPECT_EQ(ComponentOf(design.Components(), "Inner").TabOrder, 1);
    EXPECT_EQ(ComponentOf(design.Components(), "Corner").TabOrder, 0);
    ExpectCompiles(design);
}

// Adds several controls to one design and checks the names, places, Tab order and first texts that
// they get, along with the refusals.
TEST(FormDesign, AddNamesTheControlAfterItsClassWithTheSmallestUnusedNumber)
{
    FormDesign design = Opened(kLayoutForm);
    ASSERT_EQ(design.SetProperty("NameLabel", "Text", "x"), "");
    struct Row {
        std::string_view Class, Container;
        std::string_view Added, Error;
    };
    // The rows build on one another, so their order matters: numbers are unique in the whole form
    // and not within a container, which is why the buttons in Box become Button2 and Button3. An
    // empty container means the form. Class and container names are found in any case, as with
    // tbutton and box.
    const Row rows[] = {
        {"TButton", "", "Button1", ""},        {"tbutton", "Box", "Button2", ""}, {"TLabel", "", "Label1", ""},
        {"TEdit", "box", "Edit1", ""},         {"TPanel", "", "Panel1", ""},      {"TButton", "Box", "Button3", ""},
        {"TButton", "OkButton", "", "TButton cannot be placed in TButton, which holds no components"},
        {"TForm", "", "", "unknown class TForm; the classes known are TMemo, TEdit, TButton, TLabel, TCheckBox, "
                          "TListBox, TPanel, TMainMenu, TPopupMenu, TMenuItem"},
        {"TButton", "Nobody", "", "no component is named Nobody"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.Class) + " in " + std::string(row.Container));
        const std::string before = design.Save();
        // New for each row, so that a refused Add can be seen to leave it empty.
        std::string added;
        EXPECT_EQ(design.Add(row.Class, row.Container, {16, 24}, added), row.Error);
        EXPECT_EQ(added, row.Added);
        if (!row.Error.empty()) {
            EXPECT_EQ(design.Save(), before);
        }
    }
    ExpectCompiles(design);
    const std::vector<DesignedComponent> components = design.Components();
    // A name is free only when no component has it in any case.
    ASSERT_EQ(design.SetProperty("Button1", "Text", "x"), "");
    // Here the only button is spelled button1. Names that differ just in case are the same name,
    // so the new one must skip to 2.
    FormDesign other = Opened("object F: TF\n  object button1: TButton\n  end\nend\n");
    std::string added;
    ASSERT_EQ(other.Add("TButton", "", {}, added), "");
    EXPECT_EQ(added, "Button2");

    const DesignedComponent& button = ComponentOf(components, "Button1");
    // The point passed to Add is the top left corner, and the size is the button's default, 80 by
    // 22.
    EXPECT_EQ(button.Bounds, (TRectF{16, 24, 80, 22}));
    // A new stop goes last in its container: the form already had 0 to 3, so this is 4.
    EXPECT_EQ(button.TabOrder, 4);
    EXPECT_EQ(ValueOf(design, "Button2", "Text"), "Button2");
    // Counted within Box, where Inner and Corner have 0 and 1. Edit1 and Button3 were added there
    // after it and get 3 and 4.
    EXPECT_EQ(ComponentOf(components, "Button2").TabOrder, 2);
    EXPECT_EQ(ComponentOf(components, "Button2").Container, "Box");
    EXPECT_EQ(ComponentOf(components, "Button3").TabOrder, 4);
    EXPECT_EQ(ValueOf(design, "Label1", "Text"), "Label1");
    EXPECT_EQ(ComponentOf(components, "Label1").TabOrder, -1);
    // Buttons and labels start with their name as text, but an edit starts without one, so nothing
    // is written.
    EXPECT_EQ(ValueOf(design, "Edit1", "Text"), "(unwritten)");
    EXPECT_EQ(ComponentOf(components, "Edit1").TabOrder, 3);
    EXPECT_TRUE(ComponentOf(components, "Panel1").HoldsControls);
}

// Menus have no place on the form: they are added to it, their items edited as text, and the bar
// the form's Menu names shown by its captions.
TEST(FormDesign, MenusAreAddedWithoutBoundsAndTheirItemsEditedAsText)
{
    FormDesign design = Opened(kLayoutForm);
    std::string added;
    ASSERT_EQ(design.Add("TMainMenu", "", {16, 24}, added), "");
    EXPECT_EQ(added, "MainMenu1");
    EXPECT_EQ(design.Add("TPopupMenu", "Box", {}, added), "TPopupMenu cannot be placed in TPanel; a menu goes in the form");
    EXPECT_EQ(design.Add("TMenuItem", "", {}, added),
              "TMenuItem cannot be placed in TLayout; a menu item goes in a menu or in another menu item");

    // The text of a menu is its object as a description writes it, starting at the left margin
    // even though it stands inside the form.
    EXPECT_EQ(design.MenuText("MainMenu1"), "object MainMenu1: TMainMenu\nend\n");
    const std::string items = "object MainMenu1: TMainMenu\n"
                              "  object FileItem: TMenuItem\n    Caption = '&File'\n  end\n"
                              "  object HiddenItem: TMenuItem\n    Caption = '&Debug'\n    Visible = False\n  end\n"
                              "  object HelpItem: TMenuItem\n    Caption = '&Help'\n  end\n"
                              "end\n";
    ASSERT_EQ(design.SetMenuText("MainMenu1", items), "");
    EXPECT_EQ(design.MenuText("MainMenu1"), items);
    // The menu has items now, but the form's Menu does not name it yet, so there is no bar to
    // show.
    EXPECT_TRUE(design.MenuBar().empty());
    ASSERT_EQ(design.SetProperty("Layout", "Menu", "MainMenu1"), "");
    // The hidden item is left out, and the captions keep their ampersands.
    EXPECT_EQ(design.MenuBar(), (std::vector<std::string>{"&File", "&Help"}));

    const std::string before = design.Save();
    EXPECT_EQ(design.SetMenuText("MainMenu1", "object MainMenu1: TMainMenu\n  object X: TMenuItem\n"
                                              "    ShortCut = 'Ctrl+Nope'\n  end\nend\n"),
              "MainMenu1:3:16: error: 'Ctrl+Nope' is no shortcut: Nope is no key (A to Z, 0 to 9, F1 to F12, Ins, Del, Home, End, PgUp, "
              "PgDn, Left, Up, Right, Down, Enter, Esc, Tab, Space, BkSp)");
    // The text may change what the menu holds but not its class.
    EXPECT_EQ(design.SetMenuText("MainMenu1", "object MainMenu1: TPopupMenu\nend\n"),
              "the text of MainMenu1 writes a TPopupMenu, not a TMainMenu");
    // The closing end is missing. The wording of the message is left open here; what matters is
    // that the text is refused.
    EXPECT_NE(design.SetMenuText("MainMenu1", "object MainMenu1: TMainMenu\n"), "");
    EXPECT_EQ(design.Save(), before);
    // A menu that goes takes the form's Menu with it.
    ASSERT_EQ(design.Remove("MainMenu1"), "");
    EXPECT_TRUE(design.MenuBar().empty());
    ExpectCompiles(design);
}

// Removing a control must not leave a name behind that refers to nothing, since such a text would
// no longer compile.
TEST(FormDesign, RemoveTakesTheControlsItHoldsAndTheLabelsLinkToThem)
{
    FormDesign design = Opened(kLayoutForm);
    const std::string before = design.Save();
    EXPECT_EQ(design.Remove("Layout"), "the form itself cannot be removed");
    ASSERT_EQ(design.SetProperty("Layout", "ActiveControl", "NameEdit"), "");
    // The state to which two undos have to return, with ActiveControl set and nothing removed yet.
    const std::string named = design.Save();
    // Two references point to this edit, the label's FocusControl and the form's ActiveControl,
    // and both have to go with it.
    ASSERT_EQ(design.Remove("NameEdit"), "");
    EXPECT_EQ(ValueOf(design, "NameLabel", "FocusControl"), "(unwritten)");
    EXPECT_EQ(ValueOf(design, "Layout", "ActiveControl"), "(unwritten)");
    ASSERT_EQ(design.Remove("Box"), "");
    std::vector<std::string> names;
    for (const DesignedComponent& component : design.Components())
        names.push_back(component.Name);
    // Inner and Corner are gone together with Box, though only Box was named.
    EXPECT_EQ(names, (std::vector<std::string>{"Layout", "NameLabel", "OkButton", "Floating"}));
    ExpectCompiles(design);
    // Two undos for two removals: a removal, the links it clears and the controls it takes along
    // are one step.
    ASSERT_TRUE(design.Undo());
    ASSERT_TRUE(design.Undo());
    EXPECT_EQ(design.Save(), named);
    ASSERT_TRUE(design.Undo());
    EXPECT_EQ(design.Save(), before);

    // A label naming a control inside a removed panel loses its link too.
    ASSERT_EQ(design.SetProperty("NameLabel", "FocusControl", "Inner"), "");
    ASSERT_EQ(design.Remove("Box"), "");
    EXPECT_EQ(ValueOf(design, "NameLabel", "FocusControl"), "(unwritten)");
    ExpectCompiles(design);
}

// Makes a series of edits of different kinds, keeps the text after each, and then walks back and
// forth through them.
TEST(FormDesign, UndoAndRedoGiveBackEachEarlierSave)
{
    FormDesign design = Opened(ReadText(kSource / "src/app/Unit1.form"));
    EXPECT_FALSE(design.CanUndo());
    // The first entry is the text as opened, so saves[i] is the state after i edits.
    std::vector<std::string> saves{design.Save()};
    std::string added;
    // The edits run in this order, and some need an earlier one: the check box goes into Panel1,
    // which the edit before it adds, and the last one removes that panel.
    const std::function<std::string()> edits[] = {
        [&] { return design.SetBounds("Button1", {400, 10, 100, 25}); },
        [&] { return design.SetAnchors("Memo1", TAnchors::Default().Include(akRight).Include(akBottom)); },
        [&] { return design.SetDesignSize({600, 400}); },
        [&] { return design.Add("TPanel", "", {8, 8}, added); },
        [&] { return design.Add("TCheckBox", "Panel1", {8, 8}, added); },
        [&] { return design.SetProperty("Form1", "Caption", "New"); },
        [&] { return design.SetTabOrder("Edit1", 0); },
        [&] { return design.Remove("Panel1"); },
    };
    for (const auto& edit : edits) {
        ASSERT_EQ(edit(), "");
        ExpectCompiles(design);
        // An edit that left the text unchanged would make no step, and the count of undos below
        // would no longer match the count of saves.
        ASSERT_NE(design.Save(), saves.back());
        saves.push_back(design.Save());
    }
    // A refused edit and one that changes nothing are no steps.
    EXPECT_NE(design.SetProperty("Edit1", "TabOrder", "x"), "");
    // Memo1 already has these anchors from the second edit, so the call succeeds without changing
    // anything.
    EXPECT_EQ(design.SetAnchors("Memo1", TAnchors::Default().Include(akRight).Include(akBottom)), "");
    // Eight edits give nine saves, so i starts at 8 and is lowered by the test before the body
    // runs: the first undo is compared with saves[7] and the last with saves[0]. Had one of the
    // two calls above made a step, the first undo would still give saves[8].
    for (std::size_t i = saves.size() - 1; i-- > 0;) {
        ASSERT_TRUE(design.Undo());
        EXPECT_EQ(design.Save(), saves[i]) << i;
    }
    // The history ends at the text as opened, and an undo there reports false.
    EXPECT_FALSE(design.Undo());
    for (std::size_t i = 1; i < saves.size(); ++i) {
        ASSERT_TRUE(design.Redo());
        EXPECT_EQ(design.Save(), saves[i]) << i;
    }
    EXPECT_FALSE(design.Redo());
    ASSERT_TRUE(design.Undo());
    ASSERT_TRUE(design.Undo());
    // Two steps could be redone at this point. A new edit discards them, because they followed
    // from a state that is no longer the current one.
    ASSERT_EQ(design.SetProperty("Button1", "Text", "Go"), "");
    EXPECT_FALSE(design.CanRedo());
    // Starting a new design clears the history as well, and leaves a form with nothing on it,
    // which must still compile.
    design.New();
    EXPECT_FALSE(design.CanUndo());
    EXPECT_EQ(design.Components().size(), 1u);
    ExpectCompiles(design);
}
