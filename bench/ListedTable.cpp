#include "bench/ListedTable.h"

namespace spravka::bench {

// The directory's absolute path finds the same connection as the window's relative "DBphone" when it is the run's
// large directory, since the run stands in its folder.
ListedTable::ListedTable(const std::filesystem::path& directory, const std::string& indexName) {
    table_.setDatabaseName(std::filesystem::absolute(directory).string());
    table_.setTableName("abon.adt");
    table_.setIndexName(indexName);
    table_.addFieldObject("ntel", 20);
    table_.addFieldObject("Vlad", 80);
    table_.addFieldObject("ADR", 120);
    table_.addFieldObject("Sadr", 50);
    table_.addFieldObject("PLACE", 60);
    panels_.setDataSource(&source_);
    source_.setDataSet(&table_);
    table_.open();
}

// The panels let go of the source as they go, before it.
ListedTable::~ListedTable() {
    source_.setDataSet(nullptr);
    table_.close();
}

}  // namespace spravka::bench
