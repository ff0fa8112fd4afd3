#include "data/Query.h"

#include <filesystem>

#include "data/ColumnType.h"
#include "data/Connection.h"
#include "data/DatabaseError.h"
#include "data/SqliteStatement.h"
#include "system/CodePage.h"

namespace spravka::data {

namespace {

constexpr std::size_t longestEngineText = 600;
const char* const noSuchTable = "no such table: ";

bool isNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

EngineError shortened(const EngineError& error) {
    if (error.reason().size() <= longestEngineText) return error;
    return EngineError(error.component(), error.reason().substr(0, longestEngineText), error.code(),
                       error.extendedCode());
}

}  // namespace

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
            i = end - 1;
        }
    }
    return names;
}

Query::Query(std::string name) : DataSet(std::move(name)) {}

Query::~Query() {
    close();
}

void Query::setDatabaseName(const std::string& databaseName) {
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
    for (const AnsiString& line : sql_)
        text += line + "\r\n";
    return text;
}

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

void Query::openCursor() {
    const std::string directory = database_.current().directory;
    std::shared_ptr<Connection> connection = Connection::forDirectory(directory, name());
    std::vector<std::string> attached;
    auto detachAll = [&] {
        for (const std::string& schema : attached)
            connection->detach(schema);
    };
    try {
        std::string sql = system::utf8FromAnsi(sqlText());
        SqliteStatement statement;
        // SQL names tables by their file's stem; a table file is attached when the SQL first needs it.
        for (;;) {
            try {
                statement = SqliteStatement(connection->handle(), name(), sql);
                break;
            } catch (const EngineError& e) {
                const std::string& text = e.reason();
                if (text.rfind(noSuchTable, 0) != 0) throw;
                std::string table = text.substr(std::string(noSuchTable).size());
                std::optional<std::string> file = connection->findFile(system::utf8FromAnsi(table) + ".adt");
                std::string schema = std::filesystem::path(file.value_or("")).stem().string();
                if (!file || connection->isAttached(schema)) throw;
                attached.push_back(connection->attach(name(), *file));
            }
        }
        for (const QueryParam& param : params_) {
            int index = sqlite3_bind_parameter_index(statement.get(), (":" + param.name).c_str());
            if (index > 0) statement.bindText(index, system::utf8FromAnsi(param.value));
        }

        int columns = statement.columnCount();
        std::vector<int> widths;
        fields_.clear();
        for (int i = 0; i < columns; ++i) {
            const char* declared = sqlite3_column_decltype(statement.get(), i);
            ColumnType type = columnTypeOf(declared ? declared : "");
            fields_.push_back({sqlite3_column_name(statement.get(), i), type.size, type.type, i});
            widths.push_back(type.size);
        }
        auto result = std::make_unique<QueryResult>(columns);
        {
            StatementReset resetAfter(statement);
            while (statement.step()) {
                for (int i = 0; i < columns; ++i) {
                    std::string_view utf8 = statement.text(i);
                    if (!result->fits(utf8.size()))
                        throw EngineError(name(), "the result is too large to hold", SQLITE_NOMEM, SQLITE_NOMEM);
                    result->addUtf8Value(utf8, widths[std::size_t(i)]);
                }
                result->endRow();
            }
        }
        result->shrink();
        result_ = std::move(result);
    } catch (const EngineError& e) {
        detachAll();
        throw shortened(e);
    } catch (...) {
        detachAll();
        throw;
    }
    detachAll();
}

void Query::closeCursor() {
    result_.reset();
}

Record Query::recordAt(std::size_t row) const {
    Record record;
    record.id = std::int64_t(row);
    record.values.reserve(std::size_t(result_->columns()));
    for (int column = 0; column < result_->columns(); ++column)
        record.values.emplace_back(result_->value(row, column));
    return record;
}

std::vector<Record> Query::readAfter(const Record* from, int count) {
    std::vector<Record> records;
    std::size_t row = from ? std::size_t(from->id + 1) : 0;
    for (; row < result_->rows() && int(records.size()) < count; ++row)
        records.push_back(recordAt(row));
    return records;
}

std::vector<Record> Query::readBefore(const Record* from, int count) {
    std::vector<Record> records;
    std::size_t row = from ? std::size_t(from->id) : result_->rows();
    while (row > 0 && int(records.size()) < count)
        records.push_back(recordAt(--row));
    return records;
}

std::optional<Record> Query::reread(const Record& record) {
    if (record.id < 0 || std::size_t(record.id) >= result_->rows()) return std::nullopt;
    return recordAt(std::size_t(record.id));
}

}  // namespace spravka::data
