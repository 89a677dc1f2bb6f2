#include "tools/startup/DesktopEntry.h"

#include <cctype>
#include <sstream>

namespace lumadesk {

namespace {

bool Reserved(char c)
{
    switch (c) {
    case ' ': case '\t': case '"': case '\'': case '\\': case '>': case '<': case '~': case '|': case '&':
    case ';': case '$': case '*': case '?': case '#': case '(': case ')': case '`':
        return true;
    default: return false;
    }
}

// The value escapes of the file format, undone.
std::string UnescapeValue(const std::string& Value)
{
    std::string out;
    for (std::size_t i = 0; i < Value.size(); ++i) {
        if (Value[i] != '\\' || i + 1 == Value.size()) {
            out += Value[i];
            continue;
        }
        const char n = Value[++i];
        switch (n) {
        case 's': out += ' '; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case '\\': out += '\\'; break;
        default: out += '\\'; out += n; break;
        }
    }
    return out;
}

std::string Trim(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

bool IsTrue(const std::string& v)
{
    return v == "true" || v == "1";
}

} // namespace

std::optional<std::string> QuoteExecArgument(const std::string& Argument)
{
    if (Argument.find('\n') != std::string::npos || Argument.find('\r') != std::string::npos)
        return std::nullopt;
    bool quote = Argument.empty();
    for (char c : Argument)
        quote = quote || Reserved(c);
    std::string arg;
    if (quote)
        arg += '"';
    for (char c : Argument) {
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\'))
            arg += '\\';
        if (c == '%')
            arg += '%';
        arg += c;
    }
    if (quote)
        arg += '"';
    // The value escapes of the file: every backslash doubled.
    std::string value;
    for (char c : arg) {
        if (c == '\\')
            value += '\\';
        value += c;
    }
    return value;
}

std::optional<std::vector<std::string>> SplitExec(const std::string& Value)
{
    const std::string s = UnescapeValue(Value);
    std::vector<std::string> args;
    std::string current;
    bool inArg = false, quoted = false, fieldCode = false;
    auto finish = [&] {
        if (inArg && !fieldCode)
            args.push_back(current);
        current.clear();
        inArg = fieldCode = false;
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else if (c == '\\' && i + 1 < s.size()) {
                current += s[++i];
            } else if (c == '%') {
                if (i + 1 < s.size() && s[i + 1] == '%')
                    ++i;
                current += '%';
            } else {
                current += c;
            }
            continue;
        }
        if (c == ' ' || c == '\t') {
            finish();
            continue;
        }
        inArg = true;
        if (c == '"') {
            quoted = true;
        } else if (c == '%') {
            if (i + 1 >= s.size())
                return std::nullopt;
            const char code = s[++i];
            if (code == '%')
                current += '%';
            else if (std::isalpha(static_cast<unsigned char>(code)) && current.empty())
                fieldCode = true; // %f, %U ...: filled in by the launcher, no program path
            else
                return std::nullopt;
        } else {
            current += c;
        }
    }
    if (quoted)
        return std::nullopt;
    finish();
    return args;
}

TDesktopEntry ParseDesktopEntry(const std::string& Text)
{
    TDesktopEntry e;
    std::istringstream in(Text);
    std::string line;
    bool inGroup = false;
    bool seenType = false, seenName = false, seenExec = false, seenHidden = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string t = Trim(line);
        if (t.empty() || t[0] == '#')
            continue;
        if (t[0] == '[') {
            inGroup = t == "[Desktop Entry]";
            e.HasGroup = e.HasGroup || inGroup;
            continue;
        }
        if (!inGroup)
            continue;
        const auto eq = t.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = Trim(t.substr(0, eq));
        const std::string value = Trim(t.substr(eq + 1));
        if (key == "Type" && !seenType) {
            e.Type = value;
            seenType = true;
        } else if (key == "Name" && !seenName) {
            e.Name = UnescapeValue(value);
            seenName = true;
        } else if (key == "Exec" && !seenExec) {
            e.Exec = value;
            seenExec = true;
        } else if (key == "Hidden" && !seenHidden) {
            e.Hidden = IsTrue(value);
            seenHidden = true;
        }
    }
    return e;
}

std::optional<std::string> ProgramOfEntry(const TDesktopEntry& Entry)
{
    const std::optional<std::vector<std::string>> args = SplitExec(Entry.Exec);
    if (!args || args->empty())
        return std::nullopt;
    std::size_t i = 0;
    if ((*args)[0] == "env" || (*args)[0] == "/usr/bin/env") {
        i = 1;
        while (i < args->size() && (*args)[i].find('=') != std::string::npos && (*args)[i][0] != '/')
            ++i;
        if (i >= args->size())
            return std::nullopt;
    }
    return (*args)[i];
}

bool EntryStarts(const TDesktopEntry& Entry, const std::string& Executable)
{
    if (!Entry.HasGroup || Entry.Hidden || Entry.Type != "Application")
        return false;
    const std::optional<std::string> program = ProgramOfEntry(Entry);
    return program && *program == Executable;
}

std::optional<std::string> MakeAutostartEntry(const std::string& Executable)
{
    const std::optional<std::string> program = QuoteExecArgument(Executable);
    if (!program)
        return std::nullopt;
    const std::string::size_type slash = Executable.rfind('/');
    const std::string folder = slash == std::string::npos || slash == 0 ? "/" : Executable.substr(0, slash);
    std::string pathValue;
    for (char c : folder) {
        if (c == '\\')
            pathValue += '\\';
        pathValue += c;
    }
    const bool viaEnv = Executable.find('%') != std::string::npos;
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Lumadesk\n"
           "Exec=" +
           std::string(viaEnv ? "env " : "") + *program +
           "\n"
           "Path=" +
           pathValue +
           "\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

std::string MakeHiddenEntry(const std::string& Name)
{
    return "[Desktop Entry]\nType=Application\nName=" + Name + "\nHidden=true\n";
}

} // namespace lumadesk
