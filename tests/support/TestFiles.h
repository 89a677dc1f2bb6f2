#pragma once
// Reading and writing whole files in tests' temporary folders.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace lumadesk::testfiles {

// The file's bytes; "" when it cannot be read.
inline std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Writes the bytes as the whole file, making its folders first.
inline void WriteWithFolders(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace lumadesk::testfiles
