/*
 * Reads the whole file into memory, checks the 8-byte PNG signature, then has libpng read the
 * header and every row from that buffer, keeping only the size. A libpng error calls Fail, which
 * longjmps back to the setjmp in ReadHeader or ReadRows, so that step returns false instead of
 * ending the program. Reader owns the libpng structs and frees them in its destructor.
 */
#include "kit/headless/PngCheck.h"

#include <png.h>

#include <cstring>
#include <utility>
#include <vector>

#include "kit/FileBytes.h"

namespace {

struct Source {
    std::vector<unsigned char> bytes;
    std::size_t position = 0;
};

// A read past the buffer's end raises a libpng error, so a truncated file fails the decode.
void ReadFromSource(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (source->bytes.size() - source->position < length) png_error(png, "file ends early");
    std::memcpy(out, source->bytes.data() + source->position, length);
    source->position += length;
}

// libpng reports through these; a damaged file is an ordinary answer here,
// so nothing is printed.
[[noreturn]] void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void Ignore(png_structp, png_const_charp) {}

// The steps that may fail jump back here, so they keep no objects of their
// own across the jump.
bool ReadHeader(png_structp png, png_infop info, ImageSize& size, std::size_t& rowBytes, int& passes) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    size = ImageSize{static_cast<int>(png_get_image_width(png, info)),
                     static_cast<int>(png_get_image_height(png, info))};
    rowBytes = png_get_rowbytes(png, info);
    return true;
}

bool ReadRows(png_structp png, int passes, int height, png_bytep row) {
    if (setjmp(png_jmpbuf(png))) return false;
    // One row buffer is reused, and an interlaced image needs every pass: 7 passes over 100 rows
    // make 700 reads.
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < height; ++y) png_read_row(png, row, nullptr);
    }
    return true;
}

class Reader {
public:
    // Fail and Ignore are the error and warning handlers; if either struct cannot be made, Decode
    // gives nothing.
    Reader() : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore)) {
        if (png_ != nullptr) info_ = png_create_info_struct(png_);
    }
    ~Reader() { png_destroy_read_struct(&png_, info_ != nullptr ? &info_ : nullptr, nullptr); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    std::optional<ImageSize> Decode(Source& source) {
        if (png_ == nullptr || info_ == nullptr) return std::nullopt;
        png_set_read_fn(png_, &source, ReadFromSource);
        ImageSize size;
        std::size_t rowBytes = 0;
        int passes = 1;
        if (!ReadHeader(png_, info_, size, rowBytes, passes)) return std::nullopt;
        // An image without rows or columns counts as not decoding.
        if (size.width <= 0 || size.height <= 0) return std::nullopt;
        std::vector<png_byte> row(rowBytes);
        if (!ReadRows(png_, passes, size.height, row.data())) return std::nullopt;
        return size;
    }

private:
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

}  // namespace

std::optional<ImageSize> DecodePngSize(const std::string& path) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) return std::nullopt;
    Source source{std::move(*bytes), 0};
    // A file shorter than the signature, or with another signature, is refused before libpng is
    // set up.
    if (source.bytes.size() < 8 || png_sig_cmp(source.bytes.data(), 0, 8) != 0) return std::nullopt;
    Reader reader;
    return reader.Decode(source);
}
