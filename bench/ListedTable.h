#pragma once

#include <filesystem>

#include "bench/ThreePanels.h"
#include "data/DataSource.h"
#include "data/Table.h"

namespace spravka::bench {

// The table component as the lookup window declares it, open on a directory in the order of a tag, with a record
// window of three as the list asks for, but no widgets: what its searches cost by themselves.
class ListedTable {
public:
    ListedTable(const std::filesystem::path& directory, const std::string& indexName);
    ~ListedTable();
    ListedTable(const ListedTable&) = delete;
    ListedTable& operator=(const ListedTable&) = delete;

    data::Table& table() { return table_; }
    // Points the source at the table again, as the Search button's key branches do: the window is read anew.
    void pointSourceAtTable() { source_.setDataSet(&table_); }

private:
    data::Table table_{"tblLico"};
    data::DataSource source_;
    ThreePanels panels_;
};

}  // namespace spravka::bench
