/*
 * Raises exceptions at different points of a running program and checks the message boxes that
 * report them: title, text, icon, owner, and what waits in the queue meanwhile. Each row of a
 * table gives the place and the object to throw, and one parameterised test sets up that place,
 * runs the program and compares the boxes. Exceptions thrown in a handler leave the loop running,
 * while those thrown during the showing end Run and are reported by AppMain. A separate test
 * resolves the address printed in the generic report back to the function that threw.
 */
#include "ProgramFixture.h"

#include <gmock/gmock.h>

#include <dlfcn.h>
#include <link.h>

#include <cstdint>
#include <functional>
#include <string>

// Outside the anonymous namespace, so that it is in the dynamic symbol table for dladdr.
void ThrowForeignObject();
// Kept out of line so that the throw has an address inside this function's own symbol; inlined
// into the handler, it would be reported there.
[[gnu::noinline]] void ThrowForeignObject()
{
    throw std::runtime_error("raised in ThrowForeignObject");
}

namespace {
using testing::Matcher;
using testing::MatchesRegex;
using testing::StrEq;

enum class Where {
    // Thrown by Button1's OnClick while the loop runs; the loop goes on and a close ends it.
    Handler,
    // Thrown while Run shows the main form; AppMain reports it.
    OutOfRun,
    // HandleException called with no exception being handled, from a message.
    NoCurrentException,
};

struct ReportCase {
    const char* What;
    Where Place;
    // Null for NoCurrentException, where nothing is thrown and the function is not called.
    std::function<void()> Throw;
    // The boxes expected, title and text; none for a silent case.
    std::vector<std::pair<std::string, Matcher<std::string>>> Boxes;
};

template <class E = Exception>
std::function<void()> Throws(std::string message)
{
    // The message is captured by value because the closure lives in a table that outlasts this
    // call.
    return [message] { throw E(message); };
}

// Builds a chain of three, outer to "middle" to base. The report takes the innermost message; when
// that is empty it falls back to the outermost one, not to "middle".
std::function<void()> ThrowsWrapped(std::string outer, std::string base)
{
    return [outer, base] {
        auto innermost = std::make_shared<Exception>(base);
        auto middle = std::make_shared<Exception>("middle", innermost);
        throw Exception(outer, middle);
    };
}

// A full stop is added after a letter, a digit, a question mark, Japanese text or an emoji, and
// not after a full stop, an exclamation mark, a closing parenthesis, a space or a hyphen; an empty
// text stays empty. The place matters as well: the same std::runtime_error gives the generic
// "Application Error" box in a handler but a plain "Error" box out of Run.
const ReportCase kReportCases[] = {
    {"ends in a letter", Where::Handler, Throws("Disk full"), {{"Error", StrEq("Disk full.")}}},
    {"ends in a digit", Where::Handler, Throws("code 42"), {{"Error", StrEq("code 42.")}}},
    {"ends in a full stop", Where::Handler, Throws("Done."), {{"Error", StrEq("Done.")}}},
    {"ends in a question mark", Where::Handler, Throws("Why?"), {{"Error", StrEq("Why?.")}}},
    {"ends in an exclamation mark", Where::Handler, Throws("Stop!"), {{"Error", StrEq("Stop!")}}},
    {"ends in a closing parenthesis", Where::Handler, Throws("(see above)"), {{"Error", StrEq("(see above)")}}},
    {"ends in a space", Where::Handler, Throws("trailing "), {{"Error", StrEq("trailing ")}}},
    {"ends in a hyphen", Where::Handler, Throws("half-"), {{"Error", StrEq("half-")}}},
    {"ends in Japanese", Where::Handler, Throws("エラーです"), {{"Error", StrEq("エラーです.")}}},
    {"ends beyond the BMP", Where::Handler, Throws("oops 😀"), {{"Error", StrEq("oops 😀.")}}},
    {"empty", Where::Handler, Throws(""), {{"Error", StrEq("")}}},
    {"base exception's message wins", Where::Handler, ThrowsWrapped("outer", "root cause"),
     {{"Error", StrEq("root cause.")}}},
    {"empty base message keeps its own", Where::Handler, ThrowsWrapped("outer!", ""), {{"Error", StrEq("outer!")}}},
    {"EAbort in a handler is silent", Where::Handler, Throws<EAbort>("abandoned"), {}},
    {"EAbort out of Run is shown", Where::OutOfRun, Throws<EAbort>("abandoned"), {{"Error", StrEq("abandoned.")}}},
    {"Exception out of Run", Where::OutOfRun, Throws<EReadError>("bad stream"), {{"Error", StrEq("bad stream.")}}},
    {"non-exception in a handler", Where::Handler, [] { throw 42; },
     {{"Application Error", MatchesRegex("Exception int in module anchordemo at [0-9A-F]+\\.\r\n\r\n")}}},
    {"standard exception in a handler", Where::Handler, [] { throw std::runtime_error("disk gone"); },
     {{"Application Error",
       MatchesRegex("Exception std::runtime_error in module anchordemo at [0-9A-F]+\\.\r\ndisk gone\r\n")}}},
    {"non-exception out of Run", Where::OutOfRun, [] { throw 42; }, {{"Error", StrEq("")}}},
    {"standard exception out of Run", Where::OutOfRun, [] { throw std::runtime_error("disk gone"); },
     {{"Error", StrEq("disk gone.")}}},
    {"no current exception", Where::NoCurrentException, nullptr, {{"Error", StrEq("Handled null exception.")}}},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in ReportCase's namespace;
// without it a failure would print the row as raw bytes.
void PrintTo(const ReportCase& row, std::ostream* out)
{
    *out << row.What;
}

class ReportingTest : public ProgramFixture, public testing::WithParamInterface<ReportCase> {};

TEST_P(ReportingTest, ShowsTheExpectedBoxesAndEndsWithExitCodeZero)
{
    const ReportCase& row = GetParam();
    // Filled in by a script step; it stays null for OutOfRun, where the throw comes before the
    // loop reaches a script.
    const HeadlessWindow* mainWindow = nullptr;
    // After the report the window still takes input, and closing it ends the program.
    auto thenTabAndClose = [&] {
        platform.PostTab();
        platform.PostClose();
    };
    switch (row.Place) {
    case Where::Handler:
        platform.Queue().AddScriptStep([&] {
            mainWindow = platform.TopWindow();
            Form1->Button1->OnClick = [&](TObject*) { row.Throw(); };
            platform.PostClick(500, 19);
            thenTabAndClose();
        });
        break;
    case Where::OutOfRun:
        platform.SetOnWindowShown([&](HeadlessWindow&) { row.Throw(); });
        break;
    case Where::NoCurrentException:
        platform.Queue().AddScriptStep([&] {
            mainWindow = platform.TopWindow();
            // Posted rather than called, so that the report comes up from a message with the Tab
            // and the close already queued behind it.
            platform.Queue().Post([] { Application->HandleException(Form1); });
            thenTabAndClose();
        });
        break;
    }

    // The box is modal: while it is up, the messages queued behind it wait.
    std::size_t answered = 0;
    platform.Boxes().SetAnswer([&](const MessageBoxRecord&) {
        ++answered;
        // The message that raised the report has left the queue, so the Tab and the close are the
        // two still waiting. Out of Run nothing was posted.
        EXPECT_EQ(platform.Queue().PendingCount(), row.Place == Where::OutOfRun ? 0u : 2u);
    });

    EXPECT_EQ(RunApp(), 0);

    EXPECT_EQ(answered, row.Boxes.size());
    const std::vector<MessageBoxRecord>& shown = platform.Boxes().Shown();
    // Stops here on a mismatch, since the loop below indexes both lists with one counter.
    ASSERT_EQ(shown.size(), row.Boxes.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].Title, row.Boxes[i].first);
        EXPECT_THAT(shown[i].Text, row.Boxes[i].second);
        EXPECT_EQ(shown[i].Icon, DialogIcon::Error);
        // The generic report has no owner; a box with no active form belongs to the application window.
        const bool generic = shown[i].Title == "Application Error";
        const bool noActiveForm = row.Place == Where::OutOfRun;
        EXPECT_EQ(shown[i].Owner, generic || noActiveForm ? nullptr : mainWindow);
        // The two ownerless kinds differ here: an "Error" box out of Run belongs to the
        // application window, a generic one to nothing.
        EXPECT_EQ(shown[i].OwnedByApplicationWindow, !generic && noActiveForm);
    }
    EXPECT_FALSE(platform.Queue().ScriptExhausted());
}

