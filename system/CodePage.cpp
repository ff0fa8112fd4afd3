#include "system/CodePage.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace spravka::system {

namespace {

constexpr char32_t noCharacter = 0xFFFD;
constexpr char replacement = '?';

// The code page as lookup tables, asked of iconv once: every value read from SQLite passes through here, so the
// conversions themselves must not call iconv.
class CodePageTables {
public:
    CodePageTables() {
        iconv_t converter = iconv_open("UTF-32LE", "CP1251");
        if (converter == iconv_t(-1))
            throw std::runtime_error(std::string("The Windows-1251 code page is not available: ") +
                                     std::strerror(errno));
        for (int byte = 0; byte < 256; ++byte) {
            char32_t codePoint = convertOne(converter, static_cast<unsigned char>(byte));
            unicode_[byte] = codePoint;
            encodeUtf8(byte, codePoint == noCharacter ? char32_t(replacement) : codePoint);
            if (codePoint != noCharacter && codePoint >= 0x80) placeAnsi(codePoint, static_cast<unsigned char>(byte));
        }
        iconv_close(converter);
    }

    char32_t unicodeOf(unsigned char byte) const { return unicode_[byte]; }

    // 0 when the code page has no byte for the code point; callers handle ASCII (and so U+0000) themselves.
    unsigned char ansiOf(char32_t codePoint) const {
        if (codePoint > 0xFFFF) return 0;
        return (*pages_[codePoint >> 8])[codePoint & 0xFF];
    }

    struct Utf8 {
        char bytes[3];
        unsigned char length;
    };
    const Utf8& utf8Of(unsigned char byte) const { return utf8_[byte]; }

private:
    using Page = std::array<unsigned char, 256>;

    static char32_t convertOne(iconv_t converter, unsigned char byte) {
        char in = static_cast<char>(byte);
        unsigned char out[4] = {};
        char* inPointer = &in;
        char* outPointer = reinterpret_cast<char*>(out);
        std::size_t inLeft = 1, outLeft = sizeof out;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == std::size_t(-1) || outLeft != 0)
            return noCharacter;
        return char32_t(out[0]) | char32_t(out[1]) << 8 | char32_t(out[2]) << 16 | char32_t(out[3]) << 24;
    }

    void encodeUtf8(int byte, char32_t codePoint) {
        std::string encoded;
        appendUtf8(encoded, codePoint);
        Utf8& utf8 = utf8_[byte];
        if (encoded.size() > sizeof utf8.bytes) throw std::logic_error("cp1251 maps beyond the basic plane");
        std::memcpy(utf8.bytes, encoded.data(), encoded.size());
        utf8.length = static_cast<unsigned char>(encoded.size());
    }

    void placeAnsi(char32_t codePoint, unsigned char byte) {
        if (codePoint > 0xFFFF) return;
        Page*& page = pages_[codePoint >> 8];
        if (page == &emptyPage_) {
            if (ownPageCount_ == ownPages_.size()) throw std::logic_error("cp1251 spans more pages than expected");
            page = &ownPages_[ownPageCount_++];
        }
        (*page)[codePoint & 0xFF] = byte;
    }

    std::array<char32_t, 256> unicode_{};
    std::array<Utf8, 256> utf8_{};
    // Code point to byte in two levels: cp1251 uses only a handful of the 256 pages of the basic plane.
    Page emptyPage_{};
    std::array<Page*, 256> pages_ = makeEmptyPages();
    std::array<Page, 8> ownPages_{};
    std::size_t ownPageCount_ = 0;

    std::array<Page*, 256> makeEmptyPages() {
        std::array<Page*, 256> pages;
        pages.fill(&emptyPage_);
        return pages;
    }
};

