#pragma once
// Reading UTF-8 one character at a time, strictly: overlong forms, surrogates and code points
// beyond U+10FFFF are not characters.
#include <cstddef>
#include <string_view>

namespace lumadesk {

// Decodes the character that starts at byte i of s into cp and returns its length in bytes;
// 0 when the bytes there are not a valid UTF-8 character (cp is then unspecified).
inline std::size_t DecodeUtf8At(std::string_view s, std::size_t i, char32_t& cp)
{
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const unsigned char b = p[i];
    std::size_t len;
    char32_t min;
    if (b < 0x80) {
        cp = b;
        return 1;
    } else if (b >= 0xC2 && b <= 0xDF) {
        len = 2, cp = b & 0x1F, min = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        len = 3, cp = b & 0x0F, min = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        len = 4, cp = b & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + len > s.size())
        return 0;
    for (std::size_t k = 1; k < len; ++k) {
        if ((p[i + k] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

inline bool IsValidUtf8(std::string_view s)
{
    char32_t cp;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t len = DecodeUtf8At(s, i, cp);
        if (len == 0)
            return false;
        i += len;
    }
    return true;
}

} // namespace lumadesk
