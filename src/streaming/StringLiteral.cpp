/*
 * Turns stored strings into the quoted and #number notation of the text form. Decompose splits a
 * value into pieces, each a character to quote or a raw unit, and Format joins pieces into the
 * literal. DefaultKind tells which string kind the same pieces stand for when the text names none.
 */
#include "streaming/StringLiteral.h"

#include "streaming/TextEncoding.h"

namespace StringLiteral {

namespace {
bool IsPrintable(char32_t cp) noexcept
{
    return cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0) && !TextEncoding::IsSurrogate(cp);
}

void AddUnit(std::vector<StringPiece>& pieces, char32_t cp, bool printable)
{
    pieces.push_back({cp, !printable});
}
}

TValueType DefaultKind(const std::vector<StringPiece>& pieces) noexcept
{
    // A quoted U+00E9 forces vaWString, while the raw unit #233 still fits a byte and leaves the
    // string 8-bit.
    for (const StringPiece& piece : pieces)
        if (piece.Value > (piece.Raw ? 0xFFu : 0x7Fu))
            return TValueType::vaWString;
    // Every piece left here stands for one byte, so the piece count is the byte length: 255 stays
    // vaString and 256 becomes vaLString.
    return pieces.size() > 255 ? TValueType::vaLString : TValueType::vaString;
}

std::vector<StringPiece> Decompose(const StreamValue& value)
{
    std::vector<StringPiece> pieces;
    switch (value.Kind()) {
    case TValueType::vaString:
    case TValueType::vaLString:
        for (unsigned char byte : value.BytesPayload())
            AddUnit(pieces, byte, byte >= 0x20 && byte < 0x7F);
        break;
    case TValueType::vaUTF8String: {
        const std::string& bytes = value.BytesPayload();
        for (std::size_t i = 0; i < bytes.size();) {
            const auto decoded = TextEncoding::DecodeUtf8(bytes, i);
            if (decoded && IsPrintable(decoded->Value)) {
                AddUnit(pieces, decoded->Value, true);
                i += decoded->Length;
            } else {
                // This also takes valid characters that are not printable, one byte at a time.
                // U+0085, stored as C2 85, becomes #194, and then 85 fails to decode on its own
                // and becomes #133.
                AddUnit(pieces, static_cast<unsigned char>(bytes[i]), false);
                ++i;
            }
        }
        break;
    }
    case TValueType::vaWString: {
        const std::u16string& units = value.WidePayload();
        for (std::size_t i = 0; i < units.size(); ++i) {
            const char32_t unit = units[i];
            const bool high = unit >= 0xD800 && unit <= 0xDBFF;
            if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The extra step below skips
                // the low half.
                AddUnit(pieces, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00), true);
                ++i;
            } else {
                AddUnit(pieces, unit, IsPrintable(unit));
            }
        }
        break;
    }
    default: break;
    }
    return pieces;
}

std::string Format(const std::vector<StringPiece>& pieces)
{
    std::string text;
    bool quoted = false;
    for (const StringPiece& piece : pieces) {
        if (piece.Raw) {
            // A raw unit closes an open quoted run first; after another raw unit no run is open,
            // so 13 and 10 give #13#10.
            if (quoted)
                text += '\'';
            quoted = false;
            text += '#' + std::to_string(static_cast<std::uint32_t>(piece.Value));
            continue;
        }
        if (!quoted)
            text += '\'';
        quoted = true;
        if (piece.Value == U'\'')
            text += "''";
        else
            TextEncoding::AppendUtf8(text, piece.Value);
    }
    if (quoted)
        text += '\'';
    // An empty string has no pieces and still needs a visible literal.
    return text.empty() ? "''" : text;
}

}