INSTANTIATE_TEST_SUITE_P(Messages, ReportingTest, testing::ValuesIn(kReportCases),
                         [](const testing::TestParamInfo<ReportCase>& row) {
                             // GoogleTest accepts letters, digits and underscores in a test name,
                             // so "ends in a digit" becomes "ends_in_a_digit". The names must stay
                             // distinct after the replacement.
                             std::string name = row.param.What;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });
}

// The generic report names where the object was raised, inside the function that threw it, not
// where the application caught it.
TEST_F(ProgramFixture, GenericReportNamesAnAddressInsideTheRaisingFunction)
{
    platform.Queue().AddScriptStep([&] {
        Form1->Button1->OnClick = [](TObject*) { ThrowForeignObject(); };
        platform.PostClick(500, 19);
        platform.PostClose();
    });
    EXPECT_EQ(RunApp(), 0);

    const std::vector<MessageBoxRecord>& shown = platform.Boxes().Shown();
    ASSERT_EQ(shown.size(), 1u);
    const std::string& text = shown.front().Text;
    const std::size_t at = text.find(" at ");
    ASSERT_NE(at, std::string::npos) << text;
    // The 4 skips " at " itself; the parse reads hexadecimal digits and stops at the full stop
    // that follows them.
    const auto reported = static_cast<std::uintptr_t>(std::stoull(text.substr(at + 4), nullptr, 16));

    Dl_info info{};
    void* entry = nullptr;
    // RTLD_DL_SYMENT also returns the ELF symbol entry, which holds the function's size; dladdr
    // alone would give just its start.
    ASSERT_NE(dladdr1(reinterpret_cast<const void*>(reported), &info, &entry, RTLD_DL_SYMENT), 0) << text;
    ASSERT_NE(entry, nullptr);
    const auto start = reinterpret_cast<std::uintptr_t>(info.dli_saddr);
    EXPECT_EQ(start, reinterpret_cast<std::uintptr_t>(&ThrowForeignObject)) << text;
    // With the start known to match, an offset below the symbol's size puts the address inside the
    // function's body.
    EXPECT_LT(reported - start, static_cast<const ElfW(Sym)*>(entry)->st_size) << text;
}
