#pragma once
// What every JPEG decoder shares (the whole picture, the display's bands, the thumbnails): the
// library's error handling and limits, reading the header, the checks of the claimed size against
// the limits and the data, starting the decode and reading rows as blue, green, red.
#include "components/Bitmap24.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

#include <jpeglib.h>

namespace lumadesk::jpegcore {

// The library's default error handler ends the process. This one jumps back to the function
// that called into the library, which returns false; the caller then throws. Every function
// that holds a setjmp keeps only plain data, so the jump skips no destructor.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Errors jump back; warnings are silent, except that a decode stops when its data ends inside
// the first row of the first scan (see JpegDecoderCore.cpp).
void InstallErrorManager(ErrorManager& err);

// One decode, from the header to the last row. Every step throws EPictureError on failure.
class Decoder {
public:
    Decoder();
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // Reads the header only (bounded like a decode; the data stays the caller's).
    void ReadHeader(std::span<const std::uint8_t> data);
    // How colour planes sampled at half size are brought to the full size: smoothly (the
    // library's fancy upsampling), or by repeating each sample, which is faster and which a
    // thumbnail hides.
    enum class Upsampling { Smooth, Plain };
    // Reads the header, checks the picture's size against the limits and against its data (see
    // CheckPictureData) and starts the decode at 1/scale (1, 2, 4, 8).
    void Start(std::span<const std::uint8_t> data, int scale, Upsampling upsampling = Upsampling::Smooth);

    // The picture's memory, with its first row decoded. The row is decoded before the memory is
    // reserved, so that a file whose data ends before it fails here and costs nothing.
    Bitmap24 FirstRowThenPicture();
    // The whole picture: FirstRowThenPicture, every row, and the missing ones filled.
    Bitmap24 ReadPicture();
    // Decodes rows into `picture` until `until` rows are done or the data has ended.
    void ReadRows(Bitmap24& picture, unsigned until);
    // Rows the library did not deliver become mid-grey, like the ones it makes up for a short file.
    void FillMissingRows(Bitmap24& picture) const;

    unsigned RowsRead() const { return cinfo_.output_scanline; }
    bool Ended() const { return ended_; }
    const jpeg_decompress_struct& Info() const { return cinfo_; }

private:
    [[noreturn]] void fail() const;
    // The calls into the library: each returns false when the library failed.
    bool tryReadHeader(const std::uint8_t* data, std::size_t size);
    bool tryStart();
    bool tryReadRows(Bitmap24& out, unsigned until);

    jpeg_decompress_struct cinfo_{};
    ErrorManager err_{};
    jpeg_progress_mgr progress_{};
    std::vector<std::uint8_t> cmykRow_; // one row as the library gives it; empty unless CMYK
    bool created_ = false;
    bool ended_ = false; // the source gave all it had

};

} // namespace lumadesk::jpegcore
