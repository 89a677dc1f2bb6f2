#pragma once
// The base contract of every audio tag and stream reader: three file operations and a list of
// published properties that callers can read and set by name as text. A reader that carries
// nested tags publishes them as object properties ("ID3v2", "ID3v1", "APEtag").
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace lumadesk {

class TsMediaTag {
public:
    TsMediaTag();
    virtual ~TsMediaTag();
    TsMediaTag(const TsMediaTag&) = delete;
    TsMediaTag& operator=(const TsMediaTag&) = delete;

    // The name of the reader's class, as the reader tables name it.
    virtual std::string ClassName() const { return "TsMediaTag"; }

    // Reads the file's tag or stream information into the published properties; true when the
    // file was read. The base class reads nothing and returns false, as do the two below.
    virtual bool ReadFromFile(const std::string& FileName);
    // Removes the tag from the file.
    virtual bool RemoveFromFile(const std::string& FileName);
    // Writes the published values into the file's tag.
    virtual bool SaveToFile(const std::string& FileName);

    // The names of the published properties, in the order they were published.
    std::vector<std::string> PropertyNames() const;
    bool HasProperty(const std::string& Name) const;
    // The value of a published property as text: strings as they are, integers in decimal,
    // floating-point numbers in their shortest general form, Booleans as "False"/"True", and ""
    // for an object property or a name that is not published.
    std::string GetPropertyText(const std::string& Name) const;
    // Sets a published property from text, converted back by its kind. False when there is no
    // such property, it holds an object, or the text does not convert (the value is then kept).
    bool SetPropertyText(const std::string& Name, const std::string& Text);
    // The object held by a published object property; nullptr when there is no such property or
    // it holds none.
    TsMediaTag* GetObjectProperty(const std::string& Name) const;

protected:
    using Field = std::variant<std::string*, int*, std::int64_t*, double*, bool*,
                               std::unique_ptr<TsMediaTag>*>;
    // Publishes a field of the derived object under Name. The field must live as long as the
    // object, which is why readers are not copyable.
    void Publish(const std::string& Name, Field Value);

private:
    struct Property {
        std::string Name;
        Field Value;
    };
    const Property* Find(const std::string& Name) const;
    std::vector<Property> FProperties;
};

// A reader class as a value: its name and its virtual constructor.
struct TsMediaTagClass {
    std::string ClassName;
    std::function<std::unique_ptr<TsMediaTag>()> Create;
};

} // namespace lumadesk
