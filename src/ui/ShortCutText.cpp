/*
 * Converts between shortcut text such as Ctrl+S and a TShortCut, which joins a key code with
 * modifier bits. Parse does the reading for both public readers: ShortCutProblem returns its
 * message and TextToShortCut throws it, so the two accept the same texts. ShortCutToText writes
 * the short names only; aliases are read but never written. Blank text reads as 0, no shortcut.
 */
#include "ui/ShortCutText.h"

#include "runtime/ClassInfo.h"
#include "runtime/Exception.h"

#include <span>
#include <optional>

namespace {
struct KeyName {
    std::string_view Name;
    std::uint16_t Key;
};

// The names the printer writes, one per key; F1 to F12, letters and digits are spelled out below.
constexpr KeyName kKeyNames[] = {
    {"BkSp", KeyCode::Back},   {"Tab", KeyCode::Tab},     {"Enter", KeyCode::Enter},   {"Esc", KeyCode::Escape},
    {"Space", KeyCode::Space}, {"PgUp", KeyCode::PageUp}, {"PgDn", KeyCode::PageDown}, {"End", KeyCode::End},
    {"Home", KeyCode::Home},   {"Left", KeyCode::Left},   {"Up", KeyCode::Up},         {"Right", KeyCode::Right},
    {"Down", KeyCode::Down},   {"Ins", KeyCode::Insert},  {"Del", KeyCode::Delete},
};
// Longer spellings the reader takes as well.
constexpr KeyName kKeyAliases[] = {
    {"Backspace", KeyCode::Back}, {"Return", KeyCode::Enter},    {"Escape", KeyCode::Escape},
    {"PageUp", KeyCode::PageUp},  {"PageDown", KeyCode::PageDown}, {"Insert", KeyCode::Insert},
    {"Delete", KeyCode::Delete},
};
// Here Key holds a modifier bit, not a key. The order is the one ShortCutToText writes in, so
// Alt+Ctrl+X comes back as Ctrl+Alt+X.
constexpr KeyName kModifierNames[] = {{"Shift", KeyCode::Shift}, {"Ctrl", KeyCode::Ctrl}, {"Alt", KeyCode::Alt}};
// Comes to 12 only if the codes from F1 to F12 are consecutive, which the arithmetic in KeyNamed
// and ShortCutToText needs too.
constexpr int kFunctionKeys = KeyCode::F12 - KeyCode::F1 + 1;

bool IsLetterOrDigit(std::uint16_t key) noexcept
{
    return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
}

std::optional<std::uint16_t> FindName(std::span<const KeyName> names, std::string_view text)
{
    for (const KeyName& name : names)
        if (SameText(name.Name, text))
            return name.Key;
    return std::nullopt;
}

std::optional<std::uint16_t> KeyNamed(std::string_view text)
{
    if (text.size() == 1) {
        // Letters are stored as capitals, so "s" and "S" give the same key. A single character
        // that is neither letter nor digit goes on to the name tables.
        const auto upper = static_cast<std::uint16_t>(text[0] >= 'a' && text[0] <= 'z' ? text[0] - 'a' + 'A' : text[0]);
        if (IsLetterOrDigit(upper))
            return upper;
    }
    if ((text.size() == 2 || text.size() == 3) && (text[0] == 'F' || text[0] == 'f')) {
        int number = 0;
        // A character that is no digit drops the number so far below zero that a following digit
        // cannot bring it back: "Fx1" gives -1000, then -9999, and fails the range test. "F12"
        // gives 1, then 12.
        for (char c : text.substr(1))
            number = c >= '0' && c <= '9' ? number * 10 + (c - '0') : -1000;
        // The test for a leading zero refuses "F05", which would otherwise read as F5; "F13" fails
        // the upper bound.
        if (number >= 1 && number <= kFunctionKeys && text[1] != '0')
            return static_cast<std::uint16_t>(KeyCode::F1 + number - 1);
    }
    if (auto key = FindName(kKeyNames, text))
        return key;
    return FindName(kKeyAliases, text);
}

std::string_view Trimmed(std::string_view text) noexcept
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// An empty Problem means success, also for blank text, where ShortCut stays 0. A refusal carries 0
// and its message.
struct Parsed {
    TShortCut ShortCut = 0;
    std::string Problem;
};

Parsed Parse(std::string_view text)
{
    const auto refused = [&](std::string why) { return Parsed{0, "'" + std::string(text) + "' is no shortcut: " + why}; };
    if (Trimmed(text).empty())
        return {};
    TShortCut modifiers = 0;
    std::string_view rest = text;
    // Each turn takes the text before the next + as a modifier, so only what follows the last +
    // can be the key. "Ctrl + Shift+S" yields Ctrl, then Shift, and leaves S. The + itself cannot
    // be a key: in "Ctrl++" the second part is empty and is refused as a modifier.
    for (std::size_t plus = rest.find('+'); plus != std::string_view::npos; plus = rest.find('+')) {
        const std::string_view part = Trimmed(rest.substr(0, plus));
        const auto modifier = FindName(kModifierNames, part);
        if (!modifier)
            return refused(std::string(part) + " is no modifier (Shift, Ctrl, Alt)");
        // Without this test "Ctrl+Ctrl+S" would pass as Ctrl+S, since setting a bit twice changes
        // nothing.
        if (modifiers & *modifier)
            return refused(std::string(part) + " comes twice");
        modifiers |= *modifier;
        rest.remove_prefix(plus + 1);
    }
    const std::string_view keyText = Trimmed(rest);
    if (keyText.empty())
        return refused("no key after the last +");
    const auto key = KeyNamed(keyText);
    if (!key)
        return refused(std::string(keyText) +
                       " is no key (A to Z, 0 to 9, F1 to F12, Ins, Del, Home, End, PgUp, PgDn, Left, Up, Right, "
                       "Down, Enter, Esc, Tab, Space, BkSp)");
    // The window system gives a letter or digit without Ctrl or Alt to the focused control.
    if (IsLetterOrDigit(*key) && !(modifiers & (KeyCode::Ctrl | KeyCode::Alt)))
        return refused("a letter or digit takes Ctrl or Alt");
    // The key and the modifiers must occupy separate bits, because ShortCutToText takes them apart
    // again with KeyMask.
    return {static_cast<TShortCut>(modifiers | *key), {}};
}
}

std::string ShortCutProblem(std::string_view text)
{
    return Parse(text).Problem;
}

TShortCut TextToShortCut(std::string_view text)
{
    Parsed parsed = Parse(text);
    if (!parsed.Problem.empty())
        throw EConvertError(std::move(parsed.Problem));
    return parsed.ShortCut;
}

std::string ShortCutToText(TShortCut shortCut)
{
    const std::uint16_t key = shortCut & KeyCode::KeyMask;
    std::string name;
    if (IsLetterOrDigit(key))
        name = std::string(1, static_cast<char>(key));
    else if (key >= KeyCode::F1 && key <= KeyCode::F12)
        name = "F" + std::to_string(key - KeyCode::F1 + 1);
    else
        for (const KeyName& entry : kKeyNames)
            if (entry.Key == key)
                name = entry.Name;
    // A key without a printable name gives empty text even when modifiers are set, so no bare
    // "Ctrl+" is written.
    if (name.empty())
        return {};
    std::string text;
    for (const KeyName& modifier : kModifierNames)
        if (shortCut & modifier.Key)
            text += std::string(modifier.Name) + "+";
    return text + name;
}
