#include "settings/ListFiles.h"

#include "platform/AtomicFile.h"
#include "platform/MessageService.h"
#include "platform/TextLines.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace lumadesk {

namespace {

// An entry as it can be shown on one line of a message.
std::string Visible(std::string_view entry)
{
    std::string out;
    for (const char ch : entry) {
        if (ch == '\r')
            out += "\\r";
        else if (ch == '\n')
            out += "\\n";
        else
            out += ch;
    }
    return out;
}

} // namespace

std::string ListFilePath(const std::string& programFolder, std::string_view fileName)
{
    std::string path = programFolder;
    if (path.empty() || path.back() != '/')
        path += '/';
    path += fileName;
    return path;
}

std::vector<std::string> ParseListFile(std::string_view bytes)
{
    const std::vector<std::string_view> lines = SplitTextLines(WithoutByteOrderMarks(bytes));
    return std::vector<std::string>(lines.begin(), lines.end());
}

bool IsStorableListEntry(std::string_view entry)
{
    return entry.find_first_of("\r\n") == std::string_view::npos;
}

std::string SerialiseListFile(const std::vector<std::string>& entries, std::vector<std::string>* refused)
{
    std::string bytes;
    for (const std::string& entry : entries) {
        if (!IsStorableListEntry(entry)) {
            if (refused)
                refused->push_back(entry);
            continue;
        }
        bytes += entry;
        bytes += "\r\n";
    }
    return bytes;
}

bool ListEntryExists(const std::string& entry, TListKind kind)
{
    // The file system would see an entry only up to a NUL byte ("/\0junk" passing for "/").
    if (entry.empty() || entry.find('\0') != std::string::npos)
        return false;
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(entry, ec);
    if (ec || !std::filesystem::exists(status))
        return false;
    const bool folder = std::filesystem::is_directory(status);
    return kind == TListKind::Folders ? folder : !folder;
}

TListLoad LoadListFile(const std::string& path, TListKind kind)
{
    TListLoad load;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return load;
    std::string bytes;
    if (ReadWholeFile(path, bytes, &load.Error) != 0)
        return load;
    const std::vector<std::string> lines = ParseListFile(bytes);
    load.LinesRead = static_cast<int>(lines.size());
    for (const std::string& line : lines) {
        if (ListEntryExists(line, kind))
            load.Entries.push_back(line);
        else
            ++load.Missing;
    }
    return load;
}

TListSave SaveListFile(const std::string& path, const std::vector<std::string>& entries)
{
    TListSave save;
    save.Path = path;
    const std::string bytes = SerialiseListFile(entries, &save.Refused);
    save.Written = WriteFileAtomically(path, bytes, &save.Error);
    return save;
}

std::string ListSaveMessage(const TListSave& save)
{
    std::string text;
    if (!save.Written)
        text = save.Error;
    if (!save.Refused.empty()) {
        if (!text.empty())
            text += "\r\r";
        text += "改行を含むパスは " + save.Path + " に保存できません。";
        for (const std::string& entry : save.Refused) {
            text += '\r';
            text += Visible(entry);
        }
    }
    return text;
}

void NoteListSave(std::string& report, const TListSave& save)
{
    const std::string text = ListSaveMessage(save);
    if (text.empty())
        return;
    if (!report.empty())
        report += "\r\r";
    report += text;
}

int FindListEntry(const std::vector<std::string>& entries, std::string_view entry)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] == entry)
            return static_cast<int>(i);
    }
    return -1;
}

std::string FolderOfFile(const std::string& file)
{
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos)
        return {};
    std::string folder = file.substr(0, slash);
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder.empty() ? "/" : folder;
}

} // namespace lumadesk
