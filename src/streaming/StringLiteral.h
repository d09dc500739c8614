#pragma once

#include "streaming/FormTextToken.h"
#include "streaming/StreamValue.h"

#include <vector>

// How string values appear in the text form: quoted characters and #number raw code units.
// Both directions agree on which kind a literal gets when the text names none, so the printer
// names the kind exactly when that default would be wrong.
namespace StringLiteral {

// vaWString when a quoted character is outside ASCII or a raw unit does not fit a byte;
// otherwise vaString, or vaLString past 255 units.
TValueType DefaultKind(const std::vector<StringPiece>& pieces) noexcept;

// The pieces that spell out a stored string of any string kind; printable characters are
// quoted, everything else (controls, bytes outside ASCII in 8-bit strings, invalid UTF-8,
// unpaired surrogates) is a raw unit.
std::vector<StringPiece> Decompose(const StreamValue& value);

// Quoted runs and #number units, e.g. 'It''s'#13#10'ok'.
std::string Format(const std::vector<StringPiece>& pieces);

}
