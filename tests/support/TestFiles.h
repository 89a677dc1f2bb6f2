#pragma once
// Reading and writing whole files in tests' temporary folders.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

// The names in a folder (hidden ones too), sorted.
inline std::vector<std::string> Names(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// `unit` (an ASCII letter, a Japanese character) `times` times.
inline std::string Repeat(const std::string& unit, std::size_t times)
{
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += unit;
    return out;
}

// A file name of exactly 250 bytes ending in ".jpg", made of `unit` (1 or 3 bytes): valid on
// Linux file systems (255 bytes at most), but with no room left for a prefix or a suffix.
inline std::string LongName(const std::string& unit)
{
    return Repeat(unit, 246 / unit.size()) + ".jpg";
}

} // namespace lumadesk::testfiles
