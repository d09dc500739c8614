/*
 * Tests building a component tree from a form description. Each description is written as text,
 * compiled to bytes and read into an existing root form, which ends up owning the components
 * created. Reading sets properties, binds published fields and handlers, and reports each
 * component as loaded once the tree is complete. The failure cases check the reverse: after an
 * error the form has no components, bound fields or name left. The test classes write to a shared
 * log, which shows the order of the loaded calls.
 */
#include "TestComponents.h"
#include "runtime/Exception.h"
#include "streaming/ComponentReader.h"
#include "streaming/FormTextParser.h"
#include "streaming/ObjectStreamWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
// Goes through the real parser and writer, so a fault in either shows up here as well.
std::vector<std::uint8_t> Compile(const std::string& text)
{
    return ObjectStreamWriter::Write(FormTextParser::Parse(text));
}

// The child is cast without a check, so descriptions read with this callback may hold only
// TTestControl and classes derived from it. The parent may also be the form, hence its wider type.
void SetParent(TComponent& child, TComponent& parent)
{
    static_cast<TTestControl&>(child).Parent = &parent;
}

class ComponentReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reader creates components by class name, so the classes must be registered before a
        // description is read.
        RegisterTestClasses();
        TestLog().clear();
    }

    TTestForm Form{nullptr};
};

const std::string kDescription = "object Form1: TTestForm\n"
                                 "  Caption = 'caf'#233\n"
                                 "  Width = 2.5\n"
                                 "  OnCreate = FormCreate\n"
                                 "  DesignOnly = [Anything]\n"
                                 "  object First: TTestControl\n"
                                 "    Value = 1\n"
                                 "    object Inner: TTestButton\n"
                                 "      Value = 3\n"
                                 "    end\n"
                                 "  end\n"
                                 "  object Second: TTestControl\n"
                                 "    Value = 2\n"
                                 "  end\n"
                                 "end\n";
}

TEST_F(ComponentReaderTest, BuildsBindsAndLoadsTheWholeTree)
{
    ComponentReader::Read(Compile(kDescription), Form, SetParent);

    EXPECT_EQ(Form.Name(), "Form1");
    // Character 233 is U+00E9, which takes the two bytes C3 A9 in UTF-8.
    EXPECT_EQ(Form.Caption, "caf\xC3\xA9");
    EXPECT_EQ(Form.Width, 2.5);
    ASSERT_NE(Form.First, nullptr);
    ASSERT_NE(Form.Second, nullptr);
    EXPECT_EQ(Form.First->Value, 1);
    EXPECT_EQ(Form.Second->Value, 2);
    EXPECT_EQ(Form.First->Parent, &Form);
    EXPECT_EQ(Form.Second->Parent, &Form);

    auto* inner = dynamic_cast<TTestButton*>(Form.FindComponent("Inner"));
    ASSERT_NE(inner, nullptr) << "every component read is owned by the root";
    EXPECT_EQ(inner->Parent, Form.First);
    EXPECT_EQ(inner->Value, 3);
    // Inner counts too: its parent is First, but its owner is the form, so the list is flat.
    EXPECT_EQ(Form.Components().size(), 3u);

    for (TComponent* component : Form.Components()) {
        // The value must arrive while the component is still marked as loading, and the mark must
        // be gone after the read.
        EXPECT_TRUE(static_cast<TTestControl*>(component)->ValueSetWhileLoading) << component->Name();
        EXPECT_FALSE(component->IsLoading()) << component->Name();
    }
    EXPECT_FALSE(Form.IsLoading());
    // The root comes first, then each component before its children, in the order of the text.
    EXPECT_EQ(TestLog(), (std::vector<std::string>{"loaded Form1", "loaded First", "loaded Inner", "loaded Second"}));

    // The description gives only the name FormCreate; calling the event shows that it was bound to
    // this form's method.
    ASSERT_TRUE(Form.OnCreate);
    Form.OnCreate(&Form);
    EXPECT_EQ(Form.CreatedBy, &Form);
}

TEST_F(ComponentReaderTest, InheritedRecordUpdatesTheExistingComponent)
{
    auto* existing = new TTestControl(&Form);
    // Naming it binds Form.First before the read, so the record has a component to update instead
    // of creating one.
    existing->SetName("First");
    ComponentReader::Read(Compile("object Form1: TTestForm\n"
                                  "  inherited First: TTestControl\n"
                                  "    Value = 9\n"
                                  "  end\n"
                                  "end\n"),
                          Form);
    EXPECT_EQ(Form.First, existing);
    EXPECT_EQ(existing->Value, 9);
    EXPECT_EQ(Form.Components().size(), 1u);
}

