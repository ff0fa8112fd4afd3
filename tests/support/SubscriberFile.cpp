/*
 * Builds SQLite files of subscribers for tests and reads or alters them with plain SQL. The
 * functions that run SQL open their own connection through Db and close it on return, so calls
 * share nothing but the file on disk. writeSubscriberFile makes a file from scratch, while
 * storePadded rewrites one in place and so needs the abon table to be there already. A failed
 * open, prepare or exec becomes a std::runtime_error that carries the engine's message.
 */
#include "support/SubscriberFile.h"

#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "tools/SubscriberSchema.h"

namespace spravka::test {

namespace {

struct Db {
    sqlite3* handle = nullptr;
    explicit Db(const std::filesystem::path& file) {
        if (sqlite3_open(file.c_str(), &handle) != SQLITE_OK) fail();
        // When another connection holds a lock on the file, statements wait up to 5 seconds for it
        // before they fail.
        sqlite3_busy_timeout(handle, 5000);
    }
    ~Db() { sqlite3_close(handle); }
    [[noreturn]] void fail() const { throw std::runtime_error(std::string("test sqlite: ") + sqlite3_errmsg(handle)); }
    void exec(const std::string& sql) const {
        if (sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) fail();
    }
};

}  // namespace

void writeSubscriberFile(const std::filesystem::path& directory, const std::vector<Subscriber>& subscribers) {
    std::filesystem::create_directories(directory);
    std::filesystem::path file = directory / "abon.adt";
    std::filesystem::remove(file);
    Db db(file);
    db.exec(tools::subscriberTableSql);
    // One transaction around the inserts spares a commit to disk per row.
    db.exec("BEGIN");
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db.handle, tools::subscriberInsertSql, -1, &insert, nullptr) != SQLITE_OK) db.fail();
    for (const Subscriber& s : subscribers) {
        // The order is that of the nine parameters of subscriberInsertSql; a changed column order
        // there has to be followed here.
        const std::string* values[] = {&s.ntel, &s.vlad, &s.adr, &s.sadr, &s.ul, &s.dom, &s.kor, &s.kv, &s.place};
        for (int i = 0; i < 9; ++i) {
            std::string value = *values[i];
            // Trailing blanks are cut, so "12  " is stored as "12" and a value of blanks alone as
            // "".
            while (!value.empty() && value.back() == ' ')
                value.pop_back();
            // Parameters count from 1. SQLITE_TRANSIENT makes SQLite take its own copy, which it
            // needs because value is gone before the statement is stepped.
            sqlite3_bind_text(insert, i + 1, value.c_str(), int(value.size()), SQLITE_TRANSIENT);
        }
        if (sqlite3_step(insert) != SQLITE_DONE) {
            sqlite3_finalize(insert);
            db.fail();
        }
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    db.exec("COMMIT");
    db.exec(tools::subscriberIndexSql);
}

void storePadded(const std::filesystem::path& file, const std::string& collation) {
    const std::pair<const char*, int> columns[] = {{"NTEL", 20}, {"VLAD", 80}, {"ADR", 120}, {"SADR", 50}, {"UL", 35},
                                                   {"DOM", 5},   {"KOR", 5},   {"KV", 5},    {"PLACE", 60}};
    std::string declared, names, padded;
    for (const auto& [name, width] : columns) {
        std::string column = name;
        declared += (declared.empty() ? "" : ", ") + column + " CHAR(" + std::to_string(width) + ")" +
                    (collation.empty() ? "" : " COLLATE " + collation);
        names += ", " + column;
        // Blanks are added by character count, as length() counts characters of text and not
        // bytes: "12" in DOM gets 5 - 2 = 3 blanks, and a Cyrillic letter counts as one.
        padded += ", " + column + " || substr('" + std::string(std::size_t(width), ' ') + "', 1, " +
                  std::to_string(width) + " - length(" + column + "))";
    }
    // Dropping abon drops its indexes too, so they are built again once the new table has taken
    // its name. Copying the rowid keeps the order of the records. If a step fails, closing the
    // connection rolls the whole transaction back.
    Db(file).exec("BEGIN; CREATE TABLE padded (" + declared + "); INSERT INTO padded (rowid" + names +
                  ") SELECT rowid" + padded + " FROM abon; DROP TABLE abon; ALTER TABLE padded RENAME TO abon; " +
                  tools::subscriberIndexSql + " COMMIT");
}

void runSql(const std::filesystem::path& file, const std::string& sql) {
    Db(file).exec(sql);
}

std::vector<std::string> querySql(const std::filesystem::path& file, const std::string& sql) {
    Db db(file);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db.handle, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) db.fail();
    std::vector<std::string> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        // The text belongs to the statement and lasts until the next step, so it is copied here;
        // NULL is returned as "".
        rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_finalize(statement);
    return rows;
}

// The street and number fields stay empty; the address and place are derived from the number, so
// that records can be told apart by them.
Subscriber subscriber(const std::string& ntel, const std::string& vlad, const std::string& sadr) {
    Subscriber s;
    s.ntel = ntel;
    s.vlad = vlad;
    s.sadr = sadr;
    s.adr = "адрес " + ntel;
    s.place = "место " + ntel;
    return s;
}

std::string fileChecksum(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The size comes before the hash. Results are comparable within one run of the program, since
    // std::hash promises no equal values across runs.
    return std::to_string(bytes.size()) + ":" + std::to_string(std::hash<std::string>()(bytes));
}

}  // namespace spravka::test
