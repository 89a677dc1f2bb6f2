#include "components/sMediaTag.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace lumadesk {

namespace {

template <class T> bool ParseInteger(const std::string& Text, T& Out)
{
    const char* b = Text.data();
    const char* e = b + Text.size();
    if (b != e && *b == '+')
        ++b;
    T value{};
    const auto [end, ec] = std::from_chars(b, e, value);
    if (ec != std::errc() || end != e || b == e)
        return false;
    Out = value;
    return true;
}

bool ParseFloat(const std::string& Text, double& Out)
{
    if (Text.empty())
        return false;
    char* end = nullptr;
    const double value = std::strtod(Text.c_str(), &end);
    if (end != Text.c_str() + Text.size())
        return false;
    Out = value;
    return true;
}

std::string FloatText(double Value)
{
    // Fifteen significant digits, the general form, "." as the decimal point whatever the locale.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", Value);
    std::string text = buf;
    for (char& c : text)
        if (c == ',')
            c = '.';
    return text;
}

} // namespace

TsMediaTag::TsMediaTag() = default;
TsMediaTag::~TsMediaTag() = default;

bool TsMediaTag::ReadFromFile(const std::string&) { return false; }
bool TsMediaTag::RemoveFromFile(const std::string&) { return false; }
bool TsMediaTag::SaveToFile(const std::string&) { return false; }

void TsMediaTag::Publish(const std::string& Name, Field Value)
{
    FProperties.push_back({Name, Value});
}

const TsMediaTag::Property* TsMediaTag::Find(const std::string& Name) const
{
    for (const Property& p : FProperties)
        if (p.Name == Name)
            return &p;
    return nullptr;
}

std::vector<std::string> TsMediaTag::PropertyNames() const
{
    std::vector<std::string> names;
    names.reserve(FProperties.size());
    for (const Property& p : FProperties)
        names.push_back(p.Name);
    return names;
}

bool TsMediaTag::HasProperty(const std::string& Name) const
{
    return Find(Name) != nullptr;
}

std::string TsMediaTag::GetPropertyText(const std::string& Name) const
{
    const Property* p = Find(Name);
    if (!p)
        return {};
    struct Visitor {
        std::string operator()(std::string* v) const { return *v; }
        std::string operator()(int* v) const { return std::to_string(*v); }
        std::string operator()(std::int64_t* v) const { return std::to_string(*v); }
        std::string operator()(double* v) const { return FloatText(*v); }
        std::string operator()(bool* v) const { return *v ? "True" : "False"; }
        std::string operator()(std::unique_ptr<TsMediaTag>*) const { return {}; }
    };
    return std::visit(Visitor{}, p->Value);
}

bool TsMediaTag::SetPropertyText(const std::string& Name, const std::string& Text)
{
    const Property* p = Find(Name);
    if (!p)
        return false;
    struct Visitor {
        const std::string& Text;
        bool operator()(std::string* v) const { *v = Text; return true; }
        bool operator()(int* v) const { return ParseInteger(Text, *v); }
        bool operator()(std::int64_t* v) const { return ParseInteger(Text, *v); }
        bool operator()(double* v) const { return ParseFloat(Text, *v); }
        bool operator()(bool* v) const
        {
            if (Text == "True" || Text == "False") {
                *v = Text == "True";
                return true;
            }
            return false;
        }
        bool operator()(std::unique_ptr<TsMediaTag>*) const { return false; }
    };
    return std::visit(Visitor{Text}, p->Value);
}

TsMediaTag* TsMediaTag::GetObjectProperty(const std::string& Name) const
{
    const Property* p = Find(Name);
    if (!p)
        return nullptr;
    auto* const* object = std::get_if<std::unique_ptr<TsMediaTag>*>(&p->Value);
    return object ? (*object)->get() : nullptr;
}

} // namespace lumadesk
