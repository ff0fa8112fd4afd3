#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/DataSet.h"
#include "data/DatabaseName.h"
#include "data/QueryResult.h"

namespace spravka::data {

class Connection;
class RowidCursor;
class SqliteStatement;
struct PreparedSql;

// A parameter of the SQL text: a colon and a name outside quoted text.
struct QueryParam {
    std::string name;
    AnsiString value;
};

// How an open query reads its result: all of it at the open, or the records as its controls ask for them.
enum class FetchMode { All, OnDemand };

// What an open result holds, as it reads it.
enum class ResultReading {
    Whole,      // read at the open, held in memory
    Scan,       // read in parts, each part a short scan in rowid order
    IndexSeek,  // read in parts, each part a seek on an index of the condition's column
};

// An SQL query over the tables of a database directory. The result is read-only, and a result left on screen holds
// no statement and no lock: read whole, it is held in memory as the open found the file; read on demand, each read
// of it is a statement of its own that resumes after the last row read, and sees the file as it is then. While
// another program writes, the records on screen stay as they were read, and a move reads on in rowid order from where
// the list stands: past rows deleted since, on to rows inserted since (the engine numbers a new row after the last
// one, so they come last). So no row shows twice and no row that stayed in the file is passed over.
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

    // Takes effect at the next open. On demand, a query reads in parts only where its SQL text is one table's every
    // column under one condition and its one statement scans that table in rowid order, so that the parts give
    // exactly its rows in its order; any other query reads its whole result.
    void setFetchMode(FetchMode mode) { fetchMode_ = mode; }
    FetchMode fetchMode() const { return fetchMode_; }
    ResultReading reading() const;

protected:
    void openCursor() override;
    void closeCursor() override;
    std::vector<Record> readAfter(const Record* from, int count) override;
    std::vector<Record> readBefore(const Record* from, int count) override;
    std::optional<Record> reread(const Record& record) override;
    void readTogether(const std::function<void()>& reads) override;

private:
    void deriveParams();
    Record recordAt(std::size_t row) const;
    // The statement of the SQL text, its tables attached as it needs them.
    std::unique_ptr<PreparedSql> prepare(const std::string& sql);
    void readWhole(SqliteStatement& statement);
    void releaseTables();
    // Runs one read of the cursor, its engine text cut as at the open.
    template <typename Read>
    auto readPart(const Read& read) -> decltype(read());

    DatabaseReference database_;
    std::vector<AnsiString> sql_;
    std::vector<QueryParam> params_;
    FetchMode fetchMode_ = FetchMode::All;
    std::unique_ptr<QueryResult> result_;
    std::unique_ptr<PreparedSql> prepared_;
    // While a result is read in parts: its cursor, the connection and the table files attached for it.
    RowidCursor* cursor_ = nullptr;
    std::shared_ptr<Connection> connection_;
    std::vector<std::string> attached_;
};

// The parameter names an SQL text holds, in order of first appearance.
std::vector<std::string> parameterNames(const AnsiString& sql);

}  // namespace spravka::data
