/*
 * Builds TForm1 on the headless platform from its stored description, or from an altered copy, and
 * checks the form, its controls and its window. An alteration parses the fixture's bytes into an
 * ObjectRecord tree, changes the tree and writes it back to bytes. A test registers the result as
 * resource TForm1 before the form reads its description; since resource names are compared without
 * regard to case, it takes the place of the fixture's TFORM1. Many changes address children and
 * properties by index, so they depend on the order within the stored form.
 */
#include "Form1Fixture.h"

#include "streaming/ObjectStreamReader.h"
#include "streaming/ObjectStreamWriter.h"
#include "streaming/TextEncoding.h"

#include <functional>

namespace {
using DescriptionTest = Form1Fixture;

TEST_F(DescriptionTest, BuildsForm1WithItsStoredValues)
{
    ConstructForm<TForm1>(Application, Form1);
    const TForm1& form = *Form1;
    EXPECT_EQ(form.Name(), "Form1");
    EXPECT_EQ(form.Caption(), "FMX フォームのサイズ変更にコンポーネント位置を追従");
    // Four ASCII characters and 23 Japanese ones of three bytes each make 73 bytes in UTF-8 but 27
    // units in UTF-16, so a caption garbled on the way would be likely to miss this count.
    EXPECT_EQ(TextEncoding::Utf8ToUtf16(form.Caption()).size(), 27u);
    EXPECT_EQ(WindowOf(form).Caption(), form.Caption());
    EXPECT_EQ(form.CurrentClientSize(), (ClientSize{529, 312}));
    EXPECT_EQ(form.FormFactor().Width, 320);
    EXPECT_EQ(form.FormFactor().Height, 480);
    EXPECT_EQ(form.FormFactor().Devices, (std::vector<std::string>{"Desktop"}));

    // The stored order, which the child indices in the other tests follow: 0 is the memo, 1 the
    // button, 2 the edit. Placement, compared next, puts the edit before the button instead.
    EXPECT_EQ(form.Children(), (std::vector<TControl*>{form.Memo1, form.Button1, form.Edit1}));
    EXPECT_EQ(PlacementOf(form), (Placement{{8, 40, 513, 265}, {256, 8, 185, 22}, {440, 8, 80, 22}}));
    EXPECT_TRUE(form.Button1->Size().PlatformDefault);
    EXPECT_FALSE(form.Memo1->Size().PlatformDefault);
    EXPECT_FALSE(form.Edit1->Size().PlatformDefault);
    EXPECT_EQ(form.Memo1->TabOrder(), 0);
    EXPECT_EQ(form.Button1->TabOrder(), 1);
    EXPECT_EQ(form.Edit1->TabOrder(), 2);
    EXPECT_EQ(form.Memo1->InteractiveGestures(), (std::vector<std::string>{"Pan", "LongTap", "DoubleTap"}));
    EXPECT_EQ(form.Edit1->InteractiveGestures(), (std::vector<std::string>{"LongTap", "DoubleTap"}));
    EXPECT_EQ(form.Button1->Text(), "Button1");
    EXPECT_EQ(form.Memo1->Text(), "");
    for (const TControl* control : form.Children()) {
        EXPECT_EQ(control->Owner(), &form);
        EXPECT_FALSE(control->IsLoading());
    }
}

// The stored description with one change.
std::vector<std::uint8_t> Altered(const std::function<void(ObjectRecord&)>& change)
{
    // Parsed anew on each call, so that the changes of one case never carry over into the next.
    ObjectRecord tree = ObjectStreamReader::Read(StoredForm1Description());
    change(tree);
    return ObjectStreamWriter::Write(tree);
}

// The stored description with one property of the form (child -1) or of a child set to value.
std::vector<std::uint8_t> WithProperty(int child, std::string_view name, StreamValue value)
{
    return Altered([&](ObjectRecord& tree) {
        ObjectRecord& target = child < 0 ? tree : tree.Children[static_cast<std::size_t>(child)];
        // A name the target does not have changes nothing and raises no error: a misspelt one
        // would leave the description as stored. The child index is not checked either.
        for (PropertyRecord& property : target.Properties)
            if (property.Name == name)
                property.Value = value;
    });
}

TEST_F(DescriptionTest, StoredLeftAndTopLeaveTheWindowWhereTheSystemPutIt)
{
    // Properties 0 and 1 of the form are Left and Top, which is why 345 and 123 are read back from
    // them below.
    platform.AddDataResource("TForm1", Altered([](ObjectRecord& t) {
        t.Properties[0].Value = StreamValue::Integer(345);
        t.Properties[1].Value = StreamValue::Integer(123);
    }));
    // The steps of ConstructForm one by one, to see the window before the description is read.
    Form1 = new TForm1(Application);
    // The constructor has already created the window, so its place is noted here, before
    // ReadStoredDescription gets a chance to move it.
    const int systemLeft = WindowOf(*Form1).Left();
    const int systemTop = WindowOf(*Form1).Top();
    Form1->ReadStoredDescription();
    Form1->AfterConstruction();
    Form1->Show();
    EXPECT_EQ(Form1->Left(), 345);
    EXPECT_EQ(Form1->Top(), 123);
    EXPECT_EQ(WindowOf(*Form1).Left(), systemLeft);
    EXPECT_EQ(WindowOf(*Form1).Top(), systemTop);
}

struct IdleValueCase {
    const char* What;
    // -1 for the form itself, otherwise an index into its children, as WithProperty takes it.
    int Child;
    const char* Property;
    StreamValue Value;
};

// Values that choose among form families, serve the designer or size the memo's viewport change
// nothing at run time: any value of the right kind builds the same form.
TEST_F(DescriptionTest, ValuesThatChangeNothingAreTakenWhateverTheirRange)
{
    const IdleValueCase cases[] = {
        {"negative form factor width", -1, "FormFactor.Width", StreamValue::Integer(-5)},
        {"huge form factor height", -1, "FormFactor.Height", StreamValue::Integer(std::int64_t{1} << 40)},
        {"unknown device", -1, "FormFactor.Devices", StreamValue::Set({"Desktop", "Watch"})},
        {"designer style above a byte", -1, "DesignerMasterStyle", StreamValue::Integer(70000)},
        {"negative designer style", -1, "DesignerMasterStyle", StreamValue::Integer(-1)},
        {"viewport beyond a float", 0, "Viewport.Width", StreamValue::Double(1e300)},
        {"negative viewport", 0, "Viewport.Height", StreamValue::Double(-12.5)},
    };
    for (const IdleValueCase& row : cases) {
        SCOPED_TRACE(row.What);
        platform.AddDataResource("TForm1", WithProperty(row.Child, row.Property, row.Value));
        TForm1* built = nullptr;
        // The form gets no owner here, so the unique_ptr has to free it at the end of each row.
        const std::unique_ptr<TForm1> owned(ConstructForm<TForm1>(nullptr, built));
        built->Show();
        EXPECT_EQ(PlacementOf(*built), ExpectedPlacement(529, 312));
        // 100 wider and 50 higher than the stored 529 x 312: the value must not disturb the layout
        // on a later resize either.
        WindowOf(*built).UserResize(629, 362);
        EXPECT_EQ(PlacementOf(*built), ExpectedPlacement(629, 362));
    }
    // The loop leaves its last row, the negative viewport, registered, so the style is registered
    // again to be read back.
    platform.AddDataResource("TForm1", WithProperty(-1, "DesignerMasterStyle", StreamValue::Integer(70000)));
    TForm1* kept = nullptr;
    const std::unique_ptr<TForm1> owned(ConstructForm<TForm1>(nullptr, kept));
    EXPECT_EQ(kept->DesignerMasterStyle(), 70000) << "stored with the form";
}

struct BrokenCase {
    const char* What;
    std::vector<std::uint8_t> Bytes;
    // Compared as a whole, byte position included. A change to the stored form that shifts its
    // bytes therefore changes the numbers expected here.
    const char* Message;
};

TEST_F(DescriptionTest, ABrokenDescriptionFreesThePartlyBuiltForm)
{
    // Where only the kind is wrong, the value is otherwise a fitting one: 320 is the stored width
    // but given as a Double, and Desktop the stored device but given as an Ident. The rejection
    // can then come from the kind alone.
    const BrokenCase cases[] = {
        {"unknown child class", Altered([](ObjectRecord& t) { t.Children[1].ClassName = "TSpinBox"; }),
         "Class TSpinBox not found"},
        {"unknown handler", Altered([](ObjectRecord& t) { t.Properties[8].Value = StreamValue::Ident("Nope"); }),
         "Invalid property value"},
        {"client width out of range",
         Altered([](ObjectRecord& t) { t.Properties[4].Value = StreamValue::Integer(-3); }),
         "Error reading Form1.ClientWidth (byte 113): Invalid property value"},
        {"position beyond a float",
         Altered([](ObjectRecord& t) { t.Children[2].Properties[2].Value = StreamValue::Double(1e300); }),
         "Error reading Edit1.Position.X (byte 657): Invalid property value"},
        {"unknown gesture",
         Altered([](ObjectRecord& t) { t.Children[0].Properties[0].Value = StreamValue::Set({"Wave"}); }),
         "Error reading Memo1.Touch.InteractiveGestures (byte 254): Invalid property value"},
        {"designer style of the wrong kind", WithProperty(-1, "DesignerMasterStyle", StreamValue::Ident("Dark")),
         "Error reading Form1.DesignerMasterStyle (byte 219): Invalid property value"},
        {"form factor width of the wrong kind", WithProperty(-1, "FormFactor.Width", StreamValue::Double(320)),
         "Error reading Form1.FormFactor.Width (byte 128): Invalid property value"},
        {"devices of the wrong kind", WithProperty(-1, "FormFactor.Devices", StreamValue::Ident("Desktop")),
         "Error reading Form1.FormFactor.Devices (byte 169): Invalid property value"},
        {"viewport of the wrong kind", WithProperty(0, "Viewport.Width", StreamValue::Set({})),
         "Error reading Memo1.Viewport.Width (byte 446): Invalid property value"},
    };
    for (const BrokenCase& row : cases) {
        SCOPED_TRACE(row.What);
        platform.AddDataResource("TForm1", row.Bytes);
        HeadlessPlatform& windows = platform;
        // One platform serves all rows and its count keeps growing, so each row compares against
        // the count at its own start.
        const int before = windows.WindowsCreated();
        try {
            ConstructForm<TForm1>(Application, Form1);
            ADD_FAILURE() << "built";
        } catch (const Exception& E) {
            EXPECT_EQ(E.Message(), row.Message);
        }
        EXPECT_EQ(Form1, nullptr);
        // The constructor creates the window before the description is read, so a failed build
        // still adds one; the empty list that follows shows that it was destroyed again.
        EXPECT_EQ(windows.WindowsCreated(), before + 1);
        EXPECT_TRUE(windows.Windows().empty());
        EXPECT_TRUE(Application->Components().empty());
    }
}
}

namespace {
TEST_F(DescriptionTest, StoredAnchorsTakeEffectWhenLoadingEnds)
{
    platform.AddDataResource("TForm1", Altered([](ObjectRecord& t) {
        // Appended to the edit's properties because WithProperty only changes those already
        // present.
        t.Children[2].Properties.push_back({"Anchors", StreamValue::Set({"akTop", "akRight"})});
    }));
    ConstructForm<TForm1>(Application, Form1);
    // 0x06 has bits 1 and 2 set, one for each of the two anchors named; the stored set replaces
    // the default instead of adding to it.
    EXPECT_EQ(Form1->Edit1->Anchors().Bits(), 0x06);
    EXPECT_EQ(Form1->Edit1->OriginalParentSize(), (TPointF{529, 312}));
    Form1->Show();
    WindowOf(*Form1).UserResize(629, 362);
    EXPECT_EQ(PlacementOf(*Form1), ExpectedPlacement(629, 362));
}
}
