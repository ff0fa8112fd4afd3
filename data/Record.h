#pragma once

#include <cstdint>
#include <vector>

#include "data/SqlValue.h"
#include "system/AnsiString.h"

namespace spravka::data {

// One record of a dataset's record window. `id` names the stored row (the table's rowid, the query's row number);
// `key` is its key in the dataset's current order, so that moves can continue from it; `values` hold one text per
// field of the dataset, in field order.
struct Record {
    std::int64_t id = 0;
    std::vector<SqlValue> key;
    std::vector<AnsiString> values;
    bool blank = false;  // a started record that is not stored
};

}  // namespace spravka::data
