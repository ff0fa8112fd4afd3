#include "bench/ListedQuery.h"

#include "lookup/PatternQuery.h"

namespace spravka::bench {

ListedQuery::ListedQuery(const std::filesystem::path& directory) : table_(directory, "IND_NTEL") {
    query_.setDatabaseName(std::filesystem::absolute(directory).string());
    panels_.setDataSource(&source_);
    source_.setDataSet(&query_);
}

// The panels let go of the source as they go, before it.
ListedQuery::~ListedQuery() {
    source_.setDataSet(nullptr);
    query_.close();
}

void ListedQuery::searchNumbers(const AnsiString& pattern) {
    lookup::openPatternQuery(query_, "NTEL", pattern, false);
}

}  // namespace spravka::bench
