/*
 * Joins the controls' links to one dataset: the links' needs pass up to size its record window,
 * and its changes pass down to each link. Both sides hold plain pointers, so whichever is
 * destroyed first clears the other's.
 */
#include "data/DataSource.h"

#include <algorithm>
#include <exception>

#include "data/DataLink.h"
#include "data/DataSet.h"

namespace spravka::data {

DataSource::~DataSource() {
    if (dataSet_) dataSet_->removeSource(this);
    // The pointers are cleared directly, without dataChanged, so the controls are not told at this
    // point.
    for (DataLink* link : links_)
        link->source_ = nullptr;
}

void DataSource::setDataSet(DataSet* dataSet) {
    if (dataSet_) dataSet_->removeSource(this);
    dataSet_ = nullptr;
    notifyLinks();
    if (!dataSet) return;
    dataSet_ = dataSet;
    // Registering comes before the refill, because it sets the window size that the refill reads
    // for.
    dataSet->addSource(this);
    // Every control attaches even when a read fails or one of them lacks its field; the first error is reported
    // after.
    std::exception_ptr firstError;
    if (dataSet->active()) {
        try {
            dataSet->refill(0);
        } catch (...) {
            firstError = std::current_exception();
        }
        for (DataLink* link : std::vector<DataLink*>(links_)) {
            try {
                link->bindFields();
            } catch (...) {
                if (!firstError) firstError = std::current_exception();
            }
        }
    }
    notifyLinks();
    if (firstError) std::rethrow_exception(firstError);
}

void DataSource::addLink(DataLink* link) {
    if (std::find(links_.begin(), links_.end(), link) == links_.end()) links_.push_back(link);
    if (dataSet_) dataSet_->updateWindowSize();
}

// A smaller need just lowers the size; the dataset's records are not read again here.
void DataSource::removeLink(DataLink* link) {
    links_.erase(std::remove(links_.begin(), links_.end(), link), links_.end());
    if (dataSet_) dataSet_->updateWindowSize();
}

int DataSource::recordWindowNeed() const {
    int need = 1;
    for (const DataLink* link : links_)
        need = std::max(need, link->recordWindowNeed());
    return need;
}

void DataSource::notifyLinks() {
    for (DataLink* link : std::vector<DataLink*>(links_))
        link->dataChanged();
}

void DataSource::datasetDestroyed() {
    // Cleared before the links are told, so that they find no dataset rather than one being
    // destroyed.
    dataSet_ = nullptr;
    notifyLinks();
}

}  // namespace spravka::data
