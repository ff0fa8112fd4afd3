/*
 * Makes LIKE on a SQLite connection run through likeMatches. SQLite passes the pattern as the
 * first argument and the text as the second, the reverse of how the SQL reads. The folded pattern
 * is stored with the running statement, so later rows can reuse it.
 */
#include "data/LikeSqlFunction.h"

#include <sqlite3.h>

#include <string>
#include <string_view>

#include "data/LikeMatch.h"

namespace spravka::data {

namespace {

std::string_view textArgument(sqlite3_value* value) {
    // The text is fetched before its length because this call may convert the value to UTF-8, and
    // the byte count must be that of the converted text.
    auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return bytes ? std::string_view(bytes, std::size_t(sqlite3_value_bytes(value))) : std::string_view();
}

void like(sqlite3_context* context, int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return;  // NULL LIKE anything is NULL

    char32_t escape = 0;
    if (argc == 3) {
        // The pattern is compared after folding, so the escape is folded too; otherwise a capital
        // letter given as escape would not be recognised.
        std::u32string folded = foldedCodePoints(textArgument(argv[2]));
        if (folded.size() != 1) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = folded[0];
    }
    // The pattern is the same for every row of a query: fold it once.
    auto* pattern = static_cast<std::u32string*>(sqlite3_get_auxdata(context, 0));
    if (!pattern) {
        pattern = new std::u32string(foldedCodePoints(textArgument(argv[0])));
        sqlite3_set_auxdata(context, 0, pattern, [](void* p) { delete static_cast<std::u32string*>(p); });
        // SQLite may discard the stored value at once and delete it, so the pointer is fetched
        // again before it is used.
        pattern = static_cast<std::u32string*>(sqlite3_get_auxdata(context, 0));
        if (!pattern) {
            sqlite3_result_error_nomem(context);
            return;
        }
    }
    sqlite3_result_int(context, likeMatches(*pattern, textArgument(argv[1]), escape) ? 1 : 0);
}

}  // namespace

void registerLikeFunction(sqlite3* db) {
    int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_function(db, "like", 2, flags, nullptr, like, nullptr, nullptr);
    sqlite3_create_function(db, "like", 3, flags, nullptr, like, nullptr, nullptr);
}

}  // namespace spravka::data
