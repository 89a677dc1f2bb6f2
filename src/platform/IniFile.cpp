#include "platform/IniFile.h"

#include "platform/AtomicFile.h"
#include "platform/MessageService.h"
#include "platform/TextLines.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace lumadesk {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The key of keyIndex_: the section's position, then the folded key name.
std::string KeyOf(std::size_t section, std::string_view key)
{
    std::string out(sizeof section, '\0');
    std::memcpy(out.data(), &section, sizeof section);
    for (const char c : key)
        out += AsciiLower(c);
    return out;
}

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    }
    return true;
}

// FNV-1a of the case-folded name.
std::uint32_t NameHash(std::string_view name)
{
    std::uint32_t h = 2166136261u;
    for (const char c : name) {
        h ^= static_cast<unsigned char>(AsciiLower(c));
        h *= 16777619u;
    }
    return h;
}

bool HasNul(std::string_view s)
{
    return s.find('\0') != std::string_view::npos;
}

bool HasLineBreak(std::string_view s)
{
    return s.find_first_of("\r\n") != std::string_view::npos;
}

bool IsQuoted(std::string_view s)
{
    return s.size() >= 2 && s.front() == '"' && s.back() == '"';
}

// The value as read from the text after "=".
std::string DecodeValue(std::string_view raw)
{
    std::string_view v = Trim(raw);
    if (IsQuoted(v))
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

// The text after "=" that reads back as `value`.
std::string EncodeValue(std::string_view value)
{
    const bool needsQuotes = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) || IsQuoted(value));
    if (needsQuotes)
        return "\"" + std::string(value) + "\"";
    return std::string(value);
}

bool ValidName(std::string_view name)
{
    return !name.empty() && Trim(name).size() == name.size() && !HasLineBreak(name) && !HasNul(name);
}

bool ValidKeyName(std::string_view key)
{
    return ValidName(key) && key.find('=') == std::string_view::npos && key.front() != '[' && key.front() != ';'
        && key.front() != '#';
}

bool ValidSectionName(std::string_view section)
{
    return ValidName(section) && section.find(']') == std::string_view::npos;
}


} // namespace

