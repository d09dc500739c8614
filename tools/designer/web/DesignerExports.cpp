// The calls the designer's page makes into the program. The page may call them while the program
// waits for an event, suspended: none of them waits, shows a box or lets an exception out; a
// failure is answered as {"error": ...}. Each answer stays valid until the next call. The build
// reads the calls from their definitions here, for the export list and the page's table of calls.
#include "DesignerForm.h"
#include "DesignerProgram.h"
#include "JsonWriter.h"

#include "platform/web/WebProgram.h"
#include "streaming/PropertyTable.h"
#include "ui/Control.h"
#include "ui/StandardControls.h"

#include <array>
#include <exception>
#include <span>
#include <string>
#include <utility>
#include <vector>

// Answers the page's calls on the one design the program holds. Arguments become string views, the
// design does the work, and the result is written as JSON, or as plain text for the saved form,
// into one shared buffer whose address the page gets. A call that changes the design also redraws
// the running form before it answers; a call that only reads it, or an edit that is refused,
// leaves the form alone. The form pointer may be null, and the design then changes without being
// drawn.
TDesignerForm* DesignerForm = nullptr;

FormDesign& TheDesign()
{
    // Built on the first call, so whichever comes first, the form's constructor or an exported
    // call, finds a complete design, and both work on the same object.
    static FormDesign design;
    return design;
}

namespace {
// Owns the text behind the pointer last returned. There is one buffer for all calls, so a caller
// must copy an answer before making another call.
std::string Answer;

// A string argument; the page passes null for a missing one.
std::string_view Arg(const char* utf8)
{
    // A string_view cannot be built from a null pointer, so a missing argument becomes empty text.
    // The view does not copy: it is good only while the page's bytes stay in place.
    return utf8 ? utf8 : "";
}

const char* Answered(std::string text)
{
    Answer = std::move(text);
    return Answer.c_str();
}

// An empty error also goes through here: {"error": ""} is how a successful edit is answered.
std::string ErrorAnswer(std::string_view error)
{
    return JsonWriter().BeginObject().Key("error").String(error).EndObject().Text();
}

// Runs an export's work and answers what it returns, or what it throws as an error.
template <class Work>
const char* Guarded(Work&& work) noexcept
{
    try {
        // The work runs to its end before the buffer is replaced, which is why the exports'
        // lambdas can capture their arguments by reference.
        return Answered(work());
    } catch (const std::exception& error) {
        return Answered(ErrorAnswer(error.what()));
    } catch (...) {
        return Answered(ErrorAnswer("the designer failed"));
    }
}

// The form shows the changed design, and the page its boxes, before the call returns.
void ShowChangedDesign()
{
    if (DesignerForm)
        DesignerForm->ShowDesign(TheDesign());
    ApplyPageBoxesNow();
}

std::string EditAnswer(const std::string& error)
{
    // A refused edit has changed nothing, so only an empty error calls for a redraw.
    if (error.empty())
        ShowChangedDesign();
    return ErrorAnswer(error);
}

std::string ProblemsAnswer(const std::vector<DescriptionProblem>& problems)
{
    JsonWriter json;
    json.BeginObject().Key("problems").BeginArray();
    for (const DescriptionProblem& problem : problems)
        json.BeginObject()
            .Key("line").Integer(static_cast<std::int64_t>(problem.Place.Line))
            .Key("column").Integer(static_cast<std::int64_t>(problem.Place.Column))
            .Key("text").String(problem.Text)
            .EndObject();
    return json.EndArray().EndObject().Text();
}

// The names of an anchor set's elements, in the kinds' order, as the description writes them.
std::span<const std::string_view> AnchorNames()
{
    // Relies on TControl's own property table listing Anchors. An element's index in the result is
    // its TAnchorKind value, which the loop in StateAnswer depends on.
    return FindProperty(TControl::ClassInfoData, ControlProperty::Anchors)->Accepts.Elements;
}

// Indexed by the value of ValueRule::Kind, so the names must stand in the enumeration's order.
constexpr std::array<std::string_view, 10> kKindNames = {"Any",  "Integer", "Number",     "Single",   "Boolean",
                                                         "Text", "Set",     "Identifier", "TextList", "Enumeration"};
// Enumeration must stay the last kind: its value 9 plus 1 matches the 10 names. This checks the
// count only; two names swapped would still compile.
static_assert(kKindNames.size() == static_cast<std::size_t>(ValueRule::Kind::Enumeration) + 1);

std::string StateAnswer()
{
    const FormDesign& design = TheDesign();
    JsonWriter json;
    json.BeginObject()
        .Key("designSize").BeginArray().Integer(design.DesignSize().Width).Integer(design.DesignSize().Height).EndArray()
        .Key("canUndo").Boolean(design.CanUndo())
        .Key("canRedo").Boolean(design.CanRedo())
        .Key("components").BeginArray();
    const std::span<const std::string_view> anchorNames = AnchorNames();
    for (const DesignedComponent& component : design.Components()) {
        const TRectF& b = component.Bounds;
        json.BeginObject()
            .Key("name").String(component.Name)
            .Key("className").String(component.ClassName)
            .Key("container").String(component.Container)
            .Key("bounds").BeginArray().Number(b.Left).Number(b.Top).Number(b.Width).Number(b.Height).EndArray()
            .Key("anchors").BeginArray();
        // The index serves as both kind and name position: a set holding kinds 0 and 2 writes the
        // names at 0 and 2.
        for (std::size_t kind = 0; kind < anchorNames.size(); ++kind)
            if (component.Anchors.Contains(static_cast<TAnchorKind>(kind)))
                json.String(anchorNames[kind]);
        // A tabOrder of -1 passes through unchanged and means the description gives none.
        json.EndArray()
            .Key("tabOrder").Integer(component.TabOrder)
            .Key("holdsControls").Boolean(component.HoldsControls)
            .EndObject();
    }
    json.EndArray().Key("classes").BeginArray();
    for (const TClassInfo* info : StandardControlClasses())
        json.String(info->Name);
    // Keyed by class name over the same list as "classes", so each class offered there has its
    // size here.
    json.EndArray().Key("newSizes").BeginObject();
    for (const TClassInfo* info : StandardControlClasses()) {
        const TPointF size = NewControlSize(info->Name);
        json.Key(info->Name).BeginArray().Number(size.X).Number(size.Y).EndArray();
    }
    // The first EndObject closes "newSizes", the second the whole answer.
    return json.EndObject().EndObject().Text();
}

// Success is a bare array, empty for an unknown component, while a failure is an object with
// "error"; the shape tells them apart.
std::string PropertiesAnswer(std::string_view component)
{
    JsonWriter json;
    json.BeginArray();
    // "written" is needed beside "value": a property left out of the description has an empty
    // value too.
    for (const DesignedProperty& property : TheDesign().Properties(component)) {
        json.BeginObject()
            .Key("name").String(property.Name)
            .Key("value").String(property.Value)
            .Key("written").Boolean(property.Written)
            .Key("isEvent").Boolean(property.IsEvent)
            .Key("takes").String(kKindNames[static_cast<std::size_t>(property.Takes)])
            .Key("rule").String(property.Rule)
            .Key("choices").BeginArray();
        for (const std::string& choice : property.Choices)
            json.String(choice);
        json.EndArray().EndObject();
    }
    return json.EndArray().Text();
}

std::string DoneAnswer(bool done)
{
    // False means the design did not move to another state, so nothing is redrawn.
    if (done)
        ShowChangedDesign();
    return JsonWriter().BeginObject().Key("done").Boolean(done).EndObject().Text();
}
}

