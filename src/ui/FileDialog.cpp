/*
 * Turns a file dialog's stored properties into the request that the platform's dialog runs with.
 * The property table passes described values through the same setters that code calls. The filter
 * is kept as text, checked when set and parsed again for each request.
 */
#include "ui/FileDialog.h"

#include "streaming/PropertyTable.h"
#include "ui/Application.h"
#include "ui/FilterText.h"
#include "ui/Form.h"

#include <cstdint>
#include <limits>

namespace {
TFileDialog& AsDialog(TObject& target) noexcept
{
    return static_cast<TFileDialog&>(target);
}

std::string FilterProblem(const StreamValue& text)
{
    return FilterText::Problem(text.AsString());
}
constexpr TextShape kFilterShape{FilterText::Shape, FilterProblem};

const PropertyEntry kFileDialogProperties[] = {
    {"Title", ValueRule::Text(), [](TObject& o, const StreamValue& v) { AsDialog(o).SetTitle(v.AsString()); }},
    {"Filter", ValueRule::ShapedText(kFilterShape),
     [](TObject& o, const StreamValue& v) { AsDialog(o).SetFilter(v.AsString()); }},
    {"FilterIndex", ValueRule::Integer(0, std::numeric_limits<std::int32_t>::max()),
     [](TObject& o, const StreamValue& v) { AsDialog(o).SetFilterIndex(static_cast<int>(v.AsInteger())); }},
    {"DefaultExt", ValueRule::Text(), [](TObject& o, const StreamValue& v) { AsDialog(o).SetDefaultExt(v.AsString()); }},
    {"FileName", ValueRule::Text(), [](TObject& o, const StreamValue& v) { AsDialog(o).SetFileName(v.AsString()); }},
};
const PropertyTable kFileDialogPropertyTable{kFileDialogProperties};
}

// No Create here: the constructor is protected, so only the derived dialogs are made by name.
const TClassInfo TFileDialog::ClassInfoData = ClassInfoFor<TFileDialog>({.Properties = &kFileDialogPropertyTable});
const TClassInfo TOpenDialog::ClassInfoData = ClassInfoFor<TOpenDialog>(
    {.Create = [](TComponent* Owner) -> TComponent* { return new TOpenDialog(Owner); }});
const TClassInfo TSaveDialog::ClassInfoData = ClassInfoFor<TSaveDialog>(
    {.Create = [](TComponent* Owner) -> TComponent* { return new TSaveDialog(Owner); }});

void TFileDialog::SetFilter(std::string filter)
{
    // Parsed only for its exception: a malformed text throws before FFilter changes, so the old
    // filter stays.
    FilterText::Parse(filter);
    FFilter = std::move(filter);
}

void TFileDialog::SetDefaultExt(std::string extension)
{
    // Only one dot goes: ".txt" becomes "txt", "..txt" becomes ".txt".
    if (extension.starts_with('.'))
        extension.erase(0, 1);
    FDefaultExt = std::move(extension);
}

FileDialogRequest TFileDialog::Request() const
{
    FileDialogRequest request{.Purpose = FPurpose, .Title = FTitle, .Filters = FilterText::Parse(FFilter),
                              .DefaultExt = FDefaultExt, .FileName = FFileName};
    // Counted from 1 here and from 0 in the request: with two filters, 2 gives 1, while 0 or 3
    // leaves the request's default. Testing the lower bound first keeps a negative index from the
    // unsigned cast.
    if (FFilterIndex >= 1 && static_cast<std::size_t>(FFilterIndex) <= request.Filters.size())
        request.FilterIndex = static_cast<std::size_t>(FFilterIndex) - 1;
    return request;
}

NativeFormWindow* TFileDialog::ActiveFormWindow()
{
    TForm* active = Application ? Application->ActiveForm() : nullptr;
    return active ? &active->Window() : nullptr;
}
