/*
 * Serves rows held in a vector through the cursor calls of a dataset. A read after or before a
 * record first finds that record's place by its id, then collects up to the asked count through
 * recordAt, which also counts the reads. rows_ and ids_ run in parallel by index, so deleteStored
 * takes the entry out of both and leaves the remaining ids ascending, as the binary search needs.
 */
#include "support/MemoryDataSet.h"

#include <algorithm>

namespace spravka::test {

MemoryDataSet::MemoryDataSet(std::string name, std::vector<std::string> fieldNames,
                             std::vector<std::vector<AnsiString>> rows, bool modifiable)
    : data::DataSet(std::move(name)),
      fieldNames_(std::move(fieldNames)),
      rows_(std::move(rows)),
      modifiable_(modifiable) {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        ids_.push_back(std::int64_t(i) + 1);
}

void MemoryDataSet::openCursor() {
    fields_.clear();
    for (std::size_t i = 0; i < fieldNames_.size(); ++i)
        fields_.push_back({fieldNames_[i], 40, data::FieldType::String, int(i)});
    // Opening again numbers the rows afresh: once id 2 of 1, 2, 3 is deleted, the last row turns
    // from 3 into 2, so a record read earlier may then name another row.
    ids_.resize(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i)
        ids_[i] = std::int64_t(i) + 1;
}

data::Record MemoryDataSet::recordAt(std::size_t row) {
    ++reads_;
    data::Record record;
    record.id = ids_[row];
    record.values = rows_[row];
    return record;
}

// The first row whose id is not less than the record's: ids grow with the row, so a removed row still has a place.
std::size_t MemoryDataSet::rowOf(const data::Record& record) const {
    return std::size_t(std::lower_bound(ids_.begin(), ids_.end(), record.id) - ids_.begin());
}

std::vector<data::Record> MemoryDataSet::readAfter(const data::Record* from, int count) {
    std::vector<data::Record> records;
    std::size_t row = 0;
    if (from) {
        row = rowOf(*from);
        // A deleted record needs no step, as its place already holds the next row: after id 2 in
        // ids 1, 3 reading starts at 3.
        if (row < ids_.size() && ids_[row] == from->id) ++row;
    }
    for (; row < rows_.size() && int(records.size()) < count; ++row)
        records.push_back(recordAt(row));
    return records;
}

std::vector<data::Record> MemoryDataSet::readBefore(const data::Record* from, int count) {
    std::vector<data::Record> records;
    std::size_t row = from ? rowOf(*from) : rows_.size();
    // Nearest row first: before id 4, a count of 2 gives ids 3 and 2.
    while (row > 0 && int(records.size()) < count)
        records.push_back(recordAt(--row));
    return records;
}

std::optional<data::Record> MemoryDataSet::reread(const data::Record& record) {
    std::size_t row = rowOf(record);
    if (row < ids_.size() && ids_[row] == record.id) return recordAt(row);
    return std::nullopt;
}

void MemoryDataSet::deleteStored(const data::Record& record) {
    std::size_t row = rowOf(record);
    if (row < ids_.size() && ids_[row] == record.id) {
        rows_.erase(rows_.begin() + std::ptrdiff_t(row));
        ids_.erase(ids_.begin() + std::ptrdiff_t(row));
    }
}

}  // namespace spravka::test
