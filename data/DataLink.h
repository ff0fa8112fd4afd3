#pragma once

namespace spravka::data {

class DataSet;
class DataSource;

// What a data-aware control is to its data source: attached to one at most, told of every change, and asked how
// many records it shows. A source freed first leaves its controls without one.
class DataLink {
public:
    DataLink() = default;
    virtual ~DataLink();
    DataLink(const DataLink&) = delete;
    DataLink& operator=(const DataLink&) = delete;

    DataSource* dataSource() const { return source_; }
    // Attaches to the source (none: detaches) and tells the control at once.
    void setDataSource(DataSource* source);
    // The source's dataset while it is open, otherwise none.
    DataSet* activeDataSet() const;

    // How many consecutive records the control shows at once; the dataset's record window is the largest need.
    virtual int recordWindowNeed() const { return 1; }

    // The source's dataset, its state, records, position or marks changed, or the source was pointed elsewhere.
    // Controls re-read what they show here and repaint at once.
    virtual void dataChanged() = 0;

    // The source is about to point at a dataset: a control bound to a field checks here that the dataset has it,
    // and throws the field-not-found error when it has not. Runs only for an open dataset.
    virtual void bindFields() {}

protected:
    // The control was attached to another source, or to none.
    virtual void sourceChanged() { dataChanged(); }

private:
    friend class DataSource;
    DataSource* source_ = nullptr;
};

}  // namespace spravka::data
