#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/DataSet.h"
#include "data/DatabaseName.h"
#include "data/QueryResult.h"

namespace spravka::data {

class Connection;
class SqliteStatement;

// A parameter of the SQL text: a colon and a name outside quoted text.
struct QueryParam {
    std::string name;
    AnsiString value;
};

// An SQL query over the tables of a database directory. Opening it runs the SQL and reads the whole result into
// memory, then releases the statement, so a result left on screen holds no lock. The result is read-only.
class Query : public DataSet {
public:
    explicit Query(std::string name);
    ~Query() override;

    // The NTX table type is refused here, as the query cannot read it.
    void setDatabaseName(const std::string& databaseName);
    const std::string& databaseName() const { return database_.name(); }

    // The SQL text as lines; the engine receives them joined, each followed by CR LF. Every change derives the
    // parameter list anew from the text.
    const std::vector<AnsiString>& sql() const { return sql_; }
    void clearSql();
    void addSql(const AnsiString& line);
    AnsiString sqlText() const;

    const std::vector<QueryParam>& params() const { return params_; }
    QueryParam& paramByName(const std::string& name);

protected:
    void openCursor() override;
    void closeCursor() override;
    std::vector<Record> readAfter(const Record* from, int count) override;
    std::vector<Record> readBefore(const Record* from, int count) override;
    std::optional<Record> reread(const Record& record) override;

private:
    void deriveParams();
    Record recordAt(std::size_t row) const;
    void readWhole(SqliteStatement& statement);

    DatabaseReference database_;
    std::vector<AnsiString> sql_;
    std::vector<QueryParam> params_;
    std::unique_ptr<QueryResult> result_;
};

// The parameter names an SQL text holds, in order of first appearance.
std::vector<std::string> parameterNames(const AnsiString& sql);

}  // namespace spravka::data
