// formc: checks a text form description and compiles it into a binary component stream, and
// prints a binary stream back as text. Run `formc --help` for the options and the format.
#include "ClassInfoSource.h"
#include "DescriptionCheck.h"
#include "WholeFile.h"

#include "runtime/ClassInfo.h"
#include "runtime/Exception.h"
#include "streaming/FormTextPrinter.h"
#include "streaming/ObjectStreamReader.h"
#include "streaming/ObjectStreamWriter.h"
#include "streaming/PropertyTable.h"
#include "ui/Form.h"
#include "ui/StandardControls.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {
// Shared by Usage, which sends it to stderr, and Help, which puts it ahead of the longer text on
// stdout.
constexpr std::string_view kUsage = "usage: formc compile [--root-base <class>] [--no-check] <in.form> <out.bin>\n"
                                    "       formc classinfo [--root-base <class>] <in.form> <form.h> <out.cpp>\n"
                                    "       formc print <in.bin>\n"
                                    "       formc classes\n"
                                    "       formc preview <in.form>\n"
                                    "       formc --help\n";

// Status 2 tells a command line that could not be understood from status 1, which stands for
// problems in the input or a failure while working.
int Usage()
{
    std::cerr << kUsage;
    return 2;
}

// The class names in the sample come from StandardDescriptionClasses at run time, the same list
// that ListClasses walks, so a class added there shows up in both.
int Help()
{
    std::cout << kUsage
              << "\n"
                 "compile checks a form description against the library's classes and writes the binary\n"
                 "stream a program embeds. It reports unknown classes and properties, components placed in\n"
                 "a class that holds none (only a panel or the form does), a menu item anywhere but in a\n"
                 "menu or another item, a control in a menu, values of the wrong kind or out of range, a\n"
                 "shortcut that does not read, a file dialog's malformed Filter, a FocusControl that names\n"
                 "no control of the form that takes the focus, a Menu or PopupMenu that names no menu of\n"
                 "that kind, a dialog placed anywhere but in the form, and\n"
                 "names that no C++ class can declare or that two components share, each as\n"
                 "file:line:column: error: text, and then exits with 1; --no-check skips all\n"
                 "but the syntax, for classes of your own. classinfo checks the same and writes the C++\n"
                 "source that defines the form class's published fields and methods (the class declared\n"
                 "in form.h); compiling it checks that the class declares each component as a field of its\n"
                 "class and each method an event names as a handler, and fails at the description's place.\n"
                 "print writes a stream back as text. classes lists the classes and the properties the\n"
                 "check knows. preview shows the description in a window, its events bound to nothing, and\n"
                 "shows it again each time the file is saved; while the file has problems the window lists\n"
                 "them with their places.\n"
                 "\n"
                 "  object Form2: TForm2          the root: a class derived from --root-base (default TForm)\n"
                 "    Caption = 'Settings'        a string; also 12, 8.5, True, False, nil, [akLeft, akTop]\n"
                 "    OnCreate = FormCreate       an event names a method of the root's class\n"
                 "    object Button1: TButton     a child object; classes: "
              << ClassNames(StandardDescriptionClasses())
              << "\n"
                 "      Position.X = 8.0\n"
                 "    end\n"
                 "  end\n";
    return 0;
}

// The nearest ancestor that has properties of its own; its list covers the ones above it.
const TClassInfo* ListedAncestor(const TClassInfo& info)
{
    // The walk starts at the parent, so a class with properties of its own never finds itself.
    // Classes without a property table are passed over, so the result may be a more distant
    // ancestor than the direct parent.
    for (const TClassInfo* c = info.Parent; c; c = c->Parent)
        if (c->Properties)
            return c;
    return nullptr;
}

