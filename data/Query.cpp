/*
 * Runs an SQL text on a directory of table files through SQLite and serves its rows either from a
 * QueryResult held in memory or from a cursor that reads them in parts. openCursor takes up or
 * builds the prepared statements and then sets cursor_ or result_; the read methods branch on
 * cursor_. prepare attaches table files as SQLite reports them missing, and attached_ records
 * these attachments so that releaseTables can give them back. prepared_ may outlive a close, which
 * lets the next open of the same text skip the preparation.
 */
#include "data/Query.h"

#include <filesystem>

#include "data/ColumnType.h"
#include "data/Connection.h"
#include "data/DatabaseError.h"
#include "data/RowidCursor.h"
#include "data/SingleTableSelect.h"
#include "data/SqliteStatement.h"
#include "system/CodePage.h"

namespace spravka::data {

namespace {

constexpr std::size_t longestEngineText = 600;
// The start of SQLite's message for an unknown table; prepare takes what follows it as the table's
// name, so the text must match exactly.
const char* const noSuchTable = "no such table: ";

bool isNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Cuts only the reason; the component and both codes are carried over, so callers can still tell
// errors apart by code.
EngineError shortened(const EngineError& error) {
    if (error.reason().size() <= longestEngineText) return error;
    return EngineError(error.component(), error.reason().substr(0, longestEngineText), error.code(),
                       error.extendedCode());
}

}  // namespace

// Collects the ":name" parameters outside quotes: "n = :Id and t = '10:30'" gives just "Id". A
// doubled quote inside a literal closes and reopens it, which leaves the state right.
std::vector<std::string> parameterNames(const AnsiString& sql) {
    std::vector<std::string> names;
    char quote = 0;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        char c = sql[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ':' && i + 1 < sql.size() && isNameCharacter(sql[i + 1])) {
            std::size_t end = i + 1;
            while (end < sql.size() && isNameCharacter(sql[end]))
                ++end;
            std::string name = sql.substr(i + 1, end - i - 1);
            bool known = false;
            for (const std::string& other : names)
                known = known || sameName(other, name);
            if (!known) names.push_back(name);
            // The loop's own ++i then lands on the first character after the name.
            i = end - 1;
        }
    }
    return names;
}

Query::Query(std::string name) : DataSet(std::move(name)) {}

Query::~Query() {
    // Closing has to happen here: once the base destructor runs, the overrides and members of this
    // class are gone.
    close();
}

void Query::setDatabaseName(const std::string& databaseName) {
    // The name is resolved in a local reference first, so a refused name leaves database_ as it
    // was. Only an alias can name NTX; a path resolves to Adt.
    DatabaseReference database;
    database.setName(databaseName);
    if (database.location().tableType == TableType::Ntx)
        throw DatabaseError(name(), "The TAdsQuery component does not support the NTX table type");
    database_ = database;
}

void Query::clearSql() {
    sql_.clear();
    deriveParams();
}

void Query::addSql(const AnsiString& line) {
    sql_.push_back(line);
    deriveParams();
}

AnsiString Query::sqlText() const {
    AnsiString text;
    // The line end also separates words, so the last word of one line and the first of the next
    // don't run together.
    for (const AnsiString& line : sql_)
        text += line + "\r\n";
    return text;
}

// Builds the list anew with empty values. Each change of the SQL therefore discards values already
// set and invalidates references from paramByName, so parameters are to be filled after the last
// addSql.
void Query::deriveParams() {
    std::vector<QueryParam> params;
    for (std::string& name : parameterNames(sqlText()))
        params.push_back({std::move(name), AnsiString()});
    params_ = std::move(params);
}

QueryParam& Query::paramByName(const std::string& name) {
    for (QueryParam& param : params_)
        if (sameName(param.name, name)) return param;
    throw DatabaseError(this->name(), "Parameter '" + name + "' not found");
}

// What an open prepared for an SQL text on a directory's connection. The next open of the same text takes it up while
// the file of its table stays attached (the window's table keeps it so): preparing and judging the statements costs
// more than most results read.
struct PreparedSql {
    // Members are destroyed in reverse order, so the cursor and the statement go before this share
    // of the connection does.
    std::shared_ptr<Connection> connection;
    std::string sql;
    std::string tableFile, schema;  // the table's file and its schema, when the statements may be kept
    SqliteStatement statement;
    std::vector<Field> fields;
    std::optional<SingleTableSelect> select;
    bool judged = false;  // whether the text was tried for reading in parts
    std::unique_ptr<RowidCursor> cursor;
};

