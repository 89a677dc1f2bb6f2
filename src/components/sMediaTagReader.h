#pragma once
// The tag-reader facade: picks the reader for a music file by its name, lets it read the file and
// answers tag values by name, from the reader or else from its nested "ID3v2", "ID3v1" and
// "APEtag" objects.
//
// The readers are TagLib's: TMPEGaudio (ID3v2, ID3v1 and APE tags), TMPEGplus and TMonkey (ID3v1
// and APE tags), TFLACfile, TOggVorbis, TWAVfile and TWMAfile (their own tags). TAACfile, TTwinVQ
// and TCDAtrack have no reader in TagLib and always report that they cannot read. Texts are
// UTF-8; ID3v1 tags and Latin-1 ID3v2 frames that are neither ASCII nor valid UTF-8 are read as
// CP932 (Japanese), and as Latin-1 when they are not valid CP932 either. The readers only read:
// RemoveFromFile and SaveToFile report false.
#include "components/sMediaTag.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumadesk {

// A mask list ("*.flac;*.fla") and the reader class preferred for names that match it.
struct TsReaderPattern {
    std::string Masks;
    TsMediaTagClass Class;
};

// The readers a facade knows: the pattern table, tried in order for the preferred class, and the
// fixed table tried after it.
struct TsReaderTable {
    std::vector<TsReaderPattern> Patterns;
    std::vector<TsMediaTagClass> Readers;
};

// The program's tables: patterns "*.aac", "*.ape", "*.cda", "*.flac;*.fla", "*.ogg",
// "*.vqf;*.svf", "*.wav", "*.asf;*.wma", "*.mp?;*.rmp"; fixed order TWMAfile, TMPEGaudio,
// TMPEGplus, TOggVorbis, TMonkey, TAACfile, TFLACfile, TTwinVQ, TWAVfile, TCDAtrack.
const TsReaderTable& DefaultReaderTable();

class TsMediaTagReader {
public:
    TsMediaTagReader();
    explicit TsMediaTagReader(TsReaderTable Table);
    virtual ~TsMediaTagReader();
    TsMediaTagReader(const TsMediaTagReader&) = delete;
    TsMediaTagReader& operator=(const TsMediaTagReader&) = delete;

    // Drops the current reader and tries the preferred class (by the whole path), then the fixed
    // table without it; the first that reads the file becomes the reader. A reader that fails or
    // throws is dropped. True when some reader read the file.
    virtual bool ReadFromFile(const std::string& FileName);
    // The reader's call, then the same on each present nested tag ("ID3v2", "ID3v1", "APEtag");
    // the result of the last call made. False without a reader or with an empty name.
    virtual bool RemoveFromFile(const std::string& FileName);
    virtual bool SaveToFile(const std::string& FileName);
    // The names of the published properties of the reader and its nested tags, each once, in the
    // order met; nothing when there is no reader.
    virtual std::optional<std::vector<std::string>> GetTagNames();
    // The value of Name from the reader, else from the first nested tag with a non-empty value;
    // "" when there is no reader, Name is empty or no object has a value.
    virtual std::string GetValue(const std::string& Name);
    // Sets Name on the reader (when it has it) and on every present nested tag.
    virtual void SetValue(const std::string& Name, const std::string& Value);

    TsMediaTag* Reader() const { return FReader.get(); }

private:
    std::vector<TsMediaTag*> NestedTags() const;

    TsReaderTable FTable;
    std::unique_ptr<TsMediaTag> FReader;
};

// The nested tag names, in the order the facade consults them.
extern const char* const sNestedTagNames[3];

// Tag bytes of a legacy 8-bit tag as UTF-8: up to the first zero byte; ASCII and valid UTF-8 as
// they are, else CP932 when the bytes are valid CP932, else Latin-1.
std::string DecodeLegacyTagText(std::string_view Bytes);

} // namespace lumadesk