// The class's own properties under its name, after its ancestors' that were not listed yet.
void ListClass(const TClassInfo& info, std::vector<const TClassInfo*>& listed)
{
    // Classes are told apart by the address of their info, not by name. The caller keeps the list
    // between calls, so an ancestor that several controls share is printed once.
    if (std::ranges::find(listed, &info) != listed.end())
        return;
    const TClassInfo* ancestor = ListedAncestor(info);
    // The recursion prints the topmost ancestor with properties first and ends where
    // ListedAncestor returns null.
    if (ancestor)
        ListClass(*ancestor, listed);
    listed.push_back(&info);
    // The heading comes before the test for own properties, so a class that adds none still
    // appears, with the ancestor whose properties it takes.
    std::cout << info.Name << (ancestor ? ": " + std::string(ancestor->Name) : "") << "\n";
    if (!info.Properties)
        return;
    // An event is told apart before its rule is used: DescribeRule is asked only about plain
    // properties.
    for (const PropertyEntry& entry : info.Properties->Entries)
        std::cout << "  " << entry.Name << ": "
                  << (entry.IsEvent() ? "an event: a published method's name or nil" : DescribeRule(entry.Accepts))
                  << "\n";
}

int ListClasses()
{
    std::vector<const TClassInfo*> listed;
    // TForm goes first, so what it shares with the controls is listed above it and the controls
    // then only refer to it by name.
    ListClass(TForm::ClassInfoData, listed);
    for (const TClassInfo* info : StandardDescriptionClasses())
        ListClass(*info, listed);
    return 0;
}

// Replaces whatever the file held. A failed open also ends in the exception, because writing to
// and flushing an unopened stream leaves it in a failed state.
void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The flush forces buffered bytes out while the result can still be tested; an error met only
    // when the destructor closes the file would go unnoticed.
    if (!out.flush())
        throw Exception("cannot write " + path);
}

// Null means an unknown name, which ParseCompileArguments reports. TForm is tried apart from the
// controls, then their list is searched in order.
const TClassInfo* FindRootBase(std::string_view name)
{
    if (SameText(name, TForm::ClassInfoData.Name))
        return &TForm::ClassInfoData;
    for (const TClassInfo* info : StandardControlClasses())
        if (SameText(name, info->Name))
            return info;
    return nullptr;
}

struct CompileRequest {
    CheckContext Context;
    // When false, ReadChecked only parses the text and Context goes unused.
    bool CheckClasses = true;
    // compile: the description and the stream; classinfo: the description, the form's header, the source.
    std::vector<std::string> Files;
};

// Reads "[--root-base <class>] [--no-check] <files>" with as many files as the command takes; false
// for anything else. Only compile takes --no-check: classinfo needs the classes to find the events.
bool ParseCompileArguments(const std::vector<std::string>& args, std::size_t fileCount, CompileRequest& request)
{
    // The standard context is set first, so --root-base replaces just the root's base and leaves
    // the classes for child objects alone. The caller must pass at least the command, since
    // args[0] is read without a test.
    request.Context = StandardCheckContext();
    const bool compiling = args[0] == "compile";
    for (std::size_t i = 1; i < args.size(); ++i) {
        // The increment consumes the class name, so it is not taken for a file. With nothing after
        // it, as in "compile --root-base", i + 1 equals the size 2, the test fails and the "--"
        // branch below rejects the line.
        if (args[i] == "--root-base" && i + 1 < args.size())
            request.Context.RootBase = FindRootBase(args[++i]);
        else if (args[i] == "--no-check" && compiling)
            request.CheckClasses = false;
        else if (args[i].starts_with("--"))
            return false;
        else
            request.Files.push_back(args[i]);
    }
    // Tested after the loop, so a repeated --root-base counts by its last value. The reason is
    // printed here because the caller adds only the usage text.
    if (!request.Context.RootBase) {
        std::cerr << "formc: --root-base takes TForm or one of " << ClassNames(StandardControlClasses()) << "\n";
        return false;
    }
    return request.Files.size() == fileCount;
}

// The description checked, its problems printed; null when there are any.
std::optional<CheckedDescription> ReadChecked(const CompileRequest& request)
{
    // ParseCompileArguments has matched the number of files to the command, so the first one
    // exists.
    const std::string& input = request.Files[0];
    const std::string text = ReadWholeFile(input);
    CheckedDescription checked =
        request.CheckClasses ? ParseAndCheck(text, request.Context) : ParseDescription(text);
    // Every problem is printed before giving up, so one run shows all that the check found. They
    // go to stderr and carry the input's path as it was typed.
    for (const DescriptionProblem& problem : checked.Problems)
        std::cerr << FormatProblem(input, problem) << "\n";
    if (!checked.Problems.empty())
        return std::nullopt;
    return checked;
}

