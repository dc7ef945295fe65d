#include "kit/Sjis.h"

#include <iconv.h>

#include <cerrno>
#include <cstddef>

namespace {

// "CP932", not "SHIFT_JIS": the two differ on characters such as 0x8160.
constexpr const char* CodePage = "CP932";

// How many bytes of `rest` one undecodable character spans, so it turns into
// a single '?'.
using BadLength = std::size_t (*)(const char* rest, std::size_t left);

std::size_t BadSjisLength(const char* rest, std::size_t left) {
    const auto trail = left > 1 ? static_cast<unsigned char>(rest[1]) : 0;
    const bool pair = IsSjisLeadByte(static_cast<unsigned char>(rest[0])) && left > 1 &&
                      trail >= 0x40 && trail <= 0xFC && trail != 0x7F;
    return pair ? 2 : 1;
}

std::size_t BadUtf8Length(const char* rest, std::size_t left) {
    std::size_t length = 1;
    while (length < left && (static_cast<unsigned char>(rest[length]) & 0xC0) == 0x80) ++length;
    return length;
}

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (valid()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    std::string Run(std::string_view input, BadLength badLength) {
        std::string output;
        char chunk[256];
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        while (inLeft > 0) {
            char* out = chunk;
            std::size_t outLeft = sizeof chunk;
            const std::size_t result = iconv(cd_, &in, &inLeft, &out, &outLeft);
            output.append(chunk, static_cast<std::size_t>(out - chunk));
            if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
            // EILSEQ, or EINVAL for a character cut off at the end.
            const std::size_t skip = errno == EINVAL ? inLeft : badLength(in, inLeft);
            output.push_back('?');
            in += skip;
            inLeft -= skip;
        }
        return output;
    }

private:
    iconv_t cd_;
};

// Without the code page only ASCII can be trusted to mean the same.
std::string AsciiOnly(std::string_view input) {
    std::string output(input);
    for (char& c : output) {
        if (static_cast<unsigned char>(c) >= 0x80) c = '?';
    }
    return output;
}

std::string Convert(std::string_view input, const char* to, const char* from,
                    BadLength badLength) {
    Converter converter(to, from);
    if (!converter.valid()) return AsciiOnly(input);
    return converter.Run(input, badLength);
}

}  // namespace

std::string SjisToUtf8(std::string_view sjis) {
    return Convert(sjis, "UTF-8", CodePage, BadSjisLength);
}

std::string Utf8ToSjis(std::string_view utf8) {
    return Convert(utf8, CodePage, "UTF-8", BadUtf8Length);
}
