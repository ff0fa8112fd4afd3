/*
 * Looks up one key in the text of an INI file by a single pass over its lines, tracking whether
 * the current section is the wanted one. The trimming helper returns views into the caller's text;
 * only the value found is copied.
 */
#include "data/ProfileFile.h"

#include "data/Field.h"

namespace spravka::data {

std::string_view trimmedOfBlanks(std::string_view text) {
    const char* blanks = " \t\r\v\f";
    std::size_t start = text.find_first_not_of(blanks);
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(blanks) - start + 1);
}

namespace {
std::string_view unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}
}  // namespace

std::optional<std::string> profileString(std::string_view content, std::string_view section, std::string_view key) {
    bool inSection = false;
    while (!content.empty()) {
        // A NUL ends a line as a newline does; the explicit length 2 keeps it in the search set.
        std::size_t end = content.find_first_of(std::string_view("\n\0", 2));
        std::string_view line = trimmedOfBlanks(content.substr(0, end));
        content = end == std::string_view::npos ? std::string_view() : content.substr(end + 1);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            std::size_t close = line.find(']');
            // A header without "]" closes the current section, so the keys below it are passed
            // over.
            inSection =
                close != std::string_view::npos && sameName(trimmedOfBlanks(line.substr(1, close - 1)), section);
            continue;
        }
        // The first "=" splits the line: "a=b=c" is key "a" with value "b=c".
        std::size_t sign = line.find('=');
        if (inSection && sign != std::string_view::npos && sameName(trimmedOfBlanks(line.substr(0, sign)), key))
            return std::string(unquoted(trimmedOfBlanks(line.substr(sign + 1))));
    }
    return std::nullopt;
}

}  // namespace spravka::data
