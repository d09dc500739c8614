// Feeds arbitrary text to the form compiler. Text it accepts must pass formc's check without a
// crash, every problem and every name placed in the text, give its form class's class information,
// compile to bytes that the binary reader accepts and reads back as the same tree, and print back to
// equivalent text; formc's check and the program's reading of those bytes into a form must agree.
#include "ClassInfoSource.h"
#include "DescriptionCheck.h"
#include "ReaderAgreement.h"
#include "runtime/Exception.h"
#include "streaming/FormTextParser.h"
#include "streaming/FormTextPrinter.h"
#include "streaming/ObjectStreamReader.h"
#include "streaming/ObjectStreamWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ObjectRecord tree;
    try {
        tree = FormTextParser::Parse(text);
    } catch (const EReadError&) {
        return 0;
    }
    if (!(FormTextParser::Parse(FormTextPrinter::Print(tree)) == tree))
        __builtin_trap();
    const CheckContext context = StandardCheckContext();
    CheckedDescription checked = ParseAndCheck(text, context);
    const auto unplaced = [](TextPlace place) { return place.Line == 0 || place.Column == 0; };
    for (const DescriptionProblem& problem : checked.Problems)
        if (unplaced(problem.Place))
            __builtin_trap();
    if (checked.Problems.empty()) {
        if (unplaced(checked.Names.ClassPlace))
            __builtin_trap();
        for (const NamedField& field : checked.Names.Fields)
            if (unplaced(field.Place))
                __builtin_trap();
        for (const NamedMethod& method : checked.Names.Methods)
            if (unplaced(method.Place))
                __builtin_trap();
        if (ClassInfoSource(checked.Names, {.Description = "f.form", .Header = "f.h", .Output = "f.cpp"}).empty())
            __builtin_trap();
    }
    std::vector<std::uint8_t> bytes;
    try {
        bytes = ObjectStreamWriter::Write(tree);
    } catch (const EWriteError&) {
        return 0;
    }
    if (!(ObjectStreamReader::Read(bytes) == tree))
        __builtin_trap();
    const std::string disagreement = Disagreement(JudgeCompiled(std::move(checked), bytes));
    if (!disagreement.empty()) {
        std::fprintf(stderr, "%s\n", disagreement.c_str());
        __builtin_trap();
    }
    return 0;
}
