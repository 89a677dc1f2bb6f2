#include "components/FnMatch.h"
#include "components/Utf8.h"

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
    for (std::size_t i = 0; i < Text.size();) {
        char32_t cp;
        const std::size_t len = DecodeUtf8At(Text, i, cp);
        if (len == 0) {
            out.push_back(kInvalidByteBase + static_cast<unsigned char>(Text[i]));
            ++i;
            continue;
        }
        out.push_back(QChar::toUpper(cp));
        i += len;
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