std::unique_ptr<PreparedSql> Query::prepare(const std::string& sql) {
    auto prepared = std::make_unique<PreparedSql>();
    prepared->connection = connection_;
    prepared->sql = sql;
    // SQL names tables by their file's stem; a table file is attached when the SQL first needs it.
    for (;;) {
        // Each round either succeeds, throws or attaches one more file. For "no such table:
        // orders" it looks for "orders.adt", attaches it and tries again.
        try {
            prepared->statement = SqliteStatement(connection_->handle(), name(), sql);
            break;
        } catch (const EngineError& e) {
            const std::string& text = e.reason();
            if (text.rfind(noSuchTable, 0) != 0) throw;
            std::string table = text.substr(std::string(noSuchTable).size());
            std::optional<std::string> file = connection_->findFile(system::utf8FromAnsi(table) + ".adt");
            std::string schema = std::filesystem::path(file.value_or("")).stem().string();
            // A table still reported missing although its schema is attached would come up again
            // in every round, so the error is passed on and the loop ends.
            if (!file || connection_->isAttached(schema)) throw;
            attached_.push_back(connection_->attach(name(), *file));
        }
    }
    const SqliteStatement& statement = prepared->statement;
    for (int i = 0; i < statement.columnCount(); ++i) {
        // SQLite gives a null declared type for a column that is an expression, such as count(*);
        // it is looked up as an empty type.
        const char* declared = sqlite3_column_decltype(statement.get(), i);
        ColumnType type = columnTypeOf(declared ? declared : "");
        prepared->fields.push_back({sqlite3_column_name(statement.get(), i), type.size, type.type, i});
    }
    prepared->select = singleTableSelect(sql);
    if (prepared->select) {
        // The file is only looked up here, not attached. Where the text is no single-table select
        // or the file isn't found, schema stays empty, which marks the statements as not to be
        // kept.
        if (std::optional<std::string> file = connection_->findFile(prepared->select->tableName + ".adt")) {
            prepared->tableFile = *file;
            prepared->schema = std::filesystem::path(*file).stem().string();
        }
    }
    return prepared;
}

void Query::openCursor() {
    connection_ = Connection::forDirectory(database_.current().directory, name());
    try {
        const std::string sql = system::utf8FromAnsi(sqlText());
        // Kept statements serve again only for the same connection and the same text, and only
        // while their table is still attached.
        if (prepared_ && (prepared_->connection != connection_ || prepared_->sql != sql || prepared_->schema.empty() ||
                          !connection_->isAttached(prepared_->schema)))
            prepared_.reset();
        if (!prepared_) prepared_ = prepare(sql);
        fields_ = prepared_->fields;
        if (fetchMode_ == FetchMode::OnDemand && prepared_->select) {
            // A refusal is remembered too: judged with a null cursor sends later opens straight to
            // readWhole without another try.
            if (!prepared_->judged) {
                // Its plans and the table's indexes are read once for the SQL text, in one state of the files.
                ReadTransaction together(*connection_);
                prepared_->cursor =
                    RowidCursor::forQuery(connection_->handle(), name(), *prepared_->select, sql, fields_);
                prepared_->judged = true;
            }
            if (prepared_->cursor) {
                // cursor_ only borrows from prepared_, so it must be cleared whenever prepared_
                // goes. A kept cursor is started anew with the parameter values of this open.
                cursor_ = prepared_->cursor.get();
                cursor_->start(params_);
            }
        }
        if (!cursor_) readWhole(prepared_->statement);
        // While the result is read in parts its table's file stays attached, also should the table close.
        if (cursor_ && !prepared_->tableFile.empty())
            attached_.push_back(connection_->attach(name(), prepared_->tableFile));
    } catch (const EngineError& e) {
        // The statements are dropped before releaseTables detaches the files they use.
        prepared_.reset();
        releaseTables();
        throw shortened(e);
    } catch (...) {
        prepared_.reset();
        releaseTables();
        throw;
    }
    // A whole result no longer needs the files, so they are released at once. From here on
    // connection_ is null and reads use result_ alone.
    if (!cursor_) releaseTables();
}

