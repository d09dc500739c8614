/*
 * Runs text form descriptions through ParseAndCheck and compares both halves of the result: the
 * problems it reports and the names it collects for the form's class. The refused and accepted
 * cases come from shared tables and go through one helper, so an accepted row is simply one whose
 * list of problems is empty. The remaining tests write their descriptions inline, because they
 * check exact line and column places or need a context other than the standard one.
 */
#include "DescriptionCases.h"
#include "DescriptionCheck.h"

#include "ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Both lists are turned into text before the comparison, so a failure prints readable messages
// instead of raw structs. The order of the problems counts, as does their number.
void ExpectProblems(const DescriptionCase& row)
{
    SCOPED_TRACE(row.What);
    const CheckedDescription checked = ParseAndCheck(row.Text, StandardCheckContext());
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
    for (const DescriptionCase& row : RefusedDescriptions())
        ExpectProblems(row);
}

TEST(DescriptionCheck, AcceptsWhatTheReaderAccepts)
{
    for (const DescriptionCase& row : AcceptedDescriptions())
        ExpectProblems(row);
}

// What the class of the form must declare: every named component of the tree, with the library's
// spelling of its class, and every method an event names, at the place of the name and as the
// description spells it.
TEST(DescriptionCheck, CollectsTheNamesTheFormsClassDeclares)
{
    const CheckedDescription checked = ParseAndCheck("object Form2: TForm2\n"
                                                     "  OnCreate = FormCreate\n"
                                                     "  object Button1: tbutton\n"
                                                     "    OnClick = button1Click\n"
                                                     "  end\n"
                                                     "  object Edit1: TEDIT\n"
                                                     "    OnChange = nil\n"
                                                     "  end\n"
                                                     "  object TMemo\n"
                                                     "  end\n"
                                                     "  inherited Button2: TButton\n"
                                                     "    onclick = button1Click\n"
                                                     "  end\n"
                                                     "end\n",
                                                     StandardCheckContext());
    ASSERT_EQ(checked.Problems, std::vector<DescriptionProblem>{});
    EXPECT_EQ(checked.Names.Class, "TForm2");
    // Places are line and column, both counted from 1: "object Form2: " takes 14 characters, so
    // the class name starts at column 15.
    EXPECT_EQ(checked.Names.ClassPlace, (TextPlace{1, 15}));
    // The unnamed TMemo gives no field. "inherited " is three characters longer than "object ",
    // which moves Button2 to column 13.
    const std::vector<NamedField> fields{
        {"Button1", "TButton", {3, 10}}, {"Edit1", "TEdit", {6, 10}}, {"Button2", "TButton", {11, 13}}};
    EXPECT_EQ(checked.Names.Fields, fields);
    // OnChange = nil names no method and adds no entry. A method named by two events is listed
    // once for each event.
    const std::vector<NamedMethod> methods{{"FormCreate", "Form2.OnCreate", {2, 14}},
                                           {"button1Click", "Button1.OnClick", {4, 15}},
                                           {"button1Click", "Button2.onclick", {12, 15}}};
    EXPECT_EQ(checked.Names.Methods, methods);
}

TEST(DescriptionCheck, ChecksTheRootAgainstTheBaseItIsGiven)
{
    CheckContext context = StandardCheckContext();
    // With TButton as the base, Text passes and Caption does not; the messages still use the
    // description's own class name, TPanel1.
    context.RootBase = &TButton::ClassInfoData;
    const CheckedDescription checked = ParseAndCheck(
        "object Panel1: TPanel1\n  Text = 'x'\n  Caption = 'x'\n  object Edit1: TEdit\n  end\nend\n", context);
    // An assertion, since the lines below index the list.
    ASSERT_EQ(checked.Problems.size(), 2u);
    EXPECT_EQ(checked.Problems[0].Text, "TPanel1 has no property Caption");
    EXPECT_EQ(checked.Problems[1].Text, "TEdit cannot be placed in TPanel1, which holds no components");
}
