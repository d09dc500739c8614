#pragma once

#include <filesystem>
#include <string>

// The file's bytes as they are; an Exception "cannot open <path>" when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);
