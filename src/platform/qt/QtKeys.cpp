/*
 * Translates a Qt key event into the single number that a form's shortcuts are compared by. KeyOf
 * maps the key alone, and ShortCutOf rejects what cannot be a shortcut, then adds the modifiers as
 * bits. Zero means "no shortcut" in both.
 */
#include "platform/qt/QtKeys.h"

#include <QKeyEvent>

#include <utility>

namespace {

// The keys other than letters and digits that a shortcut may name.
constexpr std::pair<int, std::uint16_t> kNamedKeys[] = {
    {Qt::Key_Backspace, KeyCode::Back}, {Qt::Key_Tab, KeyCode::Tab},         {Qt::Key_Backtab, KeyCode::Tab},
    {Qt::Key_Return, KeyCode::Enter},   {Qt::Key_Enter, KeyCode::Enter},     {Qt::Key_Escape, KeyCode::Escape},
    {Qt::Key_Space, KeyCode::Space},    {Qt::Key_PageUp, KeyCode::PageUp},   {Qt::Key_PageDown, KeyCode::PageDown},
    {Qt::Key_End, KeyCode::End},        {Qt::Key_Home, KeyCode::Home},       {Qt::Key_Left, KeyCode::Left},
    {Qt::Key_Up, KeyCode::Up},          {Qt::Key_Right, KeyCode::Right},     {Qt::Key_Down, KeyCode::Down},
    {Qt::Key_Insert, KeyCode::Insert},  {Qt::Key_Delete, KeyCode::Delete},   {Qt::Key_Menu, KeyCode::Apps},
};

std::uint16_t KeyOf(int key)
{
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<std::uint16_t>(key);
    // Counts on both numberings running F1 to F12 without gaps: F5 becomes KeyCode::F1 + 4.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return static_cast<std::uint16_t>(KeyCode::F1 + (key - Qt::Key_F1));
    for (const auto& [qtKey, code] : kNamedKeys)
        if (qtKey == key)
            return code;
    return 0;
}

} // namespace

TShortCut ShortCutOf(const QKeyEvent& event)
{
    const std::uint16_t key = KeyOf(event.key());
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool function = key >= KeyCode::F1 && key <= KeyCode::F12;
    // Shift alone does not qualify a key: Shift+A gives 0, while Shift+F5 and Ctrl+A pass.
    if (key == 0 || !(function || (modifiers & (Qt::ControlModifier | Qt::AltModifier))))
        return 0;
    // The modifier bits share these 16 bits with the key, so they must not overlap any key code.
    // Ctrl+Shift+S ends as S | Shift | Ctrl.
    std::uint16_t shortCut = key;
    // Shift+Tab arrives as Backtab, which may or may not carry Shift.
    if ((modifiers & Qt::ShiftModifier) || event.key() == Qt::Key_Backtab)
        shortCut |= KeyCode::Shift;
    if (modifiers & Qt::ControlModifier)
        shortCut |= KeyCode::Ctrl;
    if (modifiers & Qt::AltModifier)
        shortCut |= KeyCode::Alt;
    return shortCut;
}
