#include "components/FnMatch.h"

#include <QChar>

#include <algorithm>
#include <vector>

namespace lumadesk {

namespace {

// Bytes that are not part of a valid UTF-8 sequence become values above the Unicode range, so
// they match only themselves (or "?").
constexpr char32_t kInvalidByteBase = 0x110000;

// The characters of Text, upper-cased.
std::vector<char32_t> UpperCharacters(std::string_view Text)
{
    std::vector<char32_t> out;
    out.reserve(Text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(Text.data());
    const std::size_t n = Text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char b = s[i];
        int len = 0;
        char32_t cp = 0;
        char32_t min = 0;
        if (b < 0x80) {
            len = 1, cp = b;
        } else if (b >= 0xC2 && b <= 0xDF) {
            len = 2, cp = b & 0x1F, min = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3, cp = b & 0x0F, min = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4, cp = b & 0x07, min = 0x10000;
        }
        bool valid = len > 0 && i + len <= n;
        for (int k = 1; valid && k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                valid = false;
            else
                cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        valid = valid && cp >= min && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        if (!valid) {
            out.push_back(kInvalidByteBase + b);
            ++i;
            continue;
        }
        out.push_back(QChar::toUpper(cp));
        i += static_cast<std::size_t>(len);
    }
    return out;
}

// "*?" and "**" have no literal run after the star; rewrite every run of wildcards that holds a
// star as its question marks followed by one star, which matches the same texts.
std::vector<char32_t> NormaliseMask(const std::vector<char32_t>& Mask)
{
    std::vector<char32_t> out;
    out.reserve(Mask.size());
    for (std::size_t i = 0; i < Mask.size();) {
        if (Mask[i] != U'*' && Mask[i] != U'?') {
            out.push_back(Mask[i++]);
            continue;
        }
        std::size_t questions = 0;
        bool star = false;
        for (; i < Mask.size() && (Mask[i] == U'*' || Mask[i] == U'?'); ++i) {
            if (Mask[i] == U'*')
                star = true;
            else
                ++questions;
        }
        out.insert(out.end(), questions, U'?');
        if (star)
            out.push_back(U'*');
    }
    return out;
}

} // namespace

bool FnMatch(std::string_view TextIn, std::string_view MaskIn)
{
    const std::vector<char32_t> text = UpperCharacters(TextIn);
    const std::vector<char32_t> mask = NormaliseMask(UpperCharacters(MaskIn));
    std::size_t t = 0, m = 0;
    while (t < text.size()) {
        if (m == mask.size())
            return false;
        if (mask[m] == U'?') {
            ++t, ++m;
        } else if (mask[m] == U'*') {
            ++m;
            if (m == mask.size())
                return true;
            std::size_t runEnd = m;
            while (runEnd < mask.size() && mask[runEnd] != U'*' && mask[runEnd] != U'?')
                ++runEnd;
            const std::size_t runLength = runEnd - m;
            // The last occurrence of the run in the rest of the text; no other is tried.
            if (text.size() - t < runLength)
                return false;
            std::size_t at = text.size() - runLength + 1;
            bool found = false;
            while (!found && at-- > t)
                found = std::equal(mask.begin() + m, mask.begin() + runEnd, text.begin() + at);
            if (!found)
                return false;
            t = at + runLength;
            m = runEnd;
        } else {
            if (text[t] != mask[m])
                return false;
            ++t, ++m;
        }
    }
    return m == mask.size() || (m + 1 == mask.size() && mask[m] == U'*');
}

bool FnMatchList(std::string_view Text, std::string_view Masks, std::string_view Separator)
{
    if (Separator.empty())
        return FnMatch(Text, Masks);
    for (;;) {
        const std::size_t cut = Masks.find(Separator);
        if (FnMatch(Text, Masks.substr(0, cut)))
            return true;
        if (cut == std::string_view::npos)
            return false;
        Masks.remove_prefix(cut + Separator.size());
    }
}

} // namespace lumadesk
