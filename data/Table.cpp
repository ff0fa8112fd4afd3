/*
 * Opens a database table in the order of one index and serves its rows to the DataSet base, which
 * shows them through a window. Opening attaches the table file, reads its columns and indexes,
 * binds the declared fields to columns and prepares a TableOrder; reads and searches then go
 * through the order that order_ points to. Orders are built on first use and kept until the cursor
 * closes. Searches and a change of index read the new place and hand it to the base to rebuild the
 * window. A delete first checks, under a write lock, that the stored row still matches the one
 * shown.
 */
#include "data/Table.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "data/ColumnType.h"
#include "data/Connection.h"
#include "data/DatabaseError.h"
#include "data/RowidName.h"
#include "data/SqlIdentifier.h"
#include "data/SqliteStatement.h"
#include "data/TableOrder.h"
#include "system/CodePage.h"

namespace spravka::data {

namespace {
const char* const noActiveIndex = "An index must be active to perform this operation. Set the IndexName property.";
const char* const tooManyValues = "Too many values given for current index";

std::string noSuchIndex(const std::string& indexName) {
    return "no such index: " + indexName;
}
}  // namespace

Table::Table(std::string name) : DataSet(std::move(name)) {}

Table::~Table() {
    // Closed here because the base destructor could no longer reach this class's closeCursor: by
    // then the virtual call would not resolve to it.
    close();
}

void Table::setDatabaseName(const std::string& databaseName) {
    database_.setName(databaseName);
}

void Table::addFieldObject(const std::string& fieldName, int size) {
    // Each field object is declared as a string, and readDefinitions refuses a column of another
    // type. The last value is the count before the push, so the first field gets 0.
    fields_.push_back({fieldName, size, FieldType::String, int(fields_.size())});
}

void Table::setStoredDefinitions(std::vector<FieldDef> fieldDefs, std::vector<IndexDef> indexDefs) {
    fieldDefs_ = std::move(fieldDefs);
    indexDefs_ = std::move(indexDefs);
}

void Table::openCursor() {
    connection_ = Connection::forDirectory(database_.current().directory);
    schema_ = connection_->attach(name(), tableName_);
    try {
        readOnly_ = connection_->isReadOnly(schema_);
        // The order of these steps matters: orderFor looks the tag up in indexDefs_ and builds its
        // SQL from rowid_ and columnOfField_, which readDefinitions fills.
        readDefinitions();
        order_ = &orderFor(indexName_);
    } catch (...) {
        // The file is attached by now, so a failure in the definitions or the order has to detach
        // it again.
        closeCursor();
        throw;
    }
}

void Table::closeCursor() {
    // The orders go before the detach because they own prepared statements on the attached schema,
    // and order_ goes first because it points into them.
    order_ = nullptr;
    orders_.clear();
    if (connection_) connection_->detach(schema_);
    connection_.reset();
}

void Table::readDefinitions() {
    sqlite3* db = connection_->handle();
    // The table inside the file bears the file's name without directory and extension: "Goods.db"
    // holds "Goods".
    std::string tableName = std::filesystem::path(tableName_).stem().string();
    SqliteStatement exists(db, name(),
                           "SELECT name FROM " + sqlIdentifier(schema_) +
                               ".sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
    exists.bindText(1, tableName);
    {
        StatementReset resetAfter(exists);
        if (!exists.step()) throw EngineError(name(), "no such table: " + tableName, SQLITE_ERROR, SQLITE_ERROR);
    }

    fieldDefs_.clear();
    SqliteStatement columns(db, name(), "SELECT name, type FROM pragma_table_info(?1, ?2)");
    columns.bindText(1, tableName);
    columns.bindText(2, schema_);
    {
        StatementReset resetAfter(columns);
        while (columns.step()) {
            ColumnType type = columnTypeOf(columns.text(1));
            fieldDefs_.push_back({std::string(columns.text(0)), type.type, type.size});
        }
    }
    std::vector<std::string> columnNames;
    for (const FieldDef& def : fieldDefs_)
        columnNames.push_back(def.name);
    // In SQLite a column called rowid hides the row's own id under that name, so the name to use
    // depends on the table's columns.
    rowid_ = rowidName(name(), columnNames);
    // Kept parallel to fields_: entry i is the column of field i, spelled as the table spells it.
    // orderFor pairs the two by position.
    columnOfField_.clear();
    for (const Field& field : fields_) {
        const FieldDef* column = nullptr;
        for (const FieldDef& def : fieldDefs_)
            if (sameName(def.name, field.fieldName)) column = &def;
        if (!column) throw DatabaseError(name(), reason::fieldNotFound(field.fieldName));
        if (column->type != FieldType::String)
            throw DatabaseError(name(), "Type mismatch for field '" + field.fieldName +
                                            "', expecting: " + fieldTypeName(FieldType::String) +
                                            " actual: " + fieldTypeName(column->type));
        columnOfField_.push_back(column->name);
    }

    indexDefs_.clear();
    SqliteStatement indexes(db, name(),
                            "SELECT l.name, l.\"unique\", l.origin, group_concat(upper(x.name), ';'), max(x.\"desc\") "
                            "FROM pragma_index_list(?1, ?2) AS l, pragma_index_xinfo(l.name, ?2) AS x "
                            "WHERE x.key = 1 GROUP BY l.seq ORDER BY l.seq DESC");
    indexes.bindText(1, tableName);
    indexes.bindText(2, schema_);
    {
        StatementReset resetAfter(indexes);
        while (indexes.step()) {
            IndexDef def;
            def.name = std::string(indexes.text(0));
            def.unique = indexes.integer(1) != 0;
            // SQLite reports the origin "pk" for an index made by a PRIMARY KEY clause.
            def.primary = indexes.text(2) == "pk";
            def.fields = std::string(indexes.text(3));
            def.descending = indexes.integer(4) != 0;
            indexDefs_.push_back(std::move(def));
        }
    }
    SqliteStatement pageSize(db, name(), "PRAGMA " + sqlIdentifier(schema_) + ".page_size");
    StatementReset resetAfter(pageSize);
    // The page size is asked for when the table has an index; otherwise it is 0.
    indexPageSize_ = !indexDefs_.empty() && pageSize.step() ? int(pageSize.integer(0)) : 0;
}

TableOrder& Table::orderFor(const std::string& indexName) {
    // This inserts an empty slot before the tag is known to exist. If a check below throws, the
    // slot stays null and the next call tries again. References into a map survive later
    // insertions, so order_ stays valid while other orders are added.
    std::unique_ptr<TableOrder>& cached = orders_[upperName(indexName)];
    if (cached) return *cached;
    const IndexDef* def = nullptr;
    for (const IndexDef& candidate : indexDefs_)
        if (sameName(candidate.name, indexName)) def = &candidate;
    if (!def) throw EngineError(name(), noSuchIndex(indexName), SQLITE_ERROR, SQLITE_ERROR);

    std::vector<KeyColumn> keys;
    SqliteStatement columns(connection_->handle(), name(),
                            "SELECT name, coll, \"desc\", cid FROM pragma_index_xinfo(?1, ?2) WHERE key = 1 "
                            "ORDER BY seqno");
    columns.bindText(1, def->name);
    columns.bindText(2, schema_);
    {
        StatementReset resetAfter(columns);
        while (columns.step()) {
            // The engine gives a negative column number to a key part that is no named column, and
            // TableOrder needs a name for each part.
            if (columns.integer(3) < 0)
                throw EngineError(
                    name(),
                    "index " + system::ansiFromUtf8(def->name) + " orders by an expression, which cannot be searched",
                    SQLITE_ERROR, SQLITE_ERROR);
            keys.push_back({std::string(columns.text(0)), std::string(columns.text(1)), columns.integer(2) != 0});
        }
    }
    // Another program may have dropped the index since the definitions were read. TableOrder takes
    // the first key column unchecked, so the list must not be empty.
    if (keys.empty()) throw EngineError(name(), noSuchIndex(indexName), SQLITE_ERROR, SQLITE_ERROR);

    std::vector<ReadColumn> read;
    for (std::size_t i = 0; i < fields_.size(); ++i)
        read.push_back({columnOfField_[i], fields_[i].size});
    std::string tableName = std::filesystem::path(tableName_).stem().string();
    cached = std::make_unique<TableOrder>(connection_->handle(), name(), schema_, tableName, rowid_, def->name,
                                          std::move(keys), std::move(read));
    return *cached;
}

void Table::setIndexName(const std::string& indexName) {
    if (!active()) {
        indexName_ = indexName;
        return;
    }
    checkBrowseMode();
    // An unknown tag throws here, before order_ changes, so the table stays in its previous order.
    TableOrder& order = orderFor(indexName);
    TableOrder* previous = std::exchange(order_, &order);
    try {
        readTogether([&] {
            // A current record that another process deleted gives way to the last record, as it does when an
            // exact search goes back to it.
            std::optional<Record> current;
            // Read again through the new order, because a record carries the key columns of the
            // order that read it, and its neighbours are sought by that key.
            if (const Record* record = currentRecord()) current = order.byRowid(record->id);
            reorder(std::move(current));
        });
    } catch (...) {
        // A read that fails in the new order (a damaged tag) puts the previous order back.
        order_ = previous;
        throw;
    }
    // Recorded after the window has been rebuilt, so a failed change leaves the old name along
    // with the old order.
    indexName_ = indexName;
    notifySources();
}

std::vector<Record> Table::readAfter(const Record* from, int count) {
    // Null stands for the edge of the table: here reading starts at the first record, in
    // readBefore at the last.
    return from ? order_->after(*from, count) : order_->first(count);
}

std::vector<Record> Table::readBefore(const Record* from, int count) {
    // Both queries run backwards, nearest row first: with keys A, B, C, D, two rows before D are
    // C, then B.
    return from ? order_->before(*from, count) : order_->last(count);
}

std::optional<Record> Table::reread(const Record& record) {
    return order_->byRowid(record.id);
}

void Table::deleteStored(const Record& record) {
    sqlite3* db = connection_->handle();
    std::string tableName = std::filesystem::path(tableName_).stem().string();
    SqliteStatement begin(db, name(), "BEGIN IMMEDIATE");
    // Run outside the try block: if the lock is refused, there is no transaction to roll back.
    begin.run();
    bool deleted = false;
    try {
        // Another program may have deleted the record and given its rowid to a new one, or refilled the table: only
        // the row that still holds what the window read is the record the user sees. The write lock keeps it so
        // between the read and the delete.
        std::optional<Record> stored = order_->byRowid(record.id);
        // Compares the key as stored and the declared fields as cut to their sizes. A change in
        // some other column does not stop the delete.
        if (stored && stored->key == record.key && stored->values == record.values) {
            SqliteStatement remove(db, name(),
                                   "DELETE FROM " + sqlIdentifier(schema_) + "." + sqlIdentifier(tableName) +
                                       " WHERE " + rowid_ + " = ?1");
            remove.bindInt(1, record.id);
            remove.run();
            deleted = true;
        }
        // Also ends the transaction when nothing was deleted. A commit that fails goes to the
        // rollback below.
        SqliteStatement(db, name(), "COMMIT").run();
    } catch (...) {
        // The result is ignored: after some errors the engine has already rolled back, and the
        // first error is the one to report.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    if (deleted) return;
    // The window shows what the table holds now from the record's place on, before the user hears why.
    readTogether([&] {
        // Steps one row back and then one forward to find what now stands at this place. If B is
        // gone from A, B, C, the row before it is A and the row after A is C. Asking directly for
        // the row after the record would skip a row that kept its key and rowid but changed other
        // values.
        std::vector<Record> previous = order_->before(record, 1);
        std::vector<Record> here = previous.empty() ? order_->first(1) : order_->after(previous.front(), 1);
        if (here.empty()) {
            landOnLast();
        } else {
            // Keeps the row at the same place in the window.
            land(std::move(here.front()), current());
        }
    });
    notifySources();
    throw DatabaseError(name(), reason::recordChanged);
}

void Table::readTogether(const std::function<void()>& reads) {
    // Lives until reads returns or throws, so the queries inside it see one state of the database.
    ReadTransaction together(*connection_);
    reads();
}

std::string Table::searchValue(const std::vector<AnsiString>& values) const {
    const IndexDef* def = nullptr;
    for (const IndexDef& candidate : indexDefs_)
        if (sameName(candidate.name, indexName_)) def = &candidate;
    if (!def || def->fields.empty()) throw EngineError(name(), noActiveIndex, componentErrorCode, componentErrorCode);
    // Two key fields are joined by one semicolon, so "NAME;CITY" counts as 2 and a third value is
    // refused.
    std::size_t fieldCount = std::size_t(std::count(def->fields.begin(), def->fields.end(), ';')) + 1;
    if (values.size() > fieldCount) throw EngineError(name(), tooManyValues, componentErrorCode, componentErrorCode);
    std::string keyField = def->fields.substr(0, def->fields.find(';'));
    const Field* field = findField(keyField);
    if (!field) throw DatabaseError(name(), reason::fieldNotFound(system::ansiFromUtf8(keyField)));
    // The search uses the first value; no values at all means a search for the empty text.
    AnsiString value = values.empty() ? AnsiString() : values.front();
    // Cut as the field's own text is cut when read: with size 3, "ABCDE" searches for "ABC".
    if (int(value.size()) > field->size) value.resize(std::size_t(field->size));
    return system::utf8FromAnsi(value);
}

void Table::seekNearest(const std::vector<AnsiString>& values) {
    checkBrowseMode();
    // Worked out before scroll, so that refused values throw while the window is still untouched.
    std::string value = searchValue(values);
    scroll([&] {
        std::optional<Record> found = order_->nearest(value);
        if (!found) {
            std::vector<Record> last = order_->last(1);
            if (!last.empty()) found = std::move(last.front());
        }
        // The middle place of the window: 9 rows or 10 both give 4. In an empty table found holds
        // no record here.
        land(std::move(found), (windowSize() - 1) / 2);
    });
}

bool Table::seekExact(const std::vector<AnsiString>& values) {
    checkBrowseMode();
    std::string value = searchValue(values);
    bool isFound = false;
    scroll([&] {
        std::optional<Record> found = order_->exact(value);
        // Noted before found is moved from, and kept outside the lambda, which returns nothing.
        isFound = found.has_value();
        if (isFound) {
            land(std::move(found), (windowSize() - 1) / 2);
        } else if (const Record* remembered = currentRecord()) {
            // Back to the record it was on; when that one is gone, to the last record.
            std::optional<Record> back = order_->byRowid(remembered->id);
            // A record that still exists returns to the place it had; the last record, standing in
            // for a lost one, goes to the window's bottom row.
            int place = current();
            if (!back) {
                std::vector<Record> last = order_->last(1);
                if (!last.empty()) back = std::move(last.front());
                place = windowSize() - 1;
            }
            land(std::move(back), place);
        }
    });
    return isFound;
}

}  // namespace spravka::data
