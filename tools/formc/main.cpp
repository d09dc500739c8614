// formc: compiles a text form description into a binary component stream, and prints one back.
//   formc compile <in.form> <out.bin>
//   formc print <in.bin>
#include "runtime/Exception.h"
#include "streaming/FormTextParser.h"
#include "streaming/FormTextPrinter.h"
#include "streaming/ObjectStreamReader.h"
#include "streaming/ObjectStreamWriter.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {
int Usage()
{
    std::cerr << "usage: formc compile <in.form> <out.bin>\n"
                 "       formc print <in.bin>\n";
    return 2;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Exception("cannot open " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush())
        throw Exception("cannot write " + path);
}

int Compile(const std::string& input, const std::string& output)
{
    const std::vector<std::uint8_t> bytes = ObjectStreamWriter::Write(FormTextParser::Parse(ReadFile(input)));
    // The program reads what we write; a tree it would refuse must fail here, not at run time.
    ObjectStreamReader::Read(bytes);
    WriteFile(output, bytes);
    return 0;
}

int Print(const std::string& input)
{
    const std::string bytes = ReadFile(input);
    std::cout << FormTextPrinter::Print(ObjectStreamReader::Read(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
    return 0;
}
}

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3 && args[0] == "compile")
            return Compile(args[1], args[2]);
        if (args.size() == 2 && args[0] == "print")
            return Print(args[1]);
        return Usage();
    } catch (const Exception& error) {
        std::cerr << "formc: " << (args.size() > 1 ? args[1] + ": " : "") << error.Message() << "\n";
        return 1;
    }
}
