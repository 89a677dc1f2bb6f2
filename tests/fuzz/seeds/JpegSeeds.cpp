// Writes small JPEG files of the kinds a fuzzer cannot easily reach from a plain file: arithmetic
// coding, restart markers, 4:2:2 and 4:4:4 sampling, CMYK and YCCK (with the Adobe marker), each
// baseline and progressive, from one 24 x 16 picture.
//
//   lumadesk_fuzz_jpeg_seeds FOLDER     writes FOLDER/<kind>.jpg
#include <cstdio> // before jpeglib.h, which uses FILE

#include <jpeglib.h>

#include <string>
#include <vector>

namespace {

struct Kind {
    const char* name;
    J_COLOR_SPACE input;
    J_COLOR_SPACE stored;
    int hSamp, vSamp; // of the first component
    bool arithmetic;
    int restartRows;
    bool progressive;
};

bool Write(const std::string& path, const Kind& kind)
{
    constexpr int width = 24, height = 16;
    const int components = kind.input == JCS_CMYK ? 4 : 3;
    std::vector<JSAMPLE> pixels(static_cast<std::size_t>(width * height * components));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < components; ++c)
                pixels[static_cast<std::size_t>((y * width + x) * components + c)] =
                    static_cast<JSAMPLE>((x * 9 + c * 40 + y * 5) & 255);

    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, out);
    cinfo.image_width = width;
    cinfo.image_height = height;
    cinfo.input_components = components;
    cinfo.in_color_space = kind.input;
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, kind.stored);
    jpeg_set_quality(&cinfo, 80, TRUE);
    cinfo.comp_info[0].h_samp_factor = kind.hSamp;
    cinfo.comp_info[0].v_samp_factor = kind.vSamp;
    for (int c = 1; c < cinfo.num_components; ++c)
        cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
    cinfo.arith_code = kind.arithmetic ? TRUE : FALSE;
    cinfo.restart_in_rows = kind.restartRows;
    if (kind.progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = &pixels[static_cast<std::size_t>(cinfo.next_scanline) * width * components];
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(out) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const Kind kinds[] = {
        {"arithmetic", JCS_RGB, JCS_YCbCr, 2, 2, true, 0, false},
        {"arithmetic-progressive", JCS_RGB, JCS_YCbCr, 2, 2, true, 0, true},
        {"restart-every-row", JCS_RGB, JCS_YCbCr, 2, 2, false, 1, false},
        {"restart-progressive", JCS_RGB, JCS_YCbCr, 2, 2, false, 1, true},
        {"sampling-422", JCS_RGB, JCS_YCbCr, 2, 1, false, 0, false},
        {"sampling-422-progressive", JCS_RGB, JCS_YCbCr, 2, 1, false, 0, true},
        {"sampling-444", JCS_RGB, JCS_YCbCr, 1, 1, false, 0, false},
        {"cmyk", JCS_CMYK, JCS_CMYK, 1, 1, false, 0, false},
        {"cmyk-progressive", JCS_CMYK, JCS_CMYK, 1, 1, false, 0, true},
        {"ycck-422", JCS_CMYK, JCS_YCCK, 2, 1, false, 0, false},
        {"cmyk-arithmetic-restart", JCS_CMYK, JCS_CMYK, 1, 1, true, 1, false},
    };
    for (const Kind& kind : kinds) {
        const std::string path = std::string(argv[1]) + "/" + kind.name + ".jpg";
        if (!Write(path, kind)) {
            std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
