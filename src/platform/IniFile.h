#pragma once
// The settings file: an ini-style text document kept in memory and saved whole.
//
// Section lines are "[Name]", key lines "Key=Value". Section and key names compare without ASCII
// case; names and values are trimmed of blanks (space, tab); a value wrapped in one pair of double
// quotes is read without them, which is how a value with outer blanks survives a round trip.
// The first of two equal sections or keys is the one read and written. Every other line
// (comments, blank lines, lines without "=") is kept verbatim. Readers accept CR LF, LF or a lone
// CR and skip every UTF-8 byte-order mark at the start; the writer writes UTF-8 with CR LF and
// no mark.
//
// A value, name or path holding a NUL byte is never taken: the C library would see only its text
// up to the NUL. Such a value reads as absent, and writing one is refused.
//
// Writes change the document only; Save() writes the whole file at once, atomically. Use one
// object per routine: load, read or write, save.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lumadesk {

// The integer codec of the readers: an optional sign and decimal digits, or "0x"/"0X" and up to
// eight hexadecimal digits (taken as a 32-bit pattern, so "0xFFFFFFFF" is -1). Anything else,
// or a decimal number outside the 32-bit range, gives nothing.
std::optional<int> ParseIniInteger(std::string_view text);

// The floating-point codec: an optional sign, digits with "." or "," as the decimal separator,
// and an optional exponent. Anything else gives nothing.
std::optional<double> ParseIniFloat(std::string_view text);

class IniFile {
public:
    // An empty document with no file behind it; Save() fails until Load() names a file.
    IniFile() = default;

    // Reads the file at `path` and remembers the path for Save(). A missing file gives an empty
    // document and true. A file that exists but cannot be read gives an empty document, false
    // and a message; Save() then refuses, so a file that was never read is never overwritten.
    bool Load(const std::string& path, std::string* error = nullptr);

    // Replaces the document by `text` (the file path is kept).
    void Parse(std::string_view text);

    // The document as it would be saved.
    std::string Text() const;

    // Writes the document to the file given to Load(), atomically (see WriteFileAtomically).
    bool Save(std::string* error = nullptr) const;

    const std::string& FileName() const { return fileName_; }

    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view key) const;

    // Absent keys give `def`. A present key with an empty value gives "" from ReadString and
    // `def` from the number readers, as does any value their codec refuses.
    std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
    int ReadInteger(std::string_view section, std::string_view key, int def) const;
    // Any integer; non-zero is true.
    bool ReadBool(std::string_view section, std::string_view key, bool def) const;
    double ReadFloat(std::string_view section, std::string_view key, double def) const;

    // A present key gets its new value in place; a new key goes after the last line of its
    // section, a new section to the end of the document. A value holding CR or LF, a name that
    // could not be read back (empty, with a line break, "=" in a key, "]" in a section, outer
    // blanks), or a non-finite float is refused: false, and the document is unchanged.
    bool WriteString(std::string_view section, std::string_view key, std::string_view value);
    bool WriteInteger(std::string_view section, std::string_view key, int value);
    bool WriteBool(std::string_view section, std::string_view key, bool value); // "1" / "0"
    bool WriteFloat(std::string_view section, std::string_view key, double value); // "." separator

private:
    // Names and values are kept as places in the saved text, not as copies of it, so that a
    // large file takes little more memory than its text.
    struct Line {
        std::string text; // the line as saved
        bool isKey = false;
        std::uint32_t keyBegin = 0, keyLength = 0; // the trimmed name, for key lines
        std::uint32_t valueBegin = 0;               // the text after "=", for key lines
        std::string_view key() const { return std::string_view(text).substr(keyBegin, keyLength); }
        std::string value() const; // trimmed and unquoted
    };
    struct Section {
        bool hasHeader = false; // false only for the lines before the first section
        std::string header;     // the header line as saved
        std::uint32_t nameBegin = 0, nameLength = 0;
        std::vector<Line> lines;
        std::string_view name() const { return std::string_view(header).substr(nameBegin, nameLength); }
    };

    const Section* FindSection(std::string_view name) const;
    Section* FindSection(std::string_view name);
    const Line* FindKey(std::string_view section, std::string_view key) const;
    Line* FindKey(std::string_view section, std::string_view key);
    // Notes a section or key in the indexes unless an equal one is there already (the first wins).
    void IndexSection(std::size_t section, std::uint32_t nameHash);
    void IndexKey(std::size_t section, std::size_t line) const;
    // Indexes the keys of a section the first time one of them is looked for: a file may hold
    // many sections the program never asks about.
    void IndexKeysOnce(std::size_t section) const;

    std::string fileName_;
    bool readFailed_ = false;
    std::vector<Section> sections_;
    // Lookups by case-folded name, so that reading or writing a key costs the same whatever the
    // size of the file: the position of the first section of each name, and of the first key
    // line of each name in its section (keyed by the section's position and the key's name),
    // for the sections whose keys were looked for (keysIndexed_, by section position). The
    // sections' index is open addressing over their positions: a file of a million sections is
    // indexed without a million small allocations.
    struct SectionIndex {
        struct Slot {
            std::uint32_t hash = 0;
            std::uint32_t section = 0; // position + 1; 0 for an empty slot
        };
        std::vector<Slot> cells;
        std::size_t used = 0;
    };
    SectionIndex sectionIndex_;
    mutable std::unordered_map<std::string, std::size_t> keyIndex_;
    mutable std::vector<bool> keysIndexed_;
};

} // namespace lumadesk
