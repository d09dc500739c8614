#include "ReaderAgreement.h"

#include "DescriptionCases.h"
#include "DescribedClass.h"

#include "platform/headless/HeadlessPlatform.h"
#include "runtime/Exception.h"
#include "runtime/ScopedValue.h"
#include "streaming/FormTextParser.h"
#include "streaming/ObjectStreamReader.h"
#include "streaming/ObjectStreamWriter.h"
#include "ui/Application.h"
#include "ui/Form.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace {
// A form of the class the description names, with the class information formc generates for it.
class TDescribedForm : public TForm {
public:
    TDescribedForm(TComponent* owner, const FormNames& names) : TForm(owner), FClass(names) {}

    const TClassInfo& ClassInfo() const noexcept override { return FClass.Info(); }

private:
    const DescribedClass FClass;
};

// The bytes formc compile writes for the text, or why it writes none.
std::vector<std::uint8_t> Compile(std::string_view text)
{
    const std::vector<std::uint8_t> bytes = ObjectStreamWriter::Write(FormTextParser::Parse(text));
    ObjectStreamReader::Read(bytes);
    return bytes;
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// formc's refusals that only C++ makes: a name no C++ class or member can take, and one method
// spelt two ways, which the reader takes for one and C++ for two.
bool OnlyCppRefuses(const DescriptionProblem& problem)
{
    return Contains(problem.Text, " cannot be named ") ||
           (Contains(problem.Text, ", which line ") && Contains(problem.Text, " spells "));
}

// The reader finds an inherited record's component among those the form's constructor made,
// which formc does not see; the forms judged here make none.
bool RefusesAnInheritedRecord(std::string_view refusal)
{
    return Contains(refusal, "an inherited component that does not exist");
}
}

Verdicts JudgeDescription(std::string_view text)
{
    CheckedDescription checked = ParseAndCheck(text, StandardCheckContext());
    std::vector<std::uint8_t> bytes;
    try {
        bytes = Compile(text);
    } catch (const EFilerError& error) {
        return {.Checked = std::move(checked), .BuildRefusal = error.Message(), .ReaderRefusal = error.Message()};
    }
    return JudgeCompiled(std::move(checked), bytes);
}

Verdicts JudgeCompiled(CheckedDescription checked, std::span<const std::uint8_t> bytes)
{
    Verdicts verdicts{.Checked = std::move(checked), .BuildRefusal = {}, .ReaderRefusal = {}};
    if (!verdicts.Checked.Problems.empty())
        verdicts.BuildRefusal = verdicts.Checked.Problems.front().Text;
    HeadlessPlatform platform;
    platform.AddDataResource(verdicts.Checked.Names.Class, {bytes.begin(), bytes.end()});
    TApplication application(platform);
    const ScopedValue current(Application, &application);
    const auto form = std::make_unique<TDescribedForm>(&application, verdicts.Checked.Names);
    try {
        form->ReadStoredDescription();
    } catch (const Exception& error) {
        verdicts.ReaderRefusal = error.Message();
    }
    return verdicts;
}

std::string Disagreement(const Verdicts& verdicts)
{
    const auto& problems = verdicts.Checked.Problems;
    if (verdicts.BuildRefusal.has_value() == verdicts.ReaderRefusal.has_value())
        return {};
    if (verdicts.BuildRefusal && std::ranges::all_of(problems, OnlyCppRefuses) && !problems.empty())
        return {};
    if (verdicts.ReaderRefusal && RefusesAnInheritedRecord(*verdicts.ReaderRefusal))
        return {};
    return verdicts.BuildRefusal ? "formc refuses (" + *verdicts.BuildRefusal + "), the reader accepts"
                                 : "formc accepts, the reader refuses (" + *verdicts.ReaderRefusal + ")";
}
