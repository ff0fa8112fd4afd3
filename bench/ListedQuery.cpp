#include "bench/ListedQuery.h"

namespace spravka::bench {

ListedQuery::ListedQuery(const std::filesystem::path& directory) : table_(directory, "IND_NTEL") {
    query_.setDatabaseName(std::filesystem::absolute(directory).string());
    source_.addLink(&panels_);
    source_.setDataSet(&query_);
}

ListedQuery::~ListedQuery() {
    source_.setDataSet(nullptr);
    source_.removeLink(&panels_);
    query_.close();
}

void ListedQuery::searchNumbers(const AnsiString& pattern) {
    query_.close();
    query_.clearSql();
    query_.addSql("SELECT * FROM ABON");
    query_.addSql("WHERE NTEL LIKE :pattern");
    query_.paramByName("pattern").value = pattern;
    query_.setFetchMode(data::FetchMode::OnDemand);
    query_.open();
}

}  // namespace spravka::bench
