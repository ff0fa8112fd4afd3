// The LIKE matcher of the pattern queries, alone and as the engine's LIKE function. Input: a byte choosing the
// escape character, then the pattern, a zero byte and the text, both UTF-8 as the engine hands them over.

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/LikeMatch.h"
#include "data/LikePrefixRange.h"
#include "data/LikeSqlFunction.h"

using namespace spravka::data;

namespace {

void check(bool holds, const char* invariant) {
    if (holds) return;
    fprintf(stderr, "invariant broken: %s\n", invariant);
    abort();
}

// LIKE by its definition, over whole strings: '%' any run, '_' any one character, the escape makes the character
// after it literal (a pattern that ends in a lone escape matches nothing).
bool likeByDefinition(std::u32string_view pattern, std::u32string_view text, char32_t escape) {
    // reachable[j]: the pattern read so far can match the first j characters of the text.
    std::vector<bool> reachable(text.size() + 1, false);
    reachable[0] = true;
    for (std::size_t p = 0; p < pattern.size(); ++p) {
        char32_t c = pattern[p];
        std::vector<bool> next(text.size() + 1, false);
        if (c == U'%') {
            bool any = false;
            for (std::size_t j = 0; j <= text.size(); ++j)
                next[j] = any = any || reachable[j];
        } else {
            bool literal = escape != 0 && c == escape;
            if (literal) {
                if (++p == pattern.size()) return false;
                c = pattern[p];
            }
            for (std::size_t j = 0; j < text.size(); ++j)
                next[j + 1] = reachable[j] && ((!literal && c == U'_') || c == text[j]);
        }
        reachable = std::move(next);
    }
    return reachable[text.size()];
}

bool isAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80 || c == 0) return false;
    return true;
}

sqlite3* connection(bool ours) {
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    if (ours) registerLikeFunction(db);
    return db;
}

// like(pattern, text[, escape]) through the engine, over two rows so that the pattern kept between rows is used.
std::vector<int> sqlLike(sqlite3* db, std::string_view pattern, std::string_view text, char32_t escape) {
    std::string sql = "SELECT like(?1, t" + std::string(escape ? ", ?3" : "") +
                      ") FROM (SELECT ?2 AS t UNION ALL "
                      "SELECT ?2)";
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK, "the LIKE statement prepares");
    sqlite3_bind_text(statement, 1, pattern.data(), int(pattern.size()), SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, text.data(), int(text.size()), SQLITE_STATIC);
    char escapeUtf8[4] = {};
    int escapeLength = 0;
    if (escape < 0x80) {
        escapeUtf8[0] = char(escape), escapeLength = 1;
    } else {
        escapeUtf8[0] = char(0xC0 | escape >> 6), escapeUtf8[1] = char(0x80 | (escape & 0x3F)), escapeLength = 2;
    }
    if (escape) sqlite3_bind_text(statement, 3, escapeUtf8, escapeLength, SQLITE_STATIC);
    std::vector<int> results;
    while (sqlite3_step(statement) == SQLITE_ROW)
        results.push_back(sqlite3_column_int(statement, 0));
    sqlite3_finalize(statement);
    return results;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 2000) return 0;
    static const char32_t escapes[] = {0, 0, U'!', U'\\', U'ж'};
    char32_t escape = escapes[data[0] % 5];
    std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    std::size_t zero = input.find('\0');
    if (zero == std::string_view::npos) return 0;
    std::string_view pattern = input.substr(0, zero), text = input.substr(zero + 1);
    // Trailing blanks are no part of a stored value.
    std::string_view value = text.substr(0, text.find_last_not_of(' ') + 1);

    std::u32string foldedPattern = foldedCodePoints(pattern);
    bool matches = likeMatches(foldedPattern, text, escape);
    check(matches == likeByDefinition(foldedPattern, foldedCodePoints(value), escape), "LIKE as defined");
    check(likeMatches(foldedCodePoints(value), text) || text.find_first_of("%_") != std::string_view::npos,
          "a text without pattern characters matches itself");
    for (char32_t c : foldedPattern)
        check(foldCase(c) == c, "folding is done once for all");

    // A seek on the range of the pattern's literal start finds every text the pattern matches.
    if (matches && escape == 0) {
        if (std::optional<LikePrefixRange> range = likePrefixRange(pattern))
            check(text >= range->low && (!range->high || text < *range->high), "the prefix range holds every match");
    }

    static sqlite3* ours = connection(true);
    check(sqlLike(ours, pattern, text, escape) == std::vector<int>{matches, matches}, "the engine's LIKE is ours");
    // The engine's own LIKE folds ASCII alone; on ASCII text both must agree.
    static sqlite3* engines = connection(false);
    if (isAscii(pattern) && isAscii(text) && text.find('\0') == std::string_view::npos && escape < 0x80)
        check(sqlLike(engines, pattern, value, escape) == std::vector<int>{matches, matches},
              "on ASCII text the engine's own LIKE agrees");
    return 0;
}
