#include "lookup/PatternQuery.h"

#include <string>

#include "data/Query.h"

namespace spravka::lookup {

void openPatternQuery(data::Query& query, const char* column, const AnsiString& pattern, bool readToTheEnd) {
    query.close();
    query.clearSql();
    query.addSql("SELECT * FROM ABON");
    query.addSql(std::string("WHERE ") + column + " LIKE :pattern");
    query.paramByName("pattern").value = pattern;
    query.setFetchMode(readToTheEnd ? data::FetchMode::All : data::FetchMode::OnDemand);
    query.open();
}

}  // namespace spravka::lookup
