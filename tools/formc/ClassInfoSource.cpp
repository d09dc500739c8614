#include "ClassInfoSource.h"

#include "DescriptionCheck.h"

#include <algorithm>
#include <vector>

namespace {
// A path as a C string literal.
std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

class SourceWriter {
public:
    explicit SourceWriter(const ClassInfoFiles& files) : files_(files) {}

    void Line(std::string_view text)
    {
        text_ += text;
        text_ += '\n';
        ++line_;
    }

    // text at the place of the description, so that the compiler reports what it says of the
    // text's first token there.
    void At(TextPlace place, std::string_view text)
    {
        Line("#line " + std::to_string(place.Line) + " " + Quoted(files_.Description));
        Line(std::string(place.Column - 1, ' ') + std::string(text));
    }

    // A check whose failure the compiler reports at the place: g++ places a static_assert at its
    // condition, clang at its keyword, so both stand at the place's column.
    void CheckAt(TextPlace place, std::string_view condition, std::string_view message)
    {
        At(place, "static_assert(");
        At(place, std::string(condition) + ", " + Quoted(message) + ");");
    }

    // Back to the generated file's own lines.
    void Resume() { Line("#line " + std::to_string(line_ + 2) + " " + Quoted(files_.Output)); }

    std::string Text() && { return std::move(text_); }

private:
    const ClassInfoFiles& files_;
    std::string text_;
    std::size_t line_ = 0;
};

std::vector<std::string> FieldNames(const FormNames& names)
{
    std::vector<std::string> fields;
    for (const NamedField& field : names.Fields)
        fields.push_back(field.Name);
    return fields;
}

// Each method once, in the order the events first name it.
std::vector<std::string> MethodNames(const FormNames& names)
{
    std::vector<std::string> methods;
    for (const NamedMethod& method : names.Methods)
        if (std::find(methods.begin(), methods.end(), method.Name) == methods.end())
            methods.push_back(method.Name);
    return methods;
}

void WriteTests(SourceWriter& out, const FormNames& names, const std::vector<std::string>& methods)
{
    out.Line("    // Each test reaches the member through TClass, so that a name the class lacks makes it false");
    out.Line("    // and the check below fails at the description's place, instead of the build stopping here.");
    const std::string test = "    template <class TClass> static constexpr bool ";
    for (const NamedField& field : names.Fields) {
        const std::string member = "&TClass::" + field.Name;
        out.Line(test + "Has" + field.Name + "Field = requires { " + member + "; };");
        out.Line(test + field.Name + "FieldFits = requires { { " + member + " } -> ::FieldPointerTo<::" + field.Class +
                 ">; };");
    }
    for (const std::string& method : methods) {
        const std::string member = "&TClass::" + method;
        out.Line(test + "Has" + method + "Method = requires { " + member + "; };");
        out.Line(test + method + "MethodFits = requires { { " + member + " } -> ::HandlerPointer; };");
    }
}

// A table of the members that pass their test, built by a function of Published:
// "template <class TClass> static constexpr std::array<PublishedField, 3> FieldsOf()".
struct TableKind {
    std::string_view Entry;
    std::string_view Table;
    std::string_view Publish;
    std::string_view TestSuffix;
};

void WriteTable(SourceWriter& out, const std::vector<std::string>& members, const TableKind& kind)
{
    const std::string type =
        "::std::array<::" + std::string(kind.Entry) + ", " + std::to_string(members.size()) + ">";
    const std::string table(kind.Table);
    out.Line("");
    out.Line("    static const " + type + " " + table + ";");
    out.Line("    template <class TClass> static constexpr " + type + " " + table + "Of()");
    out.Line("    {");
    out.Line("        " + type + " table{};");
    for (std::size_t i = 0; i < members.size(); ++i) {
        const std::string& name = members[i];
        out.Line("        if constexpr (" + name + std::string(kind.TestSuffix) + "<TClass>)");
        out.Line("            table[" + std::to_string(i) + "] = ::" + std::string(kind.Publish) + "<&TClass::" + name +
                 ">(\"" + name + "\");");
    }
    out.Line("        return table;");
    out.Line("    }");
}

// One kind of check, for each name: a constant named as the member, true when the member passes,
// and a static_assert on it at each place that names it, so that the compiler marks the name.
struct CheckKind {
    std::string_view Namespace;
    // The test of Published that the check reads: Prefix + member + Suffix.
    std::string_view TestPrefix;
    std::string_view TestSuffix;
    // For a check of the member's type: the suffix of the test that the member exists, which
    // passes a missing member to the other check.
    std::string_view ExistsSuffix;
};

void WriteCheckBlock(SourceWriter& out, const FormNames& names, const std::vector<std::string>& members,
                     const CheckKind& kind, const auto& checkEach)
{
    const std::string published = names.Class + "::Published::";
    const std::string ofForm = "<" + names.Class + ">";
    out.Line("namespace FormChecks::" + std::string(kind.Namespace) + " {");
    for (const std::string& member : members) {
        std::string value = published + std::string(kind.TestPrefix) + member + std::string(kind.TestSuffix) + ofForm;
        if (!kind.ExistsSuffix.empty())
            value = "!" + published + "Has" + member + std::string(kind.ExistsSuffix) + ofForm + " || " + value;
        out.Line("constexpr bool " + member + " = " + value + ";");
    }
    checkEach();
    out.Resume();
    out.Line("}");
}

void WriteChecks(SourceWriter& out, const FormNames& names, const std::vector<std::string>& methods)
{
    const std::string& form = names.Class;
    const std::vector<std::string> fields = FieldNames(names);
    out.Line("namespace FormChecks::Class {");
    out.Line("constexpr bool " + form + " = ::HasOwnClassInfo<::" + form + ">;");
    out.CheckAt(names.ClassPlace, form,
                form + " does not open with DECLARE_CLASS_INFO(" + form +
                    ", <its parent>), which its class information needs");
    out.Resume();
    out.Line("}");
    const auto fieldWanted = [](const NamedField& field) {
        return field.Class + "* " + field.Name + ", which object " + field.Name + " fills";
    };
    const auto methodWanted = [](const NamedMethod& method) {
        return method.Name + "(TObject* Sender), which " + method.Event + " names";
    };
    WriteCheckBlock(out, names, fields, {"Field", "Has", "Field", ""}, [&] {
        for (const NamedField& field : names.Fields)
            out.CheckAt(field.Place, field.Name, form + " has no field " + fieldWanted(field));
    });
    WriteCheckBlock(out, names, fields, {"FieldType", "", "FieldFits", "Field"}, [&] {
        for (const NamedField& field : names.Fields)
            out.CheckAt(field.Place, field.Name,
                        form + " declares " + field.Name + " otherwise than as a field " + fieldWanted(field));
    });
    WriteCheckBlock(out, names, methods, {"Method", "Has", "Method", ""}, [&] {
        for (const NamedMethod& method : names.Methods)
            out.CheckAt(method.Place, method.Name, form + " has no method " + methodWanted(method));
    });
    WriteCheckBlock(out, names, methods, {"MethodType", "", "MethodFits", "Method"}, [&] {
        for (const NamedMethod& method : names.Methods)
            out.CheckAt(method.Place, method.Name,
                        form + " declares " + method.Name + " otherwise than as a method void " + methodWanted(method));
    });
}
}

