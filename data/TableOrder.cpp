#include "data/TableOrder.h"

#include <limits>
#include <string_view>

#include "data/Field.h"
#include "data/RecordRows.h"
#include "data/SqlIdentifier.h"

namespace spravka::data {

namespace {

std::string collated(const KeyColumn& key) {
    return key.collation.empty() ? "" : " COLLATE " + sqlIdentifier(key.collation);
}

std::string orderBy(const std::vector<KeyColumn>& keys, const std::string& rowid, bool backwards) {
    std::string sql = " ORDER BY ";
    for (const KeyColumn& key : keys)
        sql += sqlIdentifier(key.name) + collated(key) + (key.descending != backwards ? " DESC, " : ", ");
    return sql + rowid + (backwards ? " DESC" : "");
}

std::string parameter(int number, const KeyColumn& key) {
    return std::string("?").append(std::to_string(number)).append(collated(key));
}

// Rows after (or before) the record whose key is in parameters 1..n and its rowid in n+1, for one ascending key
// column that holds a value: a row value seeks on the whole (key, rowid) at once. The collations stand on the
// parameters so that the planner keeps the index.
std::string rowValueCondition(const KeyColumn& key, const std::string& rowid, bool backwards) {
    return " WHERE (" + sqlIdentifier(key.name) + ", " + rowid + ")" + (backwards ? " < (" : " > (") +
           parameter(1, key) + ", ?2 COLLATE BINARY)";
}

// The same for any key, spelled out column by column. A key without a value (NULL) comes first in an ascending
// column and last in a descending one.
std::string spelledOutCondition(const std::vector<KeyColumn>& keys, const std::string& rowid, bool backwards) {
    std::string sql = " WHERE ";
    for (std::size_t i = 0; i <= keys.size(); ++i) {
        sql += i ? " OR (" : "(";
        for (std::size_t j = 0; j < i; ++j)
            sql += sqlIdentifier(keys[j].name) + " IS " + parameter(int(j) + 1, keys[j]) + " AND ";
        if (i < keys.size()) {
            std::string k = sqlIdentifier(keys[i].name), p = parameter(int(i) + 1, keys[i]);
            bool greater = keys[i].descending == backwards;
            sql += greater ? "((" + p + ") IS NULL AND " + k + " IS NOT NULL OR " + k + " > " + p + ")"
                           : "(" + k + " IS NULL AND (" + p + ") IS NOT NULL OR " + k + " < " + p + ")";
        } else {
            sql += rowid + (backwards ? " < ?" : " > ?") + std::to_string(keys.size() + 1);
        }
        sql += ")";
    }
    return sql;
}

bool hasNullKey(const Record& record) {
    for (const SqlValue& value : record.key)
        if (value.type == SqlValue::Type::Null) return true;
    return false;
}

}  // namespace

TableOrder::TableOrder(sqlite3* db, const std::string& component, const std::string& schema, const std::string& table,
                       const std::string& rowid, const std::string& tag, std::vector<KeyColumn> keys,
                       std::vector<ReadColumn> columns)
    : keys_(std::move(keys)), columns_(std::move(columns)) {
    std::string select = "SELECT " + rowid;
    for (const KeyColumn& key : keys_)
        select += ", " + sqlIdentifier(key.name);
    for (const ReadColumn& column : columns_)
        select += ", " + sqlIdentifier(column.name);
    std::string from = " FROM " + sqlIdentifier(schema) + "." + sqlIdentifier(table);
    std::string indexed = from + " INDEXED BY " + sqlIdentifier(tag);
    std::string limit = " LIMIT ?" + std::to_string(keys_.size() + 2);
    const KeyColumn& firstKey = keys_.front();
    std::string firstKeyName = sqlIdentifier(firstKey.name);
    auto prepare = [&](const std::string& sql) { return SqliteStatement(db, component, select + indexed + sql); };
    std::string forwards = orderBy(keys_, rowid, false), backwards = orderBy(keys_, rowid, true);

    rowValues_ = keys_.size() == 1 && !firstKey.descending;
    first_ = prepare(forwards + " LIMIT ?1");
    last_ = prepare(backwards + " LIMIT ?1");
    after_ = prepare(spelledOutCondition(keys_, rowid, false) + forwards + limit);
    before_ = prepare(spelledOutCondition(keys_, rowid, true) + backwards + limit);
    if (rowValues_) {
        valuedAfter_ = prepare(rowValueCondition(firstKey, rowid, false) + forwards + " LIMIT ?3");
        valuedBefore_ = prepare(rowValueCondition(firstKey, rowid, true) + backwards + " LIMIT ?3");
        std::string unvalued = " WHERE " + firstKeyName + " IS NULL AND " + rowid;
        unvaluedFirst_ = prepare(unvalued + " > ?1 ORDER BY " + rowid + " LIMIT ?2");
        unvaluedLast_ = prepare(unvalued + " < ?1 ORDER BY " + rowid + " DESC LIMIT ?2");
        valuedFirst_ = prepare(" WHERE " + firstKeyName + " IS NOT NULL" + forwards + " LIMIT ?1");
    }
    nearest_ = prepare(" WHERE " + firstKeyName + (firstKey.descending ? " <= " : " >= ") + parameter(1, firstKey) +
                       forwards + " LIMIT 1");
    // The keys that are the value followed by blanks lie from the value up to the value followed by " !", which
    // sorts after every run of blanks in any of the engine's collations: the tag seeks that range in its own
    // collation, and rtrim() keeps the keys that are the value exactly.
    exact_ = prepare(" WHERE " + firstKeyName + " >= " + parameter(1, firstKey) + " AND " + firstKeyName +
                     " < (?1 || ' !')" + collated(firstKey) + " AND rtrim(" + firstKeyName +
                     ") = " + parameter(1, firstKey) + forwards + " LIMIT 1");
    exactUnvalued_ = prepare(" WHERE " + firstKeyName + " IS NULL" + forwards + " LIMIT 1");
    byRowid_ = SqliteStatement(db, component, select + from + " WHERE " + rowid + " = ?1");
}

std::vector<Record> TableOrder::read(SqliteStatement& statement, int count) {
    return readRecords(statement, count, [&](Record& record) {
        record.key.reserve(keys_.size());
        for (std::size_t i = 0; i < keys_.size(); ++i)
            record.key.push_back(statement.value(int(i) + 1));
        record.values.reserve(columns_.size());
        int column = int(keys_.size()) + 1;
        for (const ReadColumn& read : columns_)
            record.values.push_back(statement.ansiText(column++, read.size));
    });
}

std::vector<Record> TableOrder::first(int count) {
    if (count <= 0) return {};
    first_.bindInt(1, count);
    return read(first_, count);
}

std::vector<Record> TableOrder::last(int count) {
    // SQLite takes a negative LIMIT as no limit, so such counts stop here. The very last record
    // comes first in the result.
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
    if (!rowValues_) return keyset(after_, from, count);
    if (!hasNullKey(from)) return keyset(valuedAfter_, from, count);
    // The rows without a key come first, in rowid order; the rows with one follow them.
    std::vector<Record> records = rowids(unvaluedFirst_, from.id, count);
    if (int(records.size()) < count) {
        // With NULL keys at rowids 3 and 8, five records after rowid 3 are rowid 8 and then the
        // first four rows that have a key.
        valuedFirst_.bindInt(1, count - int(records.size()));
        std::vector<Record> valued = read(valuedFirst_, count - int(records.size()));
        records.insert(records.end(), std::make_move_iterator(valued.begin()), std::make_move_iterator(valued.end()));
    }
    return records;
}

std::vector<Record> TableOrder::before(const Record& from, int count) {
    if (!rowValues_) return keyset(before_, from, count);
    // Nothing precedes the rows without a key, so a move back from one stays among them.
    if (hasNullKey(from)) return rowids(unvaluedLast_, from.id, count);
    std::vector<Record> records = keyset(valuedBefore_, from, count);
    if (int(records.size()) < count) {
        std::vector<Record> unvalued =
            rowids(unvaluedLast_, std::numeric_limits<std::int64_t>::max(), count - int(records.size()));
        records.insert(records.end(), std::make_move_iterator(unvalued.begin()),
                       std::make_move_iterator(unvalued.end()));
    }
    return records;
}

// The bound itself is excluded, and the statement passed decides the direction.
std::vector<Record> TableOrder::rowids(SqliteStatement& statement, std::int64_t beyondRowid, int count) {
    if (count <= 0) return {};
    statement.bindInt(1, beyondRowid);
    statement.bindInt(2, count);
    return read(statement, count);
}

std::optional<Record> TableOrder::nearest(const std::string& utf8Value) {
    std::string_view value = withoutTrailingBlanks(utf8Value);
    // Every key qualifies for the empty value, the rows without a key too.
    if (value.empty()) {
        std::vector<Record> found = first(1);
        if (found.empty()) return std::nullopt;
        return std::move(found.front());
    }
    nearest_.bindText(1, value);
    std::vector<Record> found = read(nearest_, 1);
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

std::optional<Record> TableOrder::exact(const std::string& utf8Value) {
    std::string_view value = withoutTrailingBlanks(utf8Value);
    // A key never written is the field's empty value, and comes first in an ascending order.
    if (value.empty() && !keys_.front().descending) {
        std::vector<Record> unvalued = read(exactUnvalued_, 1);
        if (!unvalued.empty()) return std::move(unvalued.front());
    }
    exact_.bindText(1, value);
    std::vector<Record> found = read(exact_, 1);
    if (found.empty() && value.empty()) found = read(exactUnvalued_, 1);
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

std::optional<Record> TableOrder::byRowid(std::int64_t rowid) {
    // The key returned is the one for this order, which lets a record found under another index
    // continue here.
    byRowid_.bindInt(1, rowid);
    std::vector<Record> found = read(byRowid_, 1);
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

}  // namespace spravka::data
