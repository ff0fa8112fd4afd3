#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace spravka::data {

// A value of a profile file (the INI files that alias files are): "[section]" lines and "key=value" lines, each
// line trimmed of blanks, ";" starting a comment line. Section and key names are matched without regard to case;
// the first matching key counts. Values are taken whole: no inline comments, no continuation lines, no length
// limit, so that a value such as "D:\data;C" keeps its ";". A value enclosed in one pair of double (or single)
// quotes loses them.
std::optional<std::string> profileString(std::string_view content, std::string_view section, std::string_view key);

// The text without the blanks that profile files trim at either end of a line.
std::string_view trimmedOfBlanks(std::string_view text);

}  // namespace spravka::data
