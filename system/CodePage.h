#pragma once

#include <string>
#include <string_view>

#include "system/AnsiString.h"

namespace spravka::system {

// The Windows-1251 code page at the program's two edges (Qt's text and SQLite's UTF-8).
// A character that the code page cannot hold, and every invalid UTF-8 sequence, becomes "?".
AnsiString ansiFromUtf8(std::string_view utf8);
// The same, appended to text already held, for readers that gather many values in one buffer.
void appendAnsiFromUtf8(AnsiString& ansi, std::string_view utf8);
std::string utf8FromAnsi(std::string_view ansi);

// The Unicode code point of one code-page byte (a byte with no character maps to U+FFFD),
// and the byte of a code point, or -1 when the code page has none.
char32_t unicodeOfAnsi(unsigned char byte);
int ansiOfUnicode(char32_t codePoint);

// A code point's UTF-8 bytes, appended.
void appendUtf8(std::string& utf8, char32_t codePoint);

}  // namespace spravka::system
