// The Windows-1251 code page at the program's edges. The input is taken both as code-page text and as UTF-8.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "system/CodePage.h"

using namespace spravka;

namespace {

void check(bool holds, const char* invariant) {
    if (holds) return;
    fprintf(stderr, "invariant broken: %s\n", invariant);
    abort();
}

constexpr unsigned char noCharacter = 0x98;  // the one byte the code page leaves unused

struct Decoded {
    long codePoint;  // -1 for a malformed sequence
    std::size_t length;
};

// UTF-8 decoded by the rule the program states: a lead byte takes the continuation bytes it claims as far as they
// are there, and the whole becomes one character, or one "?" when it is no character; any other byte is one "?".
Decoded decodeAt(std::string_view text, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, 1};
    std::size_t claimed = lead >= 0xF0 && lead <= 0xF7 ? 4 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xC0 ? 2 : 0;
    if (lead > 0xF7 || claimed == 0) return {-1, 1};
    std::size_t length = 1;
    long codePoint = lead & (0x7F >> claimed);
    while (length < claimed && at + length < text.size() && (byte(at + length) & 0xC0) == 0x80)
        codePoint = codePoint << 6 | (byte(at + length++) & 0x3F);
    long smallest = claimed == 2 ? 0x80 : claimed == 3 ? 0x800 : 0x10000;
    bool valid = length == claimed && codePoint >= smallest && codePoint <= 0x10FFFF &&
                 !(codePoint >= 0xD800 && codePoint <= 0xDFFF);
    return {valid ? codePoint : -1, length};
}

// The code page's byte for a code point, found by searching the 256 bytes; '?' when there is none.
char ansiByReference(long codePoint) {
    if (codePoint < 0) return '?';
    for (int byte = 0; byte < 256; ++byte)
        if (byte != noCharacter && long(system::unicodeOfAnsi(static_cast<unsigned char>(byte))) == codePoint)
            return char(byte);
    return '?';
}

bool isValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        Decoded decoded = decodeAt(text, at);
        if (decoded.codePoint < 0) return false;
        at += decoded.length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);

    // As code-page text: it goes out as UTF-8 and comes back unchanged, but for the byte that is no character.
    std::string utf8 = system::utf8FromAnsi(input);
    check(isValidUtf8(utf8), "what goes to the engine is valid UTF-8");
    AnsiString back = system::ansiFromUtf8(utf8);
    check(back.size() == input.size(), "every byte is one character");
    for (std::size_t i = 0; i < input.size(); ++i) {
        unsigned char byte = static_cast<unsigned char>(input[i]);
        check(back[i] == (byte == noCharacter ? '?' : input[i]), "a code-page text comes back as it went");
    }

    // As UTF-8: each sequence becomes the code page's byte for it, or one "?".
    AnsiString ansi = system::ansiFromUtf8(input);
    AnsiString expected;
    bool representable = true;
    for (std::size_t at = 0; at < input.size();) {
        Decoded decoded = decodeAt(input, at);
        char byte = ansiByReference(decoded.codePoint);
        representable = representable && (byte != '?' || decoded.codePoint == '?');
        expected += byte;
        at += decoded.length;
    }
    check(ansi == expected, "UTF-8 converts sequence by sequence");
    check(ansi.size() <= input.size(), "code-page text is never longer than its UTF-8");
    if (representable) check(system::utf8FromAnsi(ansi) == input, "text the code page holds goes back unchanged");

    for (std::size_t i = 0; i < input.size(); ++i) {
        unsigned char byte = static_cast<unsigned char>(input[i]);
        char32_t codePoint = system::unicodeOfAnsi(byte);
        if (byte != noCharacter) check(system::ansiOfUnicode(codePoint) == byte, "each byte's character maps back");
    }
    return 0;
}