std::optional<int> ParseIniInteger(std::string_view text)
{
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        const std::string_view digits = text.substr(2);
        if (digits.size() > 8)
            return std::nullopt;
        std::uint32_t value = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        if (ec != std::errc() || end != digits.data() + digits.size())
            return std::nullopt;
        return static_cast<int>(value);
    }
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty() || digits.front() < '0' || digits.front() > '9')
        return std::nullopt;
    std::int64_t magnitude = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, 10);
    if (ec != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<double> ParseIniFloat(std::string_view text)
{
    // Checked by hand so that only plain numbers pass ("inf", "nan" and hexadecimal floats,
    // which from_chars would take, do not).
    std::string normal;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            normal += '-';
        ++i;
    }
    auto digitsAt = [&](std::size_t& pos) {
        std::size_t n = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            normal += text[pos++];
            ++n;
        }
        return n;
    };
    std::size_t mantissaDigits = digitsAt(i);
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        normal += '.';
        ++i;
        mantissaDigits += digitsAt(i);
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        normal += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            normal += text[i++];
        if (digitsAt(i) == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (ec != std::errc() || end != normal.data() + normal.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool IniFile::Load(const std::string& path, std::string* error)
{
    fileName_ = path;
    readFailed_ = false;
    sections_.clear();
    sectionIndex_ = {};
    keyIndex_.clear();
    keysIndexed_.clear();

    std::string text;
    std::string reason;
    const int err = ReadWholeFile(path, text, &reason);
    // A file not there yet is an empty one; the first save makes it.
    if (err == ENOENT || err == ENOTDIR)
        return true;
    if (err != 0) {
        readFailed_ = true;
        if (error)
            *error = reason;
        return false;
    }
    Parse(text);
    return true;
}

void IniFile::Parse(std::string_view text)
{
    sections_.clear();
    sectionIndex_ = {};
    keyIndex_.clear();
    keysIndexed_.clear();
    sections_.emplace_back(); // lines before the first section
    const std::vector<std::string_view> lines = SplitTextLines(WithoutByteOrderMarks(text));
    std::size_t headers = 0;
    for (std::string_view raw : lines)
        headers += Trim(raw).starts_with('[') ? 1 : 0;
    sections_.reserve(headers + 1);
    sectionIndex_.cells.assign(std::bit_ceil(std::max<std::size_t>(16, headers * 2 + 2)), {});
    for (std::string_view raw : lines) {
        const std::string_view t = Trim(raw);
        const std::size_t close = t.find(']');
        if (t.starts_with('[') && close != std::string_view::npos) {
            Section s;
            s.hasHeader = true;
            s.header = std::string(raw);
            const std::string_view name = Trim(t.substr(1, close - 1));
            s.nameBegin = static_cast<std::uint32_t>(name.data() - raw.data());
            s.nameLength = static_cast<std::uint32_t>(name.size());
            sections_.push_back(std::move(s));
            continue;
        }
        Line line;
        line.text = std::string(raw);
        const std::size_t eq = t.find('=');
        if (!t.empty() && t.front() != ';' && t.front() != '#' && eq != std::string_view::npos) {
            const std::string_view key = Trim(t.substr(0, eq));
            if (!key.empty()) {
                line.isKey = true;
                line.keyBegin = static_cast<std::uint32_t>(key.data() - raw.data());
                line.keyLength = static_cast<std::uint32_t>(key.size());
                line.valueBegin = static_cast<std::uint32_t>(t.data() - raw.data() + eq + 1);
            }
        }
        sections_.back().lines.push_back(std::move(line));
    }
    // The names' hashes first, then the cells, each fetched a few sections ahead: the cells of a
    // large file are far apart in memory.
    std::vector<std::uint32_t> hashes(sections_.size());
    for (std::size_t i = 1; i < sections_.size(); ++i)
        hashes[i] = NameHash(sections_[i].name());
    const std::size_t mask = sectionIndex_.cells.size() - 1;
    constexpr std::size_t ahead = 8;
    for (std::size_t i = 1; i < sections_.size(); ++i) {
        if (i + ahead < sections_.size())
            __builtin_prefetch(&sectionIndex_.cells[hashes[i + ahead] & mask]);
        IndexSection(i, hashes[i]);
    }
}

void IniFile::IndexSection(std::size_t section, std::uint32_t hash)
{
    SectionIndex& index = sectionIndex_;
    if ((index.used + 1) * 2 > index.cells.size()) {
        std::vector<SectionIndex::Slot> old(std::max<std::size_t>(16, index.cells.size() * 2));
        old.swap(index.cells);
        const std::size_t mask = index.cells.size() - 1;
        for (const SectionIndex::Slot& slot : old) {
            if (slot.section == 0)
                continue;
            std::size_t at = slot.hash & mask;
            while (index.cells[at].section != 0)
                at = (at + 1) & mask;
            index.cells[at] = slot;
        }
    }
    const std::string_view name = sections_[section].name();
    const std::size_t mask = index.cells.size() - 1;
    std::size_t at = hash & mask;
    for (; index.cells[at].section != 0; at = (at + 1) & mask) {
        const SectionIndex::Slot& slot = index.cells[at];
        if (slot.hash == hash && SameName(sections_[slot.section - 1].name(), name))
            return; // the first of equal sections is the one kept
    }
    index.cells[at] = {hash, static_cast<std::uint32_t>(section + 1)};
    ++index.used;
}

void IniFile::IndexKey(std::size_t section, std::size_t line) const
{
    keyIndex_.try_emplace(KeyOf(section, sections_[section].lines[line].key()), line);
}

void IniFile::IndexKeysOnce(std::size_t section) const
{
    if (keysIndexed_.size() < sections_.size())
        keysIndexed_.resize(sections_.size());
    if (keysIndexed_[section])
        return;
    keysIndexed_[section] = true;
    const std::vector<Line>& lines = sections_[section].lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].isKey)
            IndexKey(section, i);
    }
}

std::string IniFile::Text() const
{
    std::size_t size = 0;
    for (const Section& s : sections_) {
        size += s.header.size() + 2;
        for (const Line& line : s.lines)
            size += line.text.size() + 2;
    }
    std::string out;
    out.reserve(size);
    for (const Section& s : sections_) {
        if (s.hasHeader)
            out.append(s.header).append("\r\n");
        for (const Line& line : s.lines)
            out.append(line.text).append("\r\n");
    }
    return out;
}

