/*
 * Fills a table of 65536 entries once, from code point to code page byte, and afterwards converts
 * by indexing it. Entries start as "?", and those with a byte in the code page are overwritten.
 */
#include "bench/Utf8ToAnsi.h"

#include "system/CodePage.h"

namespace spravka::bench {

Utf8ToAnsi::Utf8ToAnsi() : byteOf_(0x10000, '?') {
    for (char32_t codePoint = 0; codePoint < 0x10000; ++codePoint) {
        const int byte = system::ansiOfUnicode(codePoint);
        if (byte >= 0) byteOf_[codePoint] = static_cast<unsigned char>(byte);
    }
}

// SQLite hands back the text the generator wrote, which is valid UTF-8: sequences are decoded by their lead byte
// without re-checking the continuation bytes.
void Utf8ToAnsi::append(std::string& out, std::string_view utf8, std::size_t width) const {
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t size = utf8.size();
    std::size_t written = 0;
    // The width counts characters, not bytes: with width 2, three two-byte letters stop after 4
    // bytes.
    for (std::size_t i = 0; i < size && (width == 0 || written < width); ++written) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            out += char(lead);
            i += 1;
        } else if ((lead & 0xE0) == 0xC0 && i + 1 < size) {
            // For example, D0 90 gives (0x10 << 6) | 0x10 = 0x410.
            out += char(byteOf_[(char32_t(lead & 0x1F) << 6) | (bytes[i + 1] & 0x3F)]);
            i += 2;
        } else if ((lead & 0xF0) == 0xE0 && i + 2 < size) {
            out += char(
                byteOf_[(char32_t(lead & 0x0F) << 12) | (char32_t(bytes[i + 1] & 0x3F) << 6) | (bytes[i + 2] & 0x3F)]);
            i += 3;
        } else {
            // A four-byte sequence lies beyond the table and becomes a single "?"; a stray or
            // cut-off byte advances by one.
            out += '?';
            i += (lead & 0xF8) == 0xF0 ? 4 : 1;
        }
    }
}

std::string Utf8ToAnsi::operator()(std::string_view utf8, std::size_t width) const {
    std::string out;
    append(out, utf8, width);
    return out;
}

}  // namespace spravka::bench
