// Opens a description in the designer's model and makes the edits the designer's page makes, drawn
// from the input: the description's text, a NUL byte, then the edits (see ApplyEdit; operands
// missing at the end read as zero bytes). After every edit the design makes, its saved text must
// be one formc compiles, whose compiled bytes read back as the same tree and are the design's own
// stream, with no negative zero and no negative size; an edit it refuses must change nothing.
#include "DescriptionCheck.h"
#include "FormDesign.h"
#include "runtime/ClassInfo.h"
#include "runtime/Exception.h"
#include "streaming/ObjectStreamReader.h"
#include "streaming/ObjectStreamWriter.h"
#include "ui/StandardControls.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {
// Enough for any sequence of edits to build on the earlier ones, few enough to keep runs fast.
constexpr int kMostEdits = 48;

[[noreturn]] void Fail(const std::string& what, const FormDesign& design)
{
    std::fprintf(stderr, "fuzz_form_design: %s\n--- the saved text ---\n%s--- end ---\n", what.c_str(),
                 design.Save().c_str());
    std::abort();
}

class EditBytes {
public:
    explicit EditBytes(std::span<const std::uint8_t> bytes) : FBytes(bytes) {}

    bool Done() const { return FAt >= FBytes.size(); }
    std::uint8_t Byte() { return Done() ? 0 : FBytes[FAt++]; }
    std::size_t Index(std::size_t count) { return Byte() % count; }
    // High byte first.
    std::int16_t Int16()
    {
        const unsigned high = Byte();
        return static_cast<std::int16_t>(high << 8 | Byte());
    }
    // Sign and magnitude in quarters, as a pointer gives them, -0 included: -8191.75 to 8191.75.
    float Coordinate()
    {
        const unsigned high = Byte();
        const float magnitude = static_cast<float>((high & 0x7fu) << 8 | Byte()) / 4;
        return high & 0x80u ? -magnitude : magnitude;
    }
    // A length byte, then that many bytes as far as they go.
    std::string Text()
    {
        const std::size_t length = std::min<std::size_t>(Byte(), FBytes.size() - FAt);
        std::string text(reinterpret_cast<const char*>(FBytes.data() + FAt), length);
        FAt += length;
        return text;
    }

private:
    std::span<const std::uint8_t> FBytes;
    std::size_t FAt = 0;
};

bool IsExtent(std::string_view property)
{
    return SameText(property, "Size.Width") || SameText(property, "Size.Height");
}

// Where the tree writes a negative zero or a negative size, in words; empty when it writes neither.
std::string NegativeValue(const ObjectRecord& record)
{
    for (const PropertyRecord& property : record.Properties) {
        const TValueType kind = property.Value.Kind();
        if (!IsFloatKind(kind) && !IsIntegerKind(kind))
            continue;
        const double value = property.Value.AsFloat();
        if (value == 0 && std::signbit(value))
            return record.Name + "." + property.Name + " is a negative zero";
        if (IsExtent(property.Name) && value < 0)
            return record.Name + "." + property.Name + " is negative: " + std::to_string(value);
    }
    for (const ObjectRecord& child : record.Children)
        if (std::string found = NegativeValue(child); !found.empty())
            return found;
    return {};
}

// The saved text as formc compiles it, after checking that its compiled bytes are the design's.
ObjectRecord Compiled(const FormDesign& design)
{
    const CheckedDescription checked = ParseAndCheck(design.Save(), StandardCheckContext());
    if (!checked.Problems.empty())
        Fail("formc's check refuses the saved text: " + checked.Problems.front().Text, design);
    try {
        const std::vector<std::uint8_t> bytes = ObjectStreamWriter::Write(checked.Tree);
        if (!(ObjectStreamReader::Read(bytes) == checked.Tree))
            Fail("the compiled bytes read back as another tree", design);
        if (bytes != design.Stream())
            Fail("the design's stream is not what the saved text compiles to", design);
    } catch (const Exception& error) {
        Fail("the saved text does not compile and read back: " + error.Message(), design);
    }
    return checked.Tree;
}

