#pragma once

#include <filesystem>
#include <string>

#include "bench/ListedTable.h"
#include "bench/ThreePanels.h"
#include "data/DataSource.h"
#include "data/Query.h"
#include "system/AnsiString.h"

namespace spravka::bench {

// The query component as the telephone search runs it, on a directory whose table is open as the window has it (so
// the query shares the table's attached file), with a record window of three as the list asks for, but no widgets:
// what its open costs by itself.
class ListedQuery {
public:
    explicit ListedQuery(const std::filesystem::path& directory);
    ~ListedQuery();
    ListedQuery(const ListedQuery&) = delete;
    ListedQuery& operator=(const ListedQuery&) = delete;

    // Closes the previous result, writes the two lines for NTEL LIKE the pattern and opens the query on demand.
    void searchNumbers(const AnsiString& pattern);
    data::Query& query() { return query_; }

private:
    ListedTable table_;
    data::Query query_{"qryPhone"};
    data::DataSource source_;
    ThreePanels panels_;
};

}  // namespace spravka::bench
