#include "data/TableOrder.h"

#include "data/SqlIdentifier.h"
#include "system/CodePage.h"

namespace spravka::data {

namespace {

std::string collated(const KeyColumn& key) {
    return key.collation.empty() ? "" : " COLLATE " + sqlIdentifier(key.collation);
}

std::string orderBy(const std::vector<KeyColumn>& keys, bool backwards) {
    std::string sql = " ORDER BY ";
    for (const KeyColumn& key : keys)
        sql += sqlIdentifier(key.name) + collated(key) + (key.descending != backwards ? " DESC, " : ", ");
    return sql + (backwards ? "rowid DESC" : "rowid");
}

// Rows after (or before) the key in parameters 1..n and the rowid in n+1. A row value seeks on the whole
// (key, rowid) at once; the collations stand on the parameters so that the planner keeps the index.
std::string keysetCondition(const std::vector<KeyColumn>& keys, bool backwards) {
    bool sameDirection = true;
    for (const KeyColumn& key : keys)
        sameDirection = sameDirection && !key.descending;
    int rowidParameter = int(keys.size()) + 1;
    if (sameDirection) {
        std::string left = "(", right = "(";
        for (std::size_t i = 0; i < keys.size(); ++i) {
            left += sqlIdentifier(keys[i].name) + ", ";
            right += "?" + std::to_string(i + 1) + collated(keys[i]) + ", ";
        }
        left += "rowid)";
        right += "?" + std::to_string(rowidParameter) + " COLLATE BINARY)";
        return " WHERE " + left + (backwards ? " < " : " > ") + right;
    }
    // Mixed directions: spelled out column by column.
    std::string sql = " WHERE ";
    for (std::size_t i = 0; i <= keys.size(); ++i) {
        sql += i ? " OR (" : "(";
        for (std::size_t j = 0; j < i; ++j)
            sql += sqlIdentifier(keys[j].name) + " = ?" + std::to_string(j + 1) + collated(keys[j]) + " AND ";
        if (i < keys.size()) {
            bool greater = keys[i].descending == backwards;
            sql +=
                sqlIdentifier(keys[i].name) + (greater ? " > ?" : " < ?") + std::to_string(i + 1) + collated(keys[i]);
        } else {
            sql += std::string("rowid") + (backwards ? " < ?" : " > ?") + std::to_string(rowidParameter);
        }
        sql += ")";
    }
    return sql;
}

}  // namespace

TableOrder::TableOrder(sqlite3* db, const std::string& component, const std::string& schema, const std::string& table,
                       const std::string& tag, std::vector<KeyColumn> keys, std::vector<ReadColumn> columns)
    : keys_(std::move(keys)), columns_(std::move(columns)) {
    std::string select = "SELECT rowid";
    for (const KeyColumn& key : keys_)
        select += ", " + sqlIdentifier(key.name);
    for (const ReadColumn& column : columns_)
        select += ", " + sqlIdentifier(column.name);
    std::string from = " FROM " + sqlIdentifier(schema) + "." + sqlIdentifier(table);
    std::string indexed = from + " INDEXED BY " + sqlIdentifier(tag);
    std::string limit = " LIMIT ?" + std::to_string(keys_.size() + 2);
    const KeyColumn& firstKey = keys_.front();
    std::string firstKeyParameter = "?1" + collated(firstKey);

    first_ = SqliteStatement(db, component, select + indexed + orderBy(keys_, false) + " LIMIT ?1");
    last_ = SqliteStatement(db, component, select + indexed + orderBy(keys_, true) + " LIMIT ?1");
    after_ = SqliteStatement(db, component,
                             select + indexed + keysetCondition(keys_, false) + orderBy(keys_, false) + limit);
    before_ =
        SqliteStatement(db, component, select + indexed + keysetCondition(keys_, true) + orderBy(keys_, true) + limit);
    nearest_ = SqliteStatement(db, component,
                               select + indexed + " WHERE " + sqlIdentifier(firstKey.name) +
                                   (firstKey.descending ? " <= " : " >= ") + firstKeyParameter + orderBy(keys_, false) +
                                   " LIMIT 1");
    exact_ = SqliteStatement(db, component,
                             select + indexed + " WHERE " + sqlIdentifier(firstKey.name) + " = " + firstKeyParameter +
                                 orderBy(keys_, false) + " LIMIT 1");
    byRowid_ = SqliteStatement(db, component, select + from + " WHERE rowid = ?1");
}

std::vector<Record> TableOrder::read(SqliteStatement& statement, int count) {
    StatementReset resetAfter(statement);
    std::vector<Record> records;
    records.reserve(std::size_t(count));
    while (int(records.size()) < count && statement.step()) {
        Record record;
        record.id = statement.integer(0);
        record.key.reserve(keys_.size());
        for (std::size_t i = 0; i < keys_.size(); ++i)
            record.key.push_back(statement.value(int(i) + 1));
        record.values.reserve(columns_.size());
        int column = int(keys_.size()) + 1;
        for (const ReadColumn& read : columns_) {
            AnsiString value = system::ansiFromUtf8(statement.text(column++));
            if (read.size > 0 && int(value.size()) > read.size) value.resize(std::size_t(read.size));
            record.values.push_back(std::move(value));
        }
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<Record> TableOrder::first(int count) {
    if (count <= 0) return {};
    first_.bindInt(1, count);
    return read(first_, count);
}

std::vector<Record> TableOrder::last(int count) {
    if (count <= 0) return {};
    last_.bindInt(1, count);
    return read(last_, count);
}

std::vector<Record> TableOrder::keyset(SqliteStatement& statement, const Record& from, int count) {
    if (count <= 0) return {};
    for (std::size_t i = 0; i < keys_.size(); ++i)
        statement.bind(int(i) + 1, from.key.at(i));
    statement.bindInt(int(keys_.size()) + 1, from.id);
    statement.bindInt(int(keys_.size()) + 2, count);
    return read(statement, count);
}

std::vector<Record> TableOrder::after(const Record& from, int count) {
    return keyset(after_, from, count);
}

std::vector<Record> TableOrder::before(const Record& from, int count) {
    return keyset(before_, from, count);
}

std::optional<Record> TableOrder::nearest(const std::string& utf8Value) {
    nearest_.bindText(1, utf8Value);
    std::vector<Record> found = read(nearest_, 1);
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

std::optional<Record> TableOrder::exact(const std::string& utf8Value) {
    exact_.bindText(1, utf8Value);
    std::vector<Record> found = read(exact_, 1);
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

std::optional<Record> TableOrder::byRowid(std::int64_t rowid) {
    byRowid_.bindInt(1, rowid);
    std::vector<Record> found = read(byRowid_, 1);
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

}  // namespace spravka::data
