#pragma once

#include "data/DataLink.h"

namespace spravka::bench {

// Stands in for the record list: asks for three records and ignores every change.
class ThreePanels : public data::DataLink {
public:
    int recordWindowNeed() const override { return 3; }
    void dataChanged() override {}
};

}  // namespace spravka::bench
