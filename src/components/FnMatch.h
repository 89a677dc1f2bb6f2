#pragma once
// Wildcard matching of file names: "?" matches one character, "*" any run of characters, other
// characters match regardless of letter case. Texts are UTF-8; a character is a whole code point
// (a byte that is not valid UTF-8 counts as one character of its own).
#include <string_view>

namespace lumadesk {

// True when Text matches Mask. A "*" jumps to the last place where the literal run after it
// occurs in the rest of the text; there is no backtracking, which is all file masks such as
// "*.mp?" need. A "?" directly after a "*" is treated as standing before it ("*?" = "?*"), and
// consecutive stars as one.
bool FnMatch(std::string_view Text, std::string_view Mask);

// True when Text matches at least one of the masks of Masks, separated by Separator (one
// character, such as ";"; the whole of Masks is one mask when Separator is empty). An empty mask
// matches only an empty text.
bool FnMatchList(std::string_view Text, std::string_view Masks, std::string_view Separator);

} // namespace lumadesk