int Compile(const CompileRequest& request)
{
    const std::optional<CheckedDescription> checked = ReadChecked(request);
    if (!checked)
        return 1;
    const std::vector<std::uint8_t> bytes = ObjectStreamWriter::Write(checked->Tree);
    // The program reads what we write; a tree it would refuse must fail here, not at run time.
    ObjectStreamReader::Read(bytes);
    // The output is opened only after the stream has been read back. If the reader throws, main
    // reports it with status 1 and an earlier output file stays as it was.
    WriteFile(request.Files[1], bytes);
    return 0;
}

int WriteClassInfo(const CompileRequest& request)
{
    const std::optional<CheckedDescription> checked = ReadChecked(request);
    if (!checked)
        return 1;
    // The generator gets all three paths as typed on the command line, along with the names the
    // check collected; the component tree itself is not passed.
    const std::string source = ClassInfoSource(
        checked->Names, {.Description = request.Files[0], .Header = request.Files[1], .Output = request.Files[2]});
    WriteFile(request.Files[2], std::vector<std::uint8_t>(source.begin(), source.end()));
    return 0;
}

// The preview is a program of its own beside formc, so that formc itself needs no window system.
int Preview(const char* formc, const std::string& input)
{
    std::error_code error;
    // On Linux this link leads to the running executable, so the preview is found beside it even
    // when the shell found formc through PATH and argv[0] holds no folder. The error code overload
    // lets a failed read fall back to argv[0].
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        self = formc;
    const std::filesystem::path preview = self.parent_path() / "formc-preview";
    // Tested ahead of execv so that a missing program gets a message that says what is lacking.
    if (!std::filesystem::exists(preview))
        throw Exception("preview needs " + preview.string() + ", which this build or installation lacks");
    const std::string program = preview.string();
    // execv wants an array of non-const pointers that ends in null, but does not change the
    // strings, hence the casts. The array points into program and input, which must both live
    // until the call.
    char* const arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(input.c_str()), nullptr};
    // On success this process becomes the preview and its exit status is the one the shell sees.
    // execv returns only on failure, so the throw needs no condition and the function no return
    // value.
    execv(program.c_str(), arguments);
    throw Exception("cannot start " + program + ": " + std::generic_category().message(errno));
}

int Print(const std::string& input)
{
    const std::string bytes = ReadWholeFile(input);
    // The span only views the string's bytes, so the string has to outlive the read. The cast
    // gives the reader the same bytes as unsigned values.
    std::cout << FormTextPrinter::Print(ObjectStreamReader::Read(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
    return 0;
}
}

int main(int argc, char** argv)
{
    // The program's own name is left out, so args[0] is the command and the counts below include
    // it.
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The file that a failure without a place of its own is about.
    std::string file;
    try {
        // Each command is matched together with its number of arguments; a known command with the
        // wrong number, such as "print" alone, falls through to Usage at the end.
        if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h"))
            return Help();
        if (!args.empty() && (args[0] == "compile" || args[0] == "classinfo")) {
            const bool compiling = args[0] == "compile";
            CompileRequest request;
            if (!ParseCompileArguments(args, compiling ? 2 : 3, request))
                return Usage();
            // Set only after the arguments were accepted, since Files may be empty before that.
            // Preview never sets it, so its failures print without a file in front.
            file = request.Files[0];
            return compiling ? Compile(request) : WriteClassInfo(request);
        }
        if (args.size() == 1 && args[0] == "classes")
            return ListClasses();
        if (args.size() == 2 && args[0] == "preview")
            return Preview(argv[0], args[1]);
        if (args.size() == 2 && args[0] == "print") {
            file = args[1];
            return Print(file);
        }
        return Usage();
    } catch (const Exception& error) {
        std::cerr << "formc: " << (file.empty() ? "" : file + ": ") << error.Message() << "\n";
        return 1;
    }
}
