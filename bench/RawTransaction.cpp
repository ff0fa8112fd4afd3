/*
 * Steps each statement once and resets it straight away, leaving the pair ready for the next
 * transaction.
 */
#include "bench/RawTransaction.h"

namespace spravka::bench {

RawTransaction::RawTransaction(sqlite3* db) : begin_(db, "BEGIN"), commit_(db, "COMMIT") {}

void RawTransaction::begin() {
    begin_.step();
    begin_.reset();
}

void RawTransaction::commit() {
    commit_.step();
    commit_.reset();
}

}  // namespace spravka::bench
