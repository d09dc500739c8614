/*
 * Reads a file in binary mode into one string, so line ends and zero bytes arrive unchanged.
 */
#include "WholeFile.h"

#include "runtime/Exception.h"

#include <fstream>
#include <iterator>

std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Exception("cannot open " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