bool IniFile::Save(std::string* error) const
{
    if (fileName_.empty()) {
        if (error)
            *error = "設定ファイルの名前がありません";
        return false;
    }
    if (readFailed_) {
        if (error)
            *error = fileName_ + " に書き込めません\r読み込めなかったファイルなので、そのままにしてあります。";
        return false;
    }
    // The settings hold the saver password hash: a new settings file is its owner's alone.
    return WriteFileAtomically(fileName_, Text(), error, TNewFileAccess::OwnerOnly);
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const
{
    const SectionIndex& index = sectionIndex_;
    if (index.cells.empty())
        return nullptr;
    const std::uint32_t hash = NameHash(name);
    const std::size_t mask = index.cells.size() - 1;
    for (std::size_t at = hash & mask; index.cells[at].section != 0; at = (at + 1) & mask) {
        const SectionIndex::Slot& slot = index.cells[at];
        if (slot.hash == hash && SameName(sections_[slot.section - 1].name(), name))
            return &sections_[slot.section - 1];
    }
    return nullptr;
}

const IniFile::Line* IniFile::FindKey(std::string_view section, std::string_view key) const
{
    const Section* s = FindSection(section);
    if (!s)
        return nullptr;
    const std::size_t position = static_cast<std::size_t>(s - sections_.data());
    IndexKeysOnce(position);
    const auto found = keyIndex_.find(KeyOf(position, key));
    return found == keyIndex_.end() ? nullptr : &s->lines[found->second];
}

IniFile::Section* IniFile::FindSection(std::string_view name)
{
    return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

IniFile::Line* IniFile::FindKey(std::string_view section, std::string_view key)
{
    return const_cast<Line*>(std::as_const(*this).FindKey(section, key));
}

bool IniFile::SectionExists(std::string_view section) const
{
    return FindSection(section) != nullptr;
}

bool IniFile::ValueExists(std::string_view section, std::string_view key) const
{
    return FindKey(section, key) != nullptr;
}

std::string IniFile::Line::value() const
{
    return DecodeValue(std::string_view(text).substr(valueBegin));
}

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const
{
    const Line* line = FindKey(section, key);
    if (!line)
        return std::string(def);
    std::string value = line->value();
    return HasNul(value) ? std::string(def) : value;
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int def) const
{
    const Line* line = FindKey(section, key);
    if (!line)
        return def;
    return ParseIniInteger(line->value()).value_or(def);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool def) const
{
    const Line* line = FindKey(section, key);
    if (!line)
        return def;
    const std::optional<int> value = ParseIniInteger(line->value());
    return value ? *value != 0 : def;
}

double IniFile::ReadFloat(std::string_view section, std::string_view key, double def) const
{
    const Line* line = FindKey(section, key);
    if (!line)
        return def;
    return ParseIniFloat(line->value()).value_or(def);
}

bool IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    if (!ValidSectionName(section) || !ValidKeyName(key) || HasLineBreak(value) || HasNul(value))
        return false;
    const std::string encoded = EncodeValue(value);

    if (Line* found = FindKey(section, key)) {
        Line& line = *found;
        line.text = std::string(line.key()) + "=" + encoded;
        line.keyBegin = 0;
        line.valueBegin = line.keyLength + 1;
        return true;
    }

    Line line;
    line.isKey = true;
    line.text = std::string(key) + "=" + encoded;
    line.keyLength = static_cast<std::uint32_t>(key.size());
    line.valueBegin = line.keyLength + 1;

    if (Section* found = FindSection(section)) {
        Section& s = *found;
        // After the last line that is not blank, so that a blank line before the next section
        // stays where it is.
        std::size_t at = s.lines.size();
        while (at > 0 && Trim(s.lines[at - 1].text).empty())
            --at;
        // Only blank lines follow it, so no indexed key moves.
        s.lines.insert(s.lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
        IndexKey(static_cast<std::size_t>(&s - sections_.data()), at);
        return true;
    }

    if (sections_.empty())
        sections_.emplace_back();
    Section s;
    s.hasHeader = true;
    s.header = "[" + std::string(section) + "]";
    s.nameBegin = 1;
    s.nameLength = static_cast<std::uint32_t>(section.size());
    s.lines.push_back(std::move(line));
    sections_.push_back(std::move(s));
    IndexSection(sections_.size() - 1, NameHash(section));
    IndexKeysOnce(sections_.size() - 1);
    return true;
}

bool IniFile::WriteInteger(std::string_view section, std::string_view key, int value)
{
    return WriteString(section, key, std::to_string(value));
}

bool IniFile::WriteBool(std::string_view section, std::string_view key, bool value)
{
    return WriteString(section, key, value ? "1" : "0");
}

bool IniFile::WriteFloat(std::string_view section, std::string_view key, double value)
{
    if (!std::isfinite(value))
        return false;
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc())
        return false;
    return WriteString(section, key, std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

} // namespace lumadesk