const CodePageTables& tables() {
    static const CodePageTables instance;
    return instance;
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Decodes one sequence that starts with a non-ASCII byte at text[at]. Returns the code point, or -1 for an invalid
// sequence; `length` is how many bytes it covers: a lead byte with the continuation bytes it claims and that are
// there, so that a malformed sequence becomes one "?", and a stray byte one "?" of its own.
long decodeSequence(std::string_view text, std::size_t at, std::size_t& length) {
    unsigned char lead = static_cast<unsigned char>(text[at]);
    std::size_t expected;
    char32_t codePoint;
    char32_t smallest;
    if (lead >= 0xC0 && lead <= 0xDF) {
        expected = 2, codePoint = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        expected = 3, codePoint = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF7) {
        expected = 4, codePoint = lead & 0x07, smallest = 0x10000;
    } else {
        length = 1;
        return -1;
    }
    length = 1;
    while (length < expected && at + length < text.size() &&
           isContinuation(static_cast<unsigned char>(text[at + length]))) {
        codePoint = codePoint << 6 | (static_cast<unsigned char>(text[at + length]) & 0x3F);
        ++length;
    }
    if (length < expected) return -1;
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return -1;
    return long(codePoint);
}

}  // namespace

void appendAnsiFromUtf8(AnsiString& ansi, std::string_view utf8) {
    const CodePageTables& codePage = tables();
    std::size_t start = ansi.size();
    ansi.resize(start + utf8.size());  // never longer than its UTF-8
    char* out = ansi.data() + start;
    std::size_t at = 0;
    while (at < utf8.size()) {
        unsigned char byte = static_cast<unsigned char>(utf8[at]);
        if (byte < 0x80) {
            *out++ = char(byte);
            ++at;
            continue;
        }
        std::size_t length;
        long codePoint = decodeSequence(utf8, at, length);
        unsigned char ansiByte = codePoint < 0 ? 0 : codePage.ansiOf(char32_t(codePoint));
        *out++ = ansiByte ? char(ansiByte) : replacement;
        at += length;
    }
    ansi.resize(std::size_t(out - ansi.data()));
}

AnsiString ansiFromUtf8(std::string_view utf8) {
    AnsiString ansi;
    appendAnsiFromUtf8(ansi, utf8);
    return ansi;
}

std::string utf8FromAnsi(std::string_view ansi) {
    const CodePageTables& codePage = tables();
    std::size_t length = 0;
    bool ascii = true;
    for (char byte : ansi) {
        length += codePage.utf8Of(static_cast<unsigned char>(byte)).length;
        ascii = ascii && static_cast<unsigned char>(byte) < 0x80;
    }
    if (ascii) return std::string(ansi);
    std::string utf8;
    utf8.resize(length);
    char* out = utf8.data();
    for (char byte : ansi) {
        const CodePageTables::Utf8& encoded = codePage.utf8Of(static_cast<unsigned char>(byte));
        std::memcpy(out, encoded.bytes, encoded.length);
        out += encoded.length;
    }
    return utf8;
}

char32_t unicodeOfAnsi(unsigned char byte) {
    return tables().unicodeOf(byte);
}

void appendUtf8(std::string& utf8, char32_t c) {
    if (c < 0x80) {
        utf8 += char(c);
    } else if (c < 0x800) {
        utf8 += char(0xC0 | c >> 6);
        utf8 += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        utf8 += char(0xE0 | c >> 12);
        utf8 += char(0x80 | (c >> 6 & 0x3F));
        utf8 += char(0x80 | (c & 0x3F));
    } else {
        utf8 += char(0xF0 | c >> 18);
        utf8 += char(0x80 | (c >> 12 & 0x3F));
        utf8 += char(0x80 | (c >> 6 & 0x3F));
        utf8 += char(0x80 | (c & 0x3F));
    }
}

int ansiOfUnicode(char32_t codePoint) {
    if (codePoint < 0x80) return int(codePoint);
    unsigned char byte = tables().ansiOf(codePoint);
    return byte ? byte : -1;
}

}  // namespace spravka::system
