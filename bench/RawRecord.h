#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace spravka::bench {

class RawStatement;
class Utf8ToAnsi;

// What the list needs of a subscriber, as a raw reader holds it: the row, its key as stored (to go on from it), and
// the five fields the table component declares, in Windows-1251.
struct RawRecord {
    std::int64_t rowid = 0;
    std::string key;
    std::array<std::string, 5> values;
};

// The columns a raw record is read from, after "SELECT rowid, <key>, ".
inline constexpr const char* rawRecordColumns = "NTEL, VLAD, ADR, SADR, PLACE";

// Reads the statement's current row, laid out as rowid, key, then rawRecordColumns.
void readRawRecord(const RawStatement& statement, const Utf8ToAnsi& toAnsi, RawRecord& record);

// Steps the bound statement once, reads its row if there is one, and resets it. Answers whether it found one.
bool readOneRawRecord(RawStatement& statement, const Utf8ToAnsi& toAnsi, RawRecord& record);

}  // namespace spravka::bench
