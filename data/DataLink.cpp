/*
 * Keeps a link and its source registered with each other, so that whichever is destroyed first
 * clears the other's reference.
 */
#include "data/DataLink.h"

#include "data/DataSet.h"
#include "data/DataSource.h"

namespace spravka::data {

DataLink::~DataLink() {
    if (source_) source_->removeLink(this);
}

void DataLink::setDataSource(DataSource* source) {
    if (source == source_) return;
    if (source_) source_->removeLink(this);
    source_ = source;
    if (source_) source_->addLink(this);
    // Runs last, so the control already sees the new source.
    sourceChanged();
}

DataSet* DataLink::activeDataSet() const {
    DataSet* dataSet = source_ ? source_->dataSet() : nullptr;
    return dataSet && dataSet->active() ? dataSet : nullptr;
}

}  // namespace spravka::data
