#include "bench/ListedTable.h"

namespace spravka::bench {

// A directory path, unlike the window's relative "DBphone", gives this table a connection of its own.
ListedTable::ListedTable(const std::filesystem::path& directory, const std::string& indexName) {
    table_.setDatabaseName(std::filesystem::absolute(directory).string());
    table_.setTableName("abon.adt");
    table_.setIndexName(indexName);
    table_.addFieldObject("ntel", 20);
    table_.addFieldObject("Vlad", 80);
    table_.addFieldObject("ADR", 120);
    table_.addFieldObject("Sadr", 50);
    table_.addFieldObject("PLACE", 60);
    source_.addLink(&panels_);
    source_.setDataSet(&table_);
    table_.open();
}

ListedTable::~ListedTable() {
    source_.setDataSet(nullptr);
    source_.removeLink(&panels_);
    table_.close();
}

}  // namespace spravka::bench
