#pragma once

// The subscriber table as the program expects to find it in "abon.adt": nine fixed-width text columns whose
// trailing blanks never count, and the four index tags. Only the tools and the tests create tables; the program
// opens what it finds.
namespace spravka::tools {

inline constexpr const char* subscriberTableSql =
    "CREATE TABLE abon ("
    "NTEL CHAR(20) COLLATE RTRIM, VLAD CHAR(80) COLLATE RTRIM, ADR CHAR(120) COLLATE RTRIM, "
    "SADR CHAR(50) COLLATE RTRIM, UL CHAR(35) COLLATE RTRIM, DOM CHAR(5) COLLATE RTRIM, "
    "KOR CHAR(5) COLLATE RTRIM, KV CHAR(5) COLLATE RTRIM, PLACE CHAR(60) COLLATE RTRIM)";

inline constexpr const char* subscriberIndexSql =
    "CREATE INDEX IND_NTEL ON abon(NTEL);"
    "CREATE INDEX IND_VLAD ON abon(VLAD);"
    "CREATE INDEX IND_FAM ON abon(VLAD);"
    "CREATE INDEX IND_ADR ON abon(SADR);";

inline constexpr const char* subscriberInsertSql =
    "INSERT INTO abon (NTEL, VLAD, ADR, SADR, UL, DOM, KOR, KV, PLACE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)";

}  // namespace spravka::tools
