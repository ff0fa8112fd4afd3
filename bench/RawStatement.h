#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace spravka::bench {

// A statement prepared once and reused: bound, stepped and reset by the caller, as the program's own are.
class RawStatement {
public:
    RawStatement(sqlite3* db, const std::string& sql);
    ~RawStatement();
    RawStatement(const RawStatement&) = delete;
    RawStatement& operator=(const RawStatement&) = delete;

    void bindText(int index, std::string_view utf8);
    void bindInt(int index, std::int64_t value);
    // True while a row is there; an error throws.
    bool step();
    // Ends the run, which releases the statement's read lock outside a transaction.
    void reset();

    int columnCount() const;
    std::string_view text(int column) const;
    std::int64_t integer(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace spravka::bench
