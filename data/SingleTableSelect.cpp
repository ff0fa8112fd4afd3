/*
 * Recognises a `SELECT *` from one table, with or without a WHERE condition, and takes it apart.
 * The text is first split into tokens, so that comments and quoted text cannot mislead the checks,
 * which then match tokens by position. The table and the condition are copied out of the original
 * text as written, while the bare names are unquoted. A text of another shape gives no result.
 */
#include "data/SingleTableSelect.h"

#include <vector>

#include "data/Field.h"

namespace spravka::data {

namespace {

enum class TokenKind { Word, QuotedName, Literal, Parameter, Symbol };

struct Token {
    TokenKind kind;
    std::string_view text;
    std::size_t end;  // where the token ends in the SQL text
};

// Bytes from 0x80 up count as letters, which keeps a name in UTF-8 whole. The cast is needed
// because plain `char` may be signed, and such bytes would then compare as negative.
bool isWordCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// The tokens of an SQL text, comments and blanks left out; none when a quote or a comment is not closed.
std::optional<std::vector<Token>> tokens(std::string_view sql) {
    std::vector<Token> out;
    std::size_t i = 0;
    auto closedBy = [&](char close) {
        // A doubled closing quote stands for the character itself.
        for (std::size_t j = i + 1; j < sql.size(); ++j) {
            if (sql[j] != close) continue;
            // Brackets have no doubled form, so the first `]` closes the name. For the other
            // quotes `'it''s'` is one literal: the pair in the middle is skipped.
            if (close != ']' && j + 1 < sql.size() && sql[j + 1] == close) {
                ++j;
                continue;
            }
            return j + 1;
        }
        return std::string_view::npos;
    };
    while (i < sql.size()) {
        char c = sql[i];
        std::size_t start = i;
        if (isSpace(c)) {
            ++i;
            continue;
        }
        if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            // The end of the text closes this comment as well as a line feed does, so it never
            // makes the text unreadable.
            while (i < sql.size() && sql[i] != '\n')
                ++i;
            continue;
        }
        if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
            std::size_t close = sql.find("*/", i + 2);
            if (close == std::string_view::npos) return std::nullopt;
            i = close + 2;
            continue;
        }
        TokenKind kind;
        if (c == '\'' || c == '"' || c == '`' || c == '[') {
            i = closedBy(c == '[' ? ']' : c);
            if (i == std::string_view::npos) return std::nullopt;
            kind = c == '\'' ? TokenKind::Literal : TokenKind::QuotedName;
        } else if ((c == ':' || c == '@' || c == '$' || c == '?') && i + 1 < sql.size() &&
                   isWordCharacter(sql[i + 1])) {
            ++i;
            while (i < sql.size() && isWordCharacter(sql[i]))
                ++i;
            kind = TokenKind::Parameter;
        } else if (isWordCharacter(c)) {
            while (i < sql.size() && isWordCharacter(sql[i]))
                ++i;
            kind = TokenKind::Word;
        } else {
            // Each remaining character is a token of its own: `>=` gives two symbols, and a `?`
            // with no word character after it gives one.
            ++i;
            kind = TokenKind::Symbol;
        }
        out.push_back({kind, sql.substr(start, i - start), i});
    }
    return out;
}

bool isWord(const Token& token, std::string_view word) {
    return token.kind == TokenKind::Word && sameName(token.text, word);
}

bool isSymbol(const Token& token, char symbol) {
    return token.kind == TokenKind::Symbol && token.text.size() == 1 && token.text[0] == symbol;
}

bool isName(const Token& token) {
    return token.kind == TokenKind::Word || token.kind == TokenKind::QuotedName;
}

std::string unquoted(const Token& token) {
    if (token.kind != TokenKind::QuotedName) return std::string(token.text);
    char close = token.text.front() == '[' ? ']' : token.text.front();
    std::string name;
    std::string_view inner = token.text.substr(1, token.text.size() - 2);
    for (std::size_t i = 0; i < inner.size(); ++i) {
        name += inner[i];
        // The first quote of a doubled pair has just been added, so its twin is passed over:
        // `"a""b"` becomes `a"b`.
        if (inner[i] == close && close != ']') ++i;
    }
    return name;
}

bool balanced(const std::vector<Token>& condition) {
    int depth = 0;
    for (const Token& token : condition) {
        if (isSymbol(token, '(')) ++depth;
        // A depth below zero is refused at once. `a) OR (b` has as many opening as closing
        // parentheses, but would break out of the pair that `RowidCursor::forQuery` puts around
        // the condition.
        if (isSymbol(token, ')') && --depth < 0) return false;
    }
    return depth == 0;
}

}  // namespace

std::optional<SingleTableSelect> singleTableSelect(std::string_view sql) {
    std::optional<std::vector<Token>> all = tokens(sql);
    if (!all) return std::nullopt;
    std::vector<Token>& t = *all;
    // One statement: a closing semicolon may follow it, nothing else.
    while (!t.empty() && isSymbol(t.back(), ';'))
        t.pop_back();
    for (const Token& token : t)
        if (isSymbol(token, ';')) return std::nullopt;

    if (t.size() < 4 || !isWord(t[0], "SELECT") || !isSymbol(t[1], '*') || !isWord(t[2], "FROM") || !isName(t[3]))
        return std::nullopt;
    std::size_t next = 4;
    // A token stores only its end, so the start is the end less the length: in `SELECT * FROM
    // Abon` the name ends at 18 and starts at 18 - 4 = 14.
    std::size_t tableStart = t[3].end - t[3].text.size();
    std::size_t tableEnd = t[3].end;
    std::string tableName = unquoted(t[3]);
    if (next + 1 < t.size() && isSymbol(t[next], '.') && isName(t[next + 1])) {
        // For `main.Abon` the name becomes `Abon`, while the table text keeps both parts for use
        // in SQL.
        tableName = unquoted(t[next + 1]);
        tableEnd = t[next + 1].end;
        next += 2;
    }
    SingleTableSelect select;
    select.table = std::string(sql.substr(tableStart, tableEnd - tableStart));
    select.tableName = tableName;
    if (next == t.size()) return select;
    // An alias, a comma, a join or an ORDER BY straight after the table ends here, as does a WHERE
    // with nothing behind it.
    if (!isWord(t[next], "WHERE") || next + 1 == t.size()) return std::nullopt;

    std::vector<Token> condition(t.begin() + std::ptrdiff_t(next) + 1, t.end());
    if (!balanced(condition)) return std::nullopt;
    std::size_t conditionStart = condition.front().end - condition.front().text.size();
    // Clauses after the condition, such as ORDER BY, are not told apart and stay in this text.
    select.condition = std::string(sql.substr(conditionStart, condition.back().end - conditionStart));
    // Exactly three tokens, so an ESCAPE or a further AND leaves the LIKE fields empty, and the
    // cursor then scans without trying an index. The colon is required because the cursor looks
    // parameters up by a colon and their name.
    if (condition.size() == 3 && isName(condition[0]) && isWord(condition[1], "LIKE") &&
        condition[2].kind == TokenKind::Parameter && condition[2].text.front() == ':') {
        select.likeColumn = unquoted(condition[0]);
        select.likeParameter = std::string(condition[2].text.substr(1));
    }
    return select;
}

}  // namespace spravka::data
