#pragma once

namespace spravka::data {

class DataSource;

// What a data-aware control is to its data source: told of every change, and asked how many records it shows.
class DataLink {
public:
    virtual ~DataLink() = default;

    // How many consecutive records the control shows at once; the dataset's record window is the largest need.
    virtual int recordWindowNeed() const { return 1; }

    // The source's dataset, its state, records, position or marks changed, or the source was pointed elsewhere.
    // Controls re-read what they show here and repaint at once.
    virtual void dataChanged() = 0;

    // The source is about to point at a dataset: a control bound to a field checks here that the dataset has it,
    // and throws the field-not-found error when it has not. Runs only for an open dataset.
    virtual void bindFields() {}
};

}  // namespace spravka::data