// One statement, so the result is one state of the files.
void Query::readWhole(SqliteStatement& statement) {
    for (const QueryParam& param : params_) {
        // SQLite gives index 0 for a name the statement doesn't have; numbering starts at 1.
        int index = sqlite3_bind_parameter_index(statement.get(), (":" + param.name).c_str());
        if (index > 0) statement.bindText(index, system::utf8FromAnsi(param.value));
    }
    int columns = statement.columnCount();
    // Filled locally and handed to result_ only when complete, so a failure midway leaves no
    // partial result behind.
    auto result = std::make_unique<QueryResult>(columns);
    StatementReset resetAfter(statement);
    while (statement.step()) {
        for (int i = 0; i < columns; ++i) {
            std::string_view utf8 = statement.text(i);
            if (!result->fits(utf8.size()))
                throw EngineError(name(), "the result is too large to hold", SQLITE_NOMEM, SQLITE_NOMEM);
            result->addUtf8Value(utf8, fields_[std::size_t(i)].size);
        }
        result->endRow();
    }
    result_ = std::move(result);
}

void Query::releaseTables() {
    // With nothing attached connection_ isn't touched, so this also works when it is null. The
    // check at the end goes through the connection held by prepared_, as connection_ has been
    // given up by then.
    cursor_ = nullptr;
    for (const std::string& schema : attached_)
        connection_->detach(schema);
    attached_.clear();
    connection_.reset();
    // Statements whose table's file is gone from the connection are of no more use.
    if (prepared_ && (prepared_->schema.empty() || !prepared_->connection->isAttached(prepared_->schema)))
        prepared_.reset();
}

void Query::closeCursor() {
    result_.reset();
    releaseTables();
}

ResultReading Query::reading() const {
    if (!cursor_) return ResultReading::Whole;
    return cursor_->seeksIndex() ? ResultReading::IndexSeek : ResultReading::Scan;
}

Record Query::recordAt(std::size_t row) const {
    Record record;
    // In a whole result the id is the row number; readAfter, readBefore and reread count from it.
    record.id = std::int64_t(row);
    record.values.reserve(std::size_t(result_->columns()));
    for (int column = 0; column < result_->columns(); ++column)
        record.values.emplace_back(result_->value(row, column));
    return record;
}

template <typename Read>
auto Query::readPart(const Read& read) -> decltype(read()) {
    try {
        // A result's first read also chooses its reads: one state of the file, its lock taken once.
        std::optional<ReadTransaction> together;
        if (cursor_->choosing()) together.emplace(*connection_);
        return read();
    } catch (const EngineError& e) {
        // The next open prepares its statements anew.
        prepared_->schema.clear();
        // prepared_ itself has to stay, since cursor_ still points into it; with its schema empty,
        // releaseTables drops it at the close.
        throw shortened(e);
    }
}

std::vector<Record> Query::readAfter(const Record* from, int count) {
    if (cursor_) return readPart([&] { return cursor_->after(from ? std::optional(from->id) : std::nullopt, count); });
    std::vector<Record> records;
    // The given record is excluded: after id 4 a count of 3 reads rows 5, 6 and 7. Without a
    // record reading starts at row 0.
    std::size_t row = from ? std::size_t(from->id + 1) : 0;
    for (; row < result_->rows() && int(records.size()) < count; ++row)
        records.push_back(recordAt(row));
    return records;
}

std::vector<Record> Query::readBefore(const Record* from, int count) {
    if (cursor_) return readPart([&] { return cursor_->before(from ? std::optional(from->id) : std::nullopt, count); });
    std::vector<Record> records;
    // Rows come nearest first: before id 4 a count of 3 gives 3, 2 and 1. Without a record reading
    // starts from the last row.
    std::size_t row = from ? std::size_t(from->id) : result_->rows();
    while (row > 0 && int(records.size()) < count)
        records.push_back(recordAt(--row));
    return records;
}

std::optional<Record> Query::reread(const Record& record) {
    if (cursor_) return readPart([&] { return cursor_->row(record.id); });
    if (record.id < 0 || std::size_t(record.id) >= result_->rows()) return std::nullopt;
    return recordAt(std::size_t(record.id));
}

void Query::readTogether(const std::function<void()>& reads) {
    // A result in memory can't change between reads and has no connection to open a transaction
    // on.
    if (!cursor_) {
        reads();
        return;
    }
    ReadTransaction together(*connection_);
    reads();
}

}  // namespace spravka::data