TEST_F(ComponentReaderTest, FailureFreesEverythingCreatedAndUnbindsFields)
{
    struct Case {
        const char* Name;
        std::string Children;
        std::string FormProperties;
        std::function<bool(const Exception&)> IsExpected;
        // Part of the message is enough. The byte position in one of them counts in the compiled
        // stream, not in the text, so a longer name ahead of the faulty property would shift it.
        const char* Message;
    };
    // The null pointer only carries a type and is never followed. The cast also accepts classes
    // derived from the one named.
    const auto is = [](auto* typeTag) {
        return [](const Exception& e) { return dynamic_cast<const std::remove_pointer_t<decltype(typeTag)>*>(&e) != nullptr; };
    };
    // Placed ahead of a faulty child, this gives the failed read a finished component to undo. A
    // fault in the form's own properties comes before it.
    const std::string first = "  object First: TTestControl\n  end\n";
    const Case cases[] = {
        {"unknown class", first + "  object Second: TNope\n  end\n", "", is((EClassNotFound*)nullptr),
         "Class TNope not found"},
        {"class without a constructor", first + "  object Second: TTestAbstract\n  end\n", "",
         is((EReadError*)nullptr), "Class TTestAbstract cannot be created by name"},
        {"unknown property of a child", first + "  object Second: TTestControl\n    Bogus = 1\n  end\n", "",
         is((EReadError*)nullptr), "Error reading Second.Bogus (byte 62): property Bogus does not exist in TTestControl"},
        {"unknown property of the root", first, "  Bogus = 1\n", is((EReadError*)nullptr), "Form1.Bogus"},
        {"unknown handler", first, "  OnCreate = Missing\n", is((EReadError*)nullptr), "Invalid property value"},
        {"handler given as a number", first, "  OnCreate = 5\n", is((EReadError*)nullptr), "Invalid property value"},
        {"value of the wrong kind", first + "  object Second: TTestControl\n    Value = 'x'\n  end\n", "",
         is((EReadError*)nullptr), "Invalid property value"},
        {"value out of its property's range", first + "  object Second: TTestControl\n    Value = 500\n  end\n", "",
         is((EReadError*)nullptr), "Invalid property value"},
        {"duplicate component name", first + "  object First: TTestControl\n  end\n", "",
         is((EArgumentException*)nullptr), "A component named First already exists"},
        {"inherited component missing", first + "  inherited Ghost: TTestControl\n  end\n", "",
         is((EReadError*)nullptr), "an inherited component that does not exist"},
        {"grandchild of unknown class", "  object First: TTestControl\n    object X: TNope\n    end\n  end\n", "",
         is((EClassNotFound*)nullptr), "Class TNope not found"},
    };
    for (const Case& c : cases) {
        TestLog().clear();
        // Each case gets its own form, so nothing left by one failed read can affect the next.
        TTestForm form(nullptr);
        const auto bytes = Compile("object Form1: TTestForm\n" + c.FormProperties + c.Children + "end\n");
        try {
            ComponentReader::Read(bytes, form, SetParent);
            ADD_FAILURE() << c.Name << ": no error";
        } catch (const Exception& error) {
            EXPECT_TRUE(c.IsExpected(error)) << c.Name << ": " << error.ClassName();
            EXPECT_NE(error.Message().find(c.Message), std::string::npos) << c.Name << ": " << error.Message();
        }
        EXPECT_TRUE(form.Components().empty()) << c.Name;
        // The fields must be cleared along with the components, or they would point to freed
        // memory.
        EXPECT_EQ(form.First, nullptr) << c.Name;
        EXPECT_EQ(form.Second, nullptr) << c.Name;
        EXPECT_EQ(form.Name(), "") << c.Name;
        // First may have been read in full before the fault, yet it must not be told it is loaded,
        // since that waits for the whole tree.
        EXPECT_EQ(std::count(TestLog().begin(), TestLog().end(), "loaded First"), 0) << c.Name;
    }
}

TEST_F(ComponentReaderTest, MalformedBytesCreateNothing)
{
    auto bytes = Compile(kDescription);
    // Only the end of the stream is missing, after the data of the components, yet none of them
    // may remain.
    bytes.pop_back();
    EXPECT_THROW(ComponentReader::Read(bytes, Form, SetParent), EReadError);
    EXPECT_TRUE(Form.Components().empty());
    EXPECT_EQ(Form.Name(), "");
}
