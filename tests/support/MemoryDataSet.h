#pragma once

#include <string>
#include <vector>

#include "data/DataSet.h"

namespace spravka::test {

// A dataset over rows held in memory, for testing what controls and moves do without an engine. The row number is
// the record's id and key; rows can be removed behind the dataset's back, as another program would.
class MemoryDataSet : public data::DataSet {
public:
    MemoryDataSet(std::string name, std::vector<std::string> fieldNames, std::vector<std::vector<AnsiString>> rows,
                  bool modifiable = false);

    bool canModify() const override { return modifiable_; }
    std::vector<std::vector<AnsiString>>& rows() { return rows_; }
    int reads() const { return reads_; }  // records read through the cursor so far

protected:
    void openCursor() override;
    void closeCursor() override {}
    std::vector<data::Record> readAfter(const data::Record* from, int count) override;
    std::vector<data::Record> readBefore(const data::Record* from, int count) override;
    std::optional<data::Record> reread(const data::Record& record) override;
    void deleteStored(const data::Record& record) override;

private:
    data::Record recordAt(std::size_t row);
    std::size_t rowOf(const data::Record& record) const;

    std::vector<std::string> fieldNames_;
    std::vector<std::vector<AnsiString>> rows_;
    std::vector<std::int64_t> ids_;
    bool modifiable_;
    int reads_ = 0;
};

}  // namespace spravka::test