std::string ClassInfoSource(const FormNames& names, const ClassInfoFiles& files)
{
    const std::vector<std::string> methods = MethodNames(names);
    const std::string& form = names.Class;
    SourceWriter out(files);
    out.Line("// Generated by formc from " + std::string(files.Description) + "; do not edit.");
    out.Line("// The class information of " + form + ": a published field for each component of the description,");
    out.Line("// a published method for each method its events name, each checked where the description names it.");
    out.Line("#include " + Quoted(files.Header));
    out.Line("");
    out.Line("#include <array>");
    out.Line("");
    // A class the header does not declare fails at the first mention of its name, here.
    out.Line("struct");
    out.At(names.ClassPlace, form + "::Published");
    out.Line("{");
    out.Resume();
    WriteTests(out, names, methods);
    WriteTable(out, FieldNames(names), {"PublishedField", "Fields", "PublishField", "FieldFits"});
    WriteTable(out, methods, {"PublishedMethod", "Methods", "PublishMethod", "MethodFits"});
    out.Line("};");
    out.Line("");
    WriteChecks(out, names, methods);
    out.Line("");
    out.Line("const decltype(" + form + "::Published::Fields) " + form + "::Published::Fields = FieldsOf<" + form +
             ">();");
    out.Line("const decltype(" + form + "::Published::Methods) " + form + "::Published::Methods = MethodsOf<" + form +
             ">();");
    out.Line("const ::TClassInfo " + form + "::ClassInfoData = ::ClassInfoFor<" + form +
             ">({.Fields = Published::Fields, .Methods = Published::Methods});");
    return std::move(out).Text();
}