// Makes one edit as the page makes it: a byte picks the component (the form first), the next the
// edit, then its operands: a property byte and a text (Property), two coordinates (Move, Size, and
// Add's place, in the picked container), an anchor bits byte, a class byte (Add), two 16-bit sizes
// (DesignSize) or a signed byte (TabOrder). The refusal in words; empty when the edit was made.
std::string ApplyEdit(FormDesign& design, EditBytes& in)
{
    enum Edit : std::uint8_t { Property, Move, Size, Anchors, Add, Remove, Undo, Redo, DesignSize, TabOrder, Count };
    const std::vector<DesignedComponent> components = design.Components();
    const DesignedComponent& component = components[in.Index(components.size())];
    TRectF bounds = component.Bounds;
    switch (in.Index(Count)) {
    case Property: {
        const std::vector<DesignedProperty> properties = design.Properties(component.Name);
        const std::string& property = properties[in.Index(properties.size())].Name;
        return design.SetProperty(component.Name, property, in.Text());
    }
    case Move:
        bounds.Left = in.Coordinate();
        bounds.Top = in.Coordinate();
        return design.SetBounds(component.Name, bounds);
    case Size:
        bounds.Width = in.Coordinate();
        bounds.Height = in.Coordinate();
        return design.SetBounds(component.Name, bounds);
    case Anchors: {
        const std::uint8_t bits = in.Byte();
        TAnchors anchors;
        for (int kind = akLeft; kind <= akBottom; ++kind)
            if (bits & (1 << kind))
                anchors.Include(static_cast<TAnchorKind>(kind));
        return design.SetAnchors(component.Name, anchors);
    }
    case Add: {
        const std::span<const TClassInfo* const> classes = StandardControlClasses();
        const std::string_view className = classes[in.Index(classes.size())]->Name;
        const std::string container = component.Container.empty() ? std::string() : component.Name;
        const TPointF at{in.Coordinate(), in.Coordinate()};
        std::string added;
        std::string error = design.Add(className, container, at, added);
        if (error.empty() && added.empty())
            Fail("Add made a control and gave no name", design);
        return error;
    }
    case Remove: return design.Remove(component.Name);
    case Undo: return design.Undo() ? "" : "nothing to undo";
    case Redo: return design.Redo() ? "" : "nothing to redo";
    case DesignSize: {
        const int width = in.Int16();
        return design.SetDesignSize({width, in.Int16()});
    }
    case TabOrder: return design.SetTabOrder(component.Name, static_cast<std::int8_t>(in.Byte()));
    }
    return "no such edit";
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> input(data, size);
    const auto nul = std::find(input.begin(), input.end(), std::uint8_t{0});
    const std::string_view text(reinterpret_cast<const char*>(data), static_cast<std::size_t>(nul - input.begin()));
    FormDesign design;
    if (!design.Open(text).empty())
        return 0;
    // A description may write a negative value itself, and the design keeps what it does not edit.
    if (!NegativeValue(Compiled(design)).empty())
        return 0;
    EditBytes in(input.subspan(std::min(size, static_cast<std::size_t>(nul - input.begin()) + 1)));
    for (int edit = 0; edit < kMostEdits && !in.Done(); ++edit) {
        const std::string before = design.Save();
        const bool couldUndo = design.CanUndo();
        const bool couldRedo = design.CanRedo();
        const std::string error = ApplyEdit(design, in);
        if (!error.empty()) {
            if (design.Save() != before || design.CanUndo() != couldUndo || design.CanRedo() != couldRedo)
                Fail("a refused edit changed the design: " + error, design);
            continue;
        }
        if (const std::string negative = NegativeValue(Compiled(design)); !negative.empty())
            Fail(negative, design);
    }
    return 0;
}
