#pragma once
// Splitting the program's text files into lines: CR LF, a lone CR and a lone LF all end a line;
// an empty line is an empty entry; a last line without a line end still counts, and a line end
// at the very end opens no further line.
#include <string_view>
#include <vector>

namespace lumadesk {

// The text without the UTF-8 byte-order marks at its start: an editor may add one, and a file
// saved again by another may carry two; none of them is part of the first line.
inline std::string_view WithoutByteOrderMarks(std::string_view text)
{
    while (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    return text;
}

inline std::vector<std::string_view> SplitTextLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(text.substr(start, i - start));
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

} // namespace lumadesk
