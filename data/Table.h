#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/DataSet.h"
#include "data/DatabaseName.h"
#include "data/Definitions.h"

namespace spravka::data {

class Connection;
class TableOrder;

// A table file of a database directory, opened shared and writable, in the order of one of its index tags.
// Its fields are the field objects declared on it, bound at each open to the columns of their names.
class Table : public DataSet {
public:
    explicit Table(std::string name);
    ~Table() override;

    // Resolved at once; a directory from the alias file holds for the run, otherwise the name is resolved anew at
    // each open.
    void setDatabaseName(const std::string& databaseName);
    const std::string& databaseName() const { return database_.name(); }
    void setTableName(const std::string& tableName) { tableName_ = tableName; }
    const std::string& tableName() const { return tableName_; }
    TableType tableType() const { return database_.location().tableType; }

    // Selects the tag at once on an open table (the current record stays current, its neighbours re-read in the
    // new order; the last record when it is gone); a tag the table lacks is an error and leaves the previous order.
    // A closed table records the name.
    void setIndexName(const std::string& indexName);
    const std::string& indexName() const { return indexName_; }

    void addFieldObject(const std::string& fieldName, int size);
    // Descriptions only: each open replaces them with what the table reports.
    void setStoredDefinitions(std::vector<FieldDef> fieldDefs, std::vector<IndexDef> indexDefs);
    const std::vector<FieldDef>& fieldDefs() const { return fieldDefs_; }
    const std::vector<IndexDef>& indexDefs() const { return indexDefs_; }
    int indexPageSize() const { return indexPageSize_; }

    bool canModify() const override { return active() && !readOnly_; }

    // The nearest key search: the first record whose key, compared over the value's length, is not less than the
    // value; the last record when every key is less. The window is re-read centred on it.
    void seekNearest(const std::vector<AnsiString>& values);
    // The exact key search: only a record whose key equals the value; when none, the table goes back to the record
    // it was on (the last record when that one is gone). Answers whether it found one.
    bool seekExact(const std::vector<AnsiString>& values);

protected:
    void openCursor() override;
    void closeCursor() override;
    std::vector<Record> readAfter(const Record* from, int count) override;
    std::vector<Record> readBefore(const Record* from, int count) override;
    std::optional<Record> reread(const Record& record) override;
    void deleteStored(const Record& record) override;
    void readTogether(const std::function<void()>& reads) override;

private:
    void readDefinitions();
    // The order of a tag, prepared once per open.
    TableOrder& orderFor(const std::string& indexName);
    // The key field's value for a search: the field object of the tag's first key field, the text cut to its size.
    std::string searchValue(const std::vector<AnsiString>& values) const;

    DatabaseReference database_;
    std::string tableName_;
    std::string indexName_;
    std::vector<FieldDef> fieldDefs_;
    std::vector<IndexDef> indexDefs_;
    std::vector<std::string> columnOfField_;
    int indexPageSize_ = 0;
    bool readOnly_ = false;
    std::shared_ptr<Connection> connection_;
    std::string schema_;
    std::string rowid_;                                          // the name that addresses the stored rows
    std::map<std::string, std::unique_ptr<TableOrder>> orders_;  // by upper-case tag name
    TableOrder* order_ = nullptr;
};

}  // namespace spravka::data
