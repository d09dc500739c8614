// Feeds arbitrary bytes to the binary stream reader and the component reader. Whatever the reader
// accepts must write back to the very same bytes and survive the trip through the text form.
#include "TestComponents.h"
#include "runtime/Exception.h"
#include "streaming/ComponentReader.h"
#include "streaming/FormTextParser.h"
#include "streaming/FormTextPrinter.h"
#include "streaming/ObjectStreamReader.h"
#include "streaming/ObjectStreamWriter.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool registered = (RegisterTestClasses(), true);
    (void)registered;
    const std::span<const std::uint8_t> bytes(data, size);

    ObjectRecord tree;
    try {
        tree = ObjectStreamReader::Read(bytes);
    } catch (const EReadError&) {
        return 0;
    }
    const std::vector<std::uint8_t> written = ObjectStreamWriter::Write(tree);
    if (!std::equal(written.begin(), written.end(), bytes.begin(), bytes.end()))
        __builtin_trap();
    if (!(FormTextParser::Parse(FormTextPrinter::Print(tree)) == tree))
        __builtin_trap();

    TestLog().clear();
    TTestForm form(nullptr);
    try {
        ComponentReader::Read(tree, form, [](TComponent& child, TComponent& parent) {
            static_cast<TTestControl&>(child).Parent = &parent;
        });
    } catch (const Exception&) {
        if (!form.Components().empty() || form.First || form.Second)
            __builtin_trap();
    }
    return 0;
}
