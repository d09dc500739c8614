// formc refuses at build time what the program's reader would refuse at start, and nothing else
// but names that only C++ refuses.
#include "DescriptionCases.h"
#include "ReaderAgreement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> FormsIn(const fs::path& folder)
{
    std::vector<fs::path> forms;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".form")
            forms.push_back(entry.path());
    return forms;
}
}

// The rows of formc's tables: the reader refuses exactly the rows formc refuses, but for the
// names no C++ class or member can take, which the reader takes.
TEST(ReaderAgreement, RefusesWhatFormcRefuses)
{
    const std::set<std::string> refusedByCppAlone = {
        "a dotted component name",
        "a keyword for a method",
        "a keyword for the form's class",
        "one method in two spellings",
    };
    std::vector<DescriptionCase> rows = RefusedDescriptions();
    for (DescriptionCase& row : AcceptedDescriptions())
        rows.push_back(std::move(row));
    for (const DescriptionCase& row : rows) {
        SCOPED_TRACE(row.What);
        const Verdicts verdicts = JudgeDescription(row.Text);
        EXPECT_EQ(Disagreement(verdicts), "");
        const bool readerRefuses = !row.Problems.empty() && !refusedByCppAlone.contains(row.What);
        EXPECT_EQ(verdicts.ReaderRefusal.has_value(), readerRefuses) << verdicts.ReaderRefusal.value_or("");
    }
}

// The program's, the examples' and the tests' own descriptions are read as formc passes them; the
// fuzzers' seeds, made for every kind of value rather than for a form, are judged alike.
TEST(ReaderAgreement, JudgesTheProjectsDescriptionsAlike)
{
    const fs::path source = ANCHORDEMO_SOURCE_DIR;
    std::vector<fs::path> described = {source / "src/app/Unit1.form"};
    for (const char* folder : {"examples", "tests/tools"})
        for (const fs::path& form : FormsIn(source / folder))
            described.push_back(form);
    for (const fs::path& form : described) {
        SCOPED_TRACE(form.string());
        const Verdicts verdicts = JudgeDescription(ReadText(form));
        EXPECT_EQ(verdicts.BuildRefusal.value_or(""), "");
        EXPECT_EQ(verdicts.ReaderRefusal.value_or(""), "");
    }
    const std::vector<fs::path> seeds = FormsIn(source / "fuzz/seeds");
    ASSERT_FALSE(seeds.empty());
    for (const fs::path& seed : seeds) {
        SCOPED_TRACE(seed.string());
        const Verdicts verdicts = JudgeDescription(ReadText(seed));
        EXPECT_EQ(Disagreement(verdicts), "");
    }
}
