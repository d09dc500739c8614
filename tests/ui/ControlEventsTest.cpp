// The controls' stored events: bound by name to the root form's published methods while the
// description is read, and fired by what the simulated user does.
#include "ApplicationFixture.h"

#include "streaming/FormTextParser.h"
#include "streaming/ObjectStreamWriter.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Memo.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// Both handlers append to one list, so a test can check which handler ran, in what order and with
// which Sender in a single comparison.
class TEventsForm : public TForm {
    DECLARE_CLASS_INFO(TEventsForm, TForm)

    TButton* Button1 = nullptr;
    TEdit* Edit1 = nullptr;
    TMemo* Memo1 = nullptr;
    std::vector<std::pair<std::string, TObject*>> Calls;

    void ButtonClick(TObject* Sender) { Calls.emplace_back("click", Sender); }
    void TextChange(TObject* Sender) { Calls.emplace_back("change", Sender); }

    explicit TEventsForm(TComponent* Owner) : TForm(Owner) {}
};

// The strings are the names a description refers to, so they must match the object names and event
// values that Description writes.
const PublishedField kEventsFormFields[] = {
    PublishField<&TEventsForm::Button1>("Button1"),
    PublishField<&TEventsForm::Edit1>("Edit1"),
    PublishField<&TEventsForm::Memo1>("Memo1"),
};
const PublishedMethod kEventsFormMethods[] = {
    PublishMethod<&TEventsForm::ButtonClick>("ButtonClick"),
    PublishMethod<&TEventsForm::TextChange>("TextChange"),
};
}

const TClassInfo TEventsForm::ClassInfoData =
    ClassInfoFor<TEventsForm>({.Fields = kEventsFormFields, .Methods = kEventsFormMethods});

namespace {

// Three controls side by side, 100 units apart; extra goes into the control of class extraClass.
std::string Description(std::string_view extraClass = {}, std::string_view extra = {})
{
    std::string text = "object EventsForm: TEventsForm\n  ClientWidth = 400\n  ClientHeight = 100\n";
    const std::pair<std::string_view, std::string_view> controls[] = {
        {"Button1: TButton", "OnClick = ButtonClick"}, {"Edit1: TEdit", "OnChange = TextChange"},
        {"Memo1: TMemo", "OnChange = TextChange"}};
    int x = 0;
    for (const auto& [header, event] : controls) {
        text += "  object " + std::string(header) + "\n    Position.X = " + std::to_string(x) + "\n    " +
                std::string(event) + "\n";
        // The check for an empty class matters because every string ends with an empty one:
        // without it each control would get a blank extra line. "TEdit" matches only "Edit1:
        // TEdit", and the extra line follows that control's own event line.
        if (!extraClass.empty() && header.ends_with(extraClass))
            text += "    " + std::string(extra) + "\n";
        text += "  end\n";
        x += 100;
    }
    return text + "end\n";
}

class ControlEventsTest : public ApplicationFixture {
protected:
    // Any user script has to be queued before this call, since it returns only after Run has
    // ended. The resource is stored under the form's class name first, and form stays null until
    // Run builds the form.
    TEventsForm* Build(const std::string& text)
    {
        platform.AddDataResource("TEventsForm", ObjectStreamWriter::Write(FormTextParser::Parse(text)));
        TEventsForm* form = nullptr;
        Application->CreateForm(form);
        Application->Run();
        return form;
    }
};

TEST_F(ControlEventsTest, StoredEventsBindByNameAndFireOnlyOnTheUsersActions)
{
    // Run builds the form; the queue's script then acts as the user before the quit.
    platform.Queue().AddScriptStep([this] {
        auto& window = *platform.TopWindow();
        // The controls start at x 0, 100 and 200, so x 10, 110 and 210 hit the button, the edit
        // and the memo. Each Type goes to the control clicked just before it.
        window.ClickAt({10, 10});
        window.ClickAt({110, 10});
        window.Type("a");
        window.ClickAt({210, 10});
        window.Type("b");
        // A click on the edit without typing must add nothing to Calls.
        window.ClickAt({110, 10});
        platform.PostQuit();
    });
    TEventsForm* form = Build(Description());
    ASSERT_NE(form, nullptr);
    const std::vector<std::pair<std::string, TObject*>> expected{
        {"click", form->Button1}, {"change", form->Edit1}, {"change", form->Memo1}};
    EXPECT_EQ(form->Calls, expected);

    form->Edit1->SetText("set by code");
    form->Memo1->SetText("set by code");
    EXPECT_EQ(form->Calls.size(), expected.size()) << "a change made by the program is not the user's";
}

TEST_F(ControlEventsTest, EachControlPublishesOnlyItsOwnEventsAndNamesMustBeMethods)
{
    struct Row {
        std::string_view Control;
        std::string_view Property;
        std::string_view Message;
    };
    // The first three rows give a control an event that only another class has. The fourth names a
    // method the form does not publish, and the fifth a quoted string in place of a bare name; in
    // these two the line comes after a valid one for the same event.
    const Row rows[] = {
        {"TButton", "OnChange = TextChange", "property OnChange does not exist in TButton"},
        {"TEdit", "OnClick = ButtonClick", "property OnClick does not exist in TEdit"},
        {"TMemo", "OnClick = ButtonClick", "property OnClick does not exist in TMemo"},
        {"TButton", "OnClick = NoSuchMethod", "Invalid property value"},
        {"TEdit", "OnChange = 'TextChange'", "Invalid property value"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.Control) + " " + std::string(row.Property));
        platform.AddDataResource("TEventsForm",
                                 ObjectStreamWriter::Write(FormTextParser::Parse(Description(row.Control, row.Property))));
        TEventsForm* form = nullptr;
        Application->CreateForm(form);
        // The read error has to come out of Run: one thrown by CreateForm above would escape this
        // try and fail the test.
        try {
            Application->Run();
            ADD_FAILURE() << "the description was accepted";
        } catch (const EReadError& E) {
            EXPECT_NE(E.Message().find(row.Message), std::string::npos) << E.Message();
        }
        EXPECT_EQ(form, nullptr);
        // A fresh Application keeps the failed form of one row out of the next.
        RecreateApplication();
    }
}

} // namespace
