#pragma once

#include "data/DataLink.h"
#include "data/DataSet.h"
#include "data/DataSource.h"

namespace spravka::test {

// A control stand-in: attached to a source, it needs `need` records and counts what it is told.
class RecordingLink : public data::DataLink {
public:
    RecordingLink(data::DataSource& source, int need) : need_(need) { setDataSource(&source); }

    int recordWindowNeed() const override { return need_; }
    void dataChanged() override { ++changes; }

    int changes = 0;

private:
    int need_;
};

}  // namespace spravka::test
