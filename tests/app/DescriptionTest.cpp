#include "Form1Fixture.h"

#include "streaming/ObjectStreamReader.h"
#include "streaming/ObjectStreamWriter.h"

#include <functional>

namespace {
using DescriptionTest = Form1Fixture;

std::u16string Utf16(const std::string& utf8)
{
    std::u16string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length; ++k)
            code = code << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out += static_cast<char16_t>(code);
        i += length;
    }
    return out;
}

TEST_F(DescriptionTest, BuildsForm1WithItsStoredValues)
{
    ConstructForm<TForm1>(Application, Form1);
    const TForm1& form = *Form1;
    EXPECT_EQ(form.Name(), "Form1");
    EXPECT_EQ(form.Caption(), "FMX フォームのサイズ変更にコンポーネント位置を追従");
    EXPECT_EQ(Utf16(form.Caption()).size(), 27u);
    EXPECT_EQ(WindowOf(form).Caption(), form.Caption());
    EXPECT_EQ(form.CurrentClientSize(), (ClientSize{529, 312}));
    EXPECT_EQ(form.FormFactor().Width, 320);
    EXPECT_EQ(form.FormFactor().Height, 480);
    EXPECT_EQ(form.FormFactor().Devices, (std::vector<std::string>{"Desktop"}));
    EXPECT_NE(WindowOf(form).Left(), 0) << "stored Left and Top do not place the window";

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
    ObjectRecord tree = ObjectStreamReader::Read(StoredForm1Description());
    change(tree);
    return ObjectStreamWriter::Write(tree);
}

struct BrokenCase {
    const char* What;
    std::vector<std::uint8_t> Bytes;
    const char* Message;
};

TEST_F(DescriptionTest, ABrokenDescriptionFreesThePartlyBuiltForm)
{
    const BrokenCase cases[] = {
        {"unknown child class", Altered([](ObjectRecord& t) { t.Children[1].ClassName = "TSpinBox"; }),
         "Class TSpinBox not found"},
        {"unknown handler", Altered([](ObjectRecord& t) { t.Properties[8].Value = StreamValue::Ident("Nope"); }),
         "Invalid property value"},
        {"client width out of range",
         Altered([](ObjectRecord& t) { t.Properties[4].Value = StreamValue::Integer(-3); }),
         "Invalid property value"},
        {"position beyond a float",
         Altered([](ObjectRecord& t) { t.Children[2].Properties[2].Value = StreamValue::Double(1e300); }),
         "Invalid property value"},
        {"unknown gesture",
         Altered([](ObjectRecord& t) { t.Children[0].Properties[0].Value = StreamValue::Set({"Wave"}); }),
         "Invalid property value"},
    };
    for (const BrokenCase& row : cases) {
        SCOPED_TRACE(row.What);
        platform.AddDataResource("TForm1", row.Bytes);
        HeadlessPlatform& windows = platform;
        const int before = windows.WindowsCreated();
        try {
            ConstructForm<TForm1>(Application, Form1);
            ADD_FAILURE() << "built";
        } catch (const Exception& E) {
            EXPECT_EQ(E.Message(), row.Message);
        }
        EXPECT_EQ(Form1, nullptr);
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
        t.Children[2].Properties.push_back({"Anchors", StreamValue::Set({"akTop", "akRight"})});
    }));
    ConstructForm<TForm1>(Application, Form1);
    EXPECT_EQ(Form1->Edit1->Anchors().Bits(), 0x06);
    EXPECT_EQ(Form1->Edit1->OriginalParentSize(), (TPointF{529, 312}));
    Form1->Show();
    WindowOf(*Form1).UserResize(629, 362);
    EXPECT_EQ(PlacementOf(*Form1), ExpectedPlacement(629, 362));
}
}
