#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace spravka::bench {

// The raw readers' own way from SQLite's UTF-8 to Windows-1251: one table lookup a character, written straight into
// the caller's buffer. A character the code page lacks becomes "?", as in the program.
class Utf8ToAnsi {
public:
    Utf8ToAnsi();

    // Appends at most `width` characters (0: no limit) of the text.
    void append(std::string& out, std::string_view utf8, std::size_t width = 0) const;
    std::string operator()(std::string_view utf8, std::size_t width = 0) const;

private:
    std::vector<unsigned char> byteOf_;  // by code point of the Basic Multilingual Plane
};

}  // namespace spravka::bench
