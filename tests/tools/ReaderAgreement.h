#pragma once

// What a text description comes to at build time (formc checks it, compiles it and reads the bytes
// back) and at the program's start (a form reads those bytes as the program's forms do), and
// whether the two agree.
#include "DescriptionCheck.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct Verdicts {
    CheckedDescription Checked;
    // What stops the build: formc's first problem, or the compile's error.
    std::optional<std::string> BuildRefusal;
    // What the program's reader says of the compiled bytes; empty when it reads them. Text the
    // build cannot compile never reaches the program and counts as refused.
    std::optional<std::string> ReaderRefusal;
};

// Judges the text with the library's classes. The form is made by an application of its own on a
// headless platform, with the class information formc generates for the text.
Verdicts JudgeDescription(std::string_view text);
// The same for text already checked and compiled to bytes.
Verdicts JudgeCompiled(CheckedDescription checked, std::span<const std::uint8_t> bytes);

// Empty when both sides agree, or differ only as they may; otherwise what each side said.
std::string Disagreement(const Verdicts& verdicts);
