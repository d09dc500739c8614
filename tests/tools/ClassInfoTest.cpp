// The class information that the build generates from a description: what it publishes, and that
// a form built from the description is bound through it.
#include "ApplicationFixture.h"
#include "NamesForm.h"

#include "ui/ProgramForms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::vector<std::string> FieldsText(const TClassInfo& info)
{
    std::vector<std::string> fields;
    for (const PublishedField& field : info.Fields)
        fields.push_back(std::string(field.FieldClass->Name) + " " + std::string(field.Name));
    return fields;
}

std::vector<std::string_view> MethodNames(const TClassInfo& info)
{
    std::vector<std::string_view> names;
    for (const PublishedMethod& method : info.Methods)
        names.push_back(method.Name);
    return names;
}
}

// Every component in the order of the text, with the library's spelling of its class; each method
// once, in the order the events first name it.
TEST(GeneratedClassInfo, PublishesAFieldPerComponentAndAMethodPerNamedHandler)
{
    const TClassInfo& info = ClassInfoOf<TNamesForm>();
    EXPECT_EQ(info.Name, "TNamesForm");
    EXPECT_EQ(info.Parent, &ClassInfoOf<TForm>());
    const std::vector<std::string> fields{"TButton OkButton", "TEdit InnerEdit", "TButton OtherButton"};
    EXPECT_EQ(FieldsText(info), fields);
    EXPECT_EQ(MethodNames(info), (std::vector<std::string_view>{"FormCreate", "ButtonClick", "EditChange"}));
}

class GeneratedClassInfoTest : public ApplicationFixture {};

TEST_F(GeneratedClassInfoTest, BindsTheFormsFieldsAndPrivateHandlers)
{
    const DataResource& stored = ProgramForms().front();
    platform.AddDataResource(std::string(stored.Name), {stored.Bytes.begin(), stored.Bytes.end()});
    TNamesForm* form = nullptr;
    Application->CreateForm(form);
    platform.Queue().AddScriptStep([this] { platform.PostQuit(); });
    Application->Run();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->OkButton, nullptr);
    ASSERT_NE(form->InnerEdit, nullptr);
    ASSERT_NE(form->OtherButton, nullptr);

    form->OkButton->OnClick(form->OkButton);
    form->OtherButton->OnClick(form->OtherButton);
    form->InnerEdit->OnChange(form->InnerEdit);
    const std::vector<std::pair<std::string, TObject*>> expected{
        {"create", form}, {"click", form->OkButton}, {"click", form->OtherButton}, {"change", form->InnerEdit}};
    EXPECT_EQ(form->Calls, expected);
}
