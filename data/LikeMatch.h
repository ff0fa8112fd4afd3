#pragma once

#include <string>
#include <string_view>

namespace spravka::data {

// The engine's LIKE: "%" matches any run of characters and "_" any one character; letters compare without regard
// to case, Cyrillic (Ё and ё included) as well as Latin, since users type names in either case.
char32_t foldCase(char32_t codePoint);
// The one other character that folds to a folded character, or the character itself when none does: a folded
// character matches exactly these two.
char32_t otherCase(char32_t folded);
// The code points of UTF-8 text, case-folded; an invalid sequence becomes U+FFFD.
std::u32string foldedCodePoints(std::string_view utf8);
// `pattern` as foldedCodePoints gives it; `escape` 0 for none. Trailing blanks of the text are no part of it, as in a
// fixed-width field.
bool likeMatches(std::u32string_view pattern, std::string_view utf8Text, char32_t escape = 0);

}  // namespace spravka::data