extern "C" {

const char* designer_state()
{
    return Guarded(StateAnswer);
}

const char* designer_properties(const char* component)
{
    return Guarded([&] { return PropertiesAnswer(Arg(component)); });
}

const char* designer_open(const char* text)
{
    return Guarded([&] {
        const std::vector<DescriptionProblem> problems = TheDesign().Open(Arg(text));
        // With problems the old design is still in place and already on the form.
        if (problems.empty())
            ShowChangedDesign();
        return ProblemsAnswer(problems);
    });
}

const char* designer_new()
{
    return Guarded([] {
        TheDesign().New();
        ShowChangedDesign();
        // Answers in the same shape as designer_open, with an empty list.
        return ProblemsAnswer({});
    });
}

// The text itself, not JSON; empty when it cannot be made.
const char* designer_save()
{
    // Does not use Guarded, whose JSON error could be mistaken for the form's text.
    try {
        return Answered(TheDesign().Save());
    } catch (...) {
        return Answered("");
    }
}

const char* designer_set_bounds(const char* component, double x, double y, double width, double height)
{
    return Guarded([&] {
        // The last two values are a width and a height, not a right and bottom edge.
        const TRectF bounds{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                            static_cast<float>(height)};
        return EditAnswer(TheDesign().SetBounds(Arg(component), bounds));
    });
}

// bits: bit n set for anchor kind n (akLeft, akTop, akRight, akBottom).
const char* designer_set_anchors(const char* component, int bits)
{
    return Guarded([&] {
        TAnchors anchors;
        // Bits 5 is 1 + 4, so kinds 0 and 2, akLeft and akRight, are included. Bits above akBottom
        // are ignored.
        for (int kind = akLeft; kind <= akBottom; ++kind)
            if (bits & (1 << kind))
                anchors.Include(static_cast<TAnchorKind>(kind));
        return EditAnswer(TheDesign().SetAnchors(Arg(component), anchors));
    });
}

const char* designer_set_property(const char* component, const char* property, const char* input)
{
    return Guarded([&] { return EditAnswer(TheDesign().SetProperty(Arg(component), Arg(property), Arg(input))); });
}

const char* designer_set_design_size(int width, int height)
{
    return Guarded([&] { return EditAnswer(TheDesign().SetDesignSize({width, height})); });
}

const char* designer_set_tab_order(const char* component, int position)
{
    return Guarded([&] { return EditAnswer(TheDesign().SetTabOrder(Arg(component), position)); });
}

const char* designer_add(const char* className, const char* container, double x, double y)
{
    return Guarded([&] {
        // Add fills this with the new control's name, which the page cannot know beforehand; that
        // is why this call builds its own answer instead of using EditAnswer.
        std::string added;
        const std::string error =
            TheDesign().Add(Arg(className), Arg(container), {static_cast<float>(x), static_cast<float>(y)}, added);
        if (error.empty())
            ShowChangedDesign();
        return JsonWriter().BeginObject().Key("error").String(error).Key("added").String(added).EndObject().Text();
    });
}

const char* designer_remove(const char* component)
{
    return Guarded([&] { return EditAnswer(TheDesign().Remove(Arg(component))); });
}

const char* designer_menu_text(const char* menu)
{
    return Guarded([&] {
        // An unknown menu gives an empty "text", not an error.
        return JsonWriter().BeginObject().Key("text").String(TheDesign().MenuText(Arg(menu))).EndObject().Text();
    });
}

const char* designer_set_menu_text(const char* menu, const char* text)
{
    return Guarded([&] { return EditAnswer(TheDesign().SetMenuText(Arg(menu), Arg(text))); });
}

const char* designer_undo()
{
    return Guarded([] { return DoneAnswer(TheDesign().Undo()); });
}

const char* designer_redo()
{
    return Guarded([] { return DoneAnswer(TheDesign().Redo()); });
}
}
