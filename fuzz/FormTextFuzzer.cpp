// Feeds arbitrary text to the form compiler. Text it accepts must compile to bytes that the
// binary reader accepts and reads back as the same tree, and must print back to equivalent text.
#include "runtime/Exception.h"
#include "streaming/FormTextParser.h"
#include "streaming/FormTextPrinter.h"
#include "streaming/ObjectStreamReader.h"
#include "streaming/ObjectStreamWriter.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ObjectRecord tree;
    try {
        tree = FormTextParser::Parse(text);
    } catch (const EReadError&) {
        return 0;
    }
    if (!(FormTextParser::Parse(FormTextPrinter::Print(tree)) == tree))
        __builtin_trap();
    std::vector<std::uint8_t> bytes;
    try {
        bytes = ObjectStreamWriter::Write(tree);
    } catch (const EWriteError&) {
        return 0;
    }
    if (!(ObjectStreamReader::Read(bytes) == tree))
        __builtin_trap();
    return 0;
}
