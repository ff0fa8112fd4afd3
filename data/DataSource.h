#pragma once

#include <vector>

namespace spravka::data {

class DataSet;
class DataLink;

// What data-aware controls attach to: one reference to a dataset, which can be pointed elsewhere at any time.
class DataSource {
public:
    DataSource() = default;
    ~DataSource();
    DataSource(const DataSource&) = delete;
    DataSource& operator=(const DataSource&) = delete;

    DataSet* dataSet() const { return dataSet_; }
    // Every control lets go of the old dataset and shows the closed state, then the new dataset's window is filled
    // anew around its current record (records after it first; a pending blank record stays, among the stored
    // records around it) and every control attaches to it. Also when the dataset is the one already set.
    void setDataSet(DataSet* dataSet);

    void addLink(DataLink* link);
    void removeLink(DataLink* link);
    int recordWindowNeed() const;

private:
    friend class DataSet;
    void notifyLinks();
    void datasetDestroyed();

    DataSet* dataSet_ = nullptr;
    std::vector<DataLink*> links_;
};

}  // namespace spravka::data
