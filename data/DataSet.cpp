/*
 * Keeps a run of consecutive records read through a subclass's cursor, one of them current, and
 * moves, refills or edits around it. Moves go through scroll, which runs the reads and then tells
 * the sources and the after-scroll handler. Re-layouts go through fill or fillAroundBlank, which
 * read the neighbours into local lists and let assemble install them along with current_. The
 * window, current_, the marks, state_ and blankBefore_ must change in step: a closed dataset has
 * an empty window with both marks set, and in Insert the current entry is the blank.
 */
#include "data/DataSet.h"

#include <algorithm>
#include <cstdlib>

#include "data/DataSource.h"
#include "data/DatabaseError.h"

namespace spravka::data {

DataSet::DataSet(std::string name) : name_(std::move(name)) {}

DataSet::~DataSet() {
    // Controls may outlive the dataset: their sources let go of it and show the closed state.
    for (DataSource* source : std::vector<DataSource*>(sources_))
        source->datasetDestroyed();
}

// The state turns to Browse after the first read has succeeded, so a failure leaves the dataset
// inactive with its cursor closed again.
void DataSet::open() {
    if (active()) return;
    openCursor();
    try {
        window_ = readAfter(nullptr, windowSize_);
    } catch (...) {
        closeCursor();
        throw;
    }
    current_ = 0;
    bof_ = true;
    // The end mark is set here just for an empty dataset. With a single record it stays clear
    // until a move past that record finds nothing.
    eof_ = window_.empty();
    blankBefore_.reset();
    state_ = DataSetState::Browse;
    notifySources();
    if (AfterOpen) AfterOpen(*this);
    // The window is tested after AfterOpen has run, since that handler may itself have moved or
    // closed the dataset.
    if (!window_.empty()) raiseAfterScroll();
}

void DataSet::close() {
    if (!active()) return;
    state_ = DataSetState::Inactive;
    window_.clear();
    current_ = 0;
    bof_ = eof_ = true;
    blankBefore_.reset();
    closeCursor();
    notifySources();
}

bool DataSet::isEmpty() const {
    // A window that holds nothing but the pending blank counts as empty, because the blank is not
    // a stored record.
    return std::none_of(window_.begin(), window_.end(), [](const Record& r) { return !r.blank; });
}

// The pointer leads into window_, so it holds until the window next changes; insert copies the
// record for that reason.
const Record* DataSet::currentRecord() const {
    return window_.empty() ? nullptr : &window_[current_];
}

void DataSet::checkActive() const {
    if (!active()) throw DatabaseError(name_, reason::closedDataset);
}

void DataSet::checkBrowseMode() {
    checkActive();
    if (state_ != DataSetState::Insert) return;
    discardBlank();
    // The operation that follows may still fail; the list shows the discard in any case.
    notifySources();
}

void DataSet::raiseBeforeScroll() {
    if (BeforeScroll) BeforeScroll(*this);
}

void DataSet::raiseAfterScroll() {
    if (AfterScroll) AfterScroll(*this);
}

// A throwing before-scroll handler stops the move before anything is read or announced, as it runs
// outside the try block.
void DataSet::scroll(const std::function<void()>& move) {
    raiseBeforeScroll();
    try {
        readTogether(move);
    } catch (...) {
        // The controls and the after-scroll handler hear of a failed move too.
        notifySources();
        raiseAfterScroll();
        throw;
    }
    notifySources();
    raiseAfterScroll();
}

void DataSet::first() {
    checkBrowseMode();
    scroll([this] {
        window_ = readAfter(nullptr, windowSize_);
        current_ = 0;
        bof_ = true;
        eof_ = window_.empty();
    });
}

void DataSet::last() {
    checkBrowseMode();
    scroll([this] { landOnLast(); });
}

void DataSet::landOnLast() {
    std::vector<Record> records = readBefore(nullptr, windowSize_);
    std::reverse(records.begin(), records.end());
    window_ = std::move(records);
    // Current is the bottom entry: 5 records read give place 4. The start mark stays clear even
    // when just one record exists, as no read has looked above it.
    current_ = window_.empty() ? 0 : int(window_.size()) - 1;
    eof_ = true;
    bof_ = window_.empty();
}

// A window without records is the empty dataset's: nothing in it can move.
bool DataSet::canMove(int distance) const {
    // The marks make repeated moves past an end silent. The first next() on the last record reads,
    // finds nothing, sets eof_ and returns 0 with both scroll events; a second returns 0 without
    // either.
    return distance != 0 && !window_.empty() && !(distance > 0 && eof_) && !(distance < 0 && bof_);
}

int DataSet::moveBy(int distance) {
    checkBrowseMode();
    if (!canMove(distance)) return 0;
    int moved = 0;
    scroll([&] {
        bof_ = eof_ = false;
        for (; distance > 0; --distance, ++moved) {
            if (current_ < int(window_.size()) - 1) {
                ++current_;
                continue;
            }
            // At the bottom edge one record is fetched per step. With a window size of 3, records
            // A B C and C current, a step to D makes A B C D, drops A and leaves D current at
            // place 2.
            std::vector<Record> next = readAfter(&window_.back(), 1);
            if (next.empty()) {
                eof_ = true;
                break;
            }
            window_.push_back(std::move(next.front()));
            // More than one record can be surplus, because a smaller window size does not trim the
            // records already held.
            const int extra = int(window_.size()) - windowSize_;
            if (extra > 0) window_.erase(window_.begin(), window_.begin() + extra);
            current_ = int(window_.size()) - 1;
        }
        for (; distance < 0; ++distance, ++moved) {
            if (current_ > 0) {
                --current_;
                continue;
            }
            std::vector<Record> prior = readBefore(&window_.front(), 1);
            if (prior.empty()) {
                bof_ = true;
                break;
            }
            window_.insert(window_.begin(), std::move(prior.front()));
            if (int(window_.size()) > windowSize_) window_.resize(std::size_t(windowSize_));
            current_ = 0;
        }
    });
    return moved;
}

int DataSet::scrollBy(int distance) {
    checkBrowseMode();
    if (!canMove(distance)) return 0;
    int moved = 0;
    scroll([&] {
        bof_ = eof_ = false;
        // The window's records and, in the direction of the move, those that may enter it.
        std::vector<Record> run;
        // Both from and to are places in run, not in the window. Moving up, the records put in
        // front shift the current one, so from grows by their number.
        int from = current_;
        if (distance > 0) {
            std::vector<Record> entering = readAfter(&window_.back(), distance);
            run = window_;
            run.insert(run.end(), std::make_move_iterator(entering.begin()), std::make_move_iterator(entering.end()));
        } else {
            std::vector<Record> entering = readBefore(&window_.front(), -distance);
            run.assign(std::make_move_iterator(entering.rbegin()), std::make_move_iterator(entering.rend()));
            run.insert(run.end(), window_.begin(), window_.end());
            from += int(entering.size());
        }
        int to = from + distance;
        if (to >= int(run.size())) {
            to = int(run.size()) - 1;
            eof_ = true;
        } else if (to < 0) {
            to = 0;
            bof_ = true;
        }
        moved = std::abs(to - from);
        // The window's top moves as far as the current record does, held within run. With size 5,
        // current_ 2 and distance 3, three entering records give to 5 and top 3, so the place
        // stays 2; if just one enters, run has 6, top is held at 1 and the place becomes 4.
        const int top = std::clamp(to - current_, 0, std::max(0, int(run.size()) - windowSize_));
        const int end = std::min(int(run.size()), top + windowSize_);
        window_.assign(std::make_move_iterator(run.begin() + top), std::make_move_iterator(run.begin() + end));
        current_ = to - top;
    });
    return moved;
}

// With size 5 and before 2, two records are read above and up to two below. If none follow,
// addAbove fetches two more above and the record ends at place 4. The record is taken by value
// because callers pass one out of the window being replaced.
void DataSet::fill(Record record, int before) {
    before = std::clamp(before, 0, windowSize_ - 1);
    std::vector<Record> above = readBefore(&record, before);
    std::vector<Record> below = readAfter(&record, windowSize_ - 1 - int(above.size()));
    addAbove(above, &record, windowSize_ - 1 - int(above.size()) - int(below.size()));
    assemble(std::move(above), std::move(record), std::move(below));
}

// Started in front of a record, the blank has that record and the ones after it below; started after the last, it
// has none below. `at` null reads from the end of the data.
void DataSet::fillAroundBlank(int before) {
    before = std::clamp(before, 0, windowSize_ - 1);
    const Record* at = blankBefore_ ? &*blankBefore_ : nullptr;
    std::vector<Record> above = readBefore(at, before);
    std::vector<Record> below;
    const int room = windowSize_ - 1 - int(above.size());
    if (at && room > 0) {
        // The record the blank stands in front of takes one of the free places below, hence room -
        // 1 for those after it. If it is gone, the records after its old position fill all of
        // them.
        if (std::optional<Record> stored = reread(*at)) {
            below = readAfter(&*stored, room - 1);
            below.insert(below.begin(), std::move(*stored));
        } else {
            below = readAfter(at, room);
        }
    }
    addAbove(above, at, windowSize_ - 1 - int(above.size()) - int(below.size()));
    // The blank now stands in front of whatever is first below it, which is the next record when
    // the earlier one is gone, so a later discard lands there.
    if (!below.empty() && at) blankBefore_ = below.front();
    assemble(std::move(above), blankRecord(), std::move(below));
}

void DataSet::addAbove(std::vector<Record>& above, const Record* from, int room) {
    if (room <= 0) return;
    // Reading goes on from the farthest record already held, the last in the list, or from the
    // starting point when there is none above.
    std::vector<Record> more = readBefore(above.empty() ? from : &above.back(), room);
    above.insert(above.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// `above` holds the nearest record first.
void DataSet::assemble(std::vector<Record> above, Record current, std::vector<Record> below) {
    std::vector<Record> window;
    window.reserve(std::size_t(windowSize_));
    window.insert(window.end(), std::make_move_iterator(above.rbegin()), std::make_move_iterator(above.rend()));
    current_ = int(window.size());
    window.push_back(std::move(current));
    window.insert(window.end(), std::make_move_iterator(below.begin()), std::make_move_iterator(below.end()));
    window_ = std::move(window);
}

// Marks end up clear without a check of the ends; callers that need them right set them
// afterwards, as landBeside and setExactMarks do.
void DataSet::land(std::optional<Record> record, int before) {
    if (!record) {
        window_.clear();
        current_ = 0;
        bof_ = eof_ = true;
        return;
    }
    fill(std::move(*record), before);
    bof_ = eof_ = false;
}

void DataSet::reorder(std::optional<Record> record) {
    relay([&] {
        if (record)
            land(std::move(record), current_);
        else
            landOnLast();
        setExactMarks();
    });
}

// The place is tested first, so a neighbour is read just when the current record stands at the
// window's edge; a record above or below it in the window already proves that end is not reached.
// The current record must be a stored one here.
void DataSet::setExactMarks() {
    const Record* landed = currentRecord();
    if (!landed) {
        bof_ = eof_ = true;
        return;
    }
    bof_ = current_ == 0 && readBefore(landed, 1).empty();
    eof_ = current_ == int(window_.size()) - 1 && readAfter(landed, 1).empty();
}

// The copy is needed because land and landOnLast install their window before setExactMarks reads
// again, and that later read can fail too.
void DataSet::relay(const std::function<void()>& reads) {
    std::vector<Record> window = window_;
    const int current = current_;
    const bool bof = bof_, eof = eof_;
    try {
        readTogether(reads);
    } catch (...) {
        window_ = std::move(window);
        current_ = current;
        bof_ = bof;
        eof_ = eof;
        throw;
    }
}

void DataSet::placeCurrentAt(int place) {
    checkActive();
    refill(place);
    notifySources();
}

// The marks are left alone, since the current record stays the same and just its neighbours are
// read again. DataSource calls this directly when it is pointed at an open dataset.
void DataSet::refill(int place) {
    if (state_ == DataSetState::Insert)
        readTogether([&] { fillAroundBlank(place); });
    else if (!window_.empty())
        readTogether([&] { fill(window_[std::size_t(current_)], place); });
}

const Field* DataSet::findField(std::string_view fieldName) const {
    for (const Field& field : fields_)
        if (sameName(field.fieldName, fieldName)) return &field;
    return nullptr;
}

const Field& DataSet::fieldByName(std::string_view fieldName) const {
    if (const Field* field = findField(fieldName)) return *field;
    throw DatabaseError(name_, reason::fieldNotFound(std::string(fieldName)));
}

Record DataSet::blankRecord() const {
    Record blank;
    // One empty value per field lets the blank be indexed by field like a stored record.
    blank.values.assign(fields_.size(), AnsiString());
    blank.blank = true;
    return blank;
}

void DataSet::insert() {
    checkBrowseMode();
    if (!canModify()) throw DatabaseError(name_, reason::readOnlyDataset);
    // In an empty dataset the blank stands after the last record, there being none.
    if (const Record* current = currentRecord())
        blankBefore_ = *current;
    else
        blankBefore_.reset();
    // The blank takes the current place and pushes the rest down, so current_ needs no change.
    // With a window size of 1 the old record is pushed out and the blank alone remains.
    window_.insert(window_.begin() + current_, blankRecord());
    if (int(window_.size()) > windowSize_) window_.pop_back();
    state_ = DataSetState::Insert;
    notifySources();
}

void DataSet::append() {
    checkBrowseMode();
    if (!canModify()) throw DatabaseError(name_, reason::readOnlyDataset);
    // One place is kept for the blank. The read comes before any change, so when it fails the
    // dataset is still browsing its old window.
    std::vector<Record> records = readBefore(nullptr, windowSize_ - 1);
    std::reverse(records.begin(), records.end());
    records.push_back(blankRecord());
    window_ = std::move(records);
    current_ = int(window_.size()) - 1;
    bof_ = window_.size() == 1;
    eof_ = true;
    blankBefore_.reset();
    state_ = DataSetState::Insert;
    notifySources();
}

// The discard itself happens in checkBrowseMode; in any other state, closed included, this does
// nothing.
void DataSet::cancel() {
    if (state_ == DataSetState::Insert) checkBrowseMode();
}

// The blank stays pending when a read fails.
void DataSet::discardBlank() {
    relay([&] {
        if (!blankBefore_) {
            landOnLast();
        } else if (std::optional<Record> stored = reread(*blankBefore_)) {
            fill(std::move(*stored), current_);
        } else {
            landBeside(*blankBefore_, current_);
        }
        setExactMarks();
    });
    // Cleared after relay has succeeded, because the reads start from this record and a failed
    // discard must be repeatable.
    blankBefore_.reset();
    state_ = DataSetState::Browse;
}

void DataSet::deleteRecord() {
    checkActive();
    if (state_ == DataSetState::Insert) {
        cancel();
        return;
    }
    if (isEmpty()) throw DatabaseError(name_, reason::emptyDataset);
    if (!canModify()) throw DatabaseError(name_, reason::readOnlyDataset);
    // A copy, because landing replaces the window while the neighbours are still being looked up
    // from this record.
    Record gone = window_[current_];
    int place = current_;
    deleteStored(gone);
    readTogether([&] { landBeside(gone, place); });
    notifySources();
}

// The cursor reads must accept a record whose row no longer exists and take it as a position. With
// B deleted from A B C, C becomes current in B's place; with C deleted, B does.
void DataSet::landBeside(const Record& gone, int place) {
    std::vector<Record> after = readAfter(&gone, 1);
    if (!after.empty()) {
        land(std::move(after.front()), place);
    } else {
        std::vector<Record> before = readBefore(&gone, 1);
        if (before.empty()) {
            land(std::nullopt, 0);
        } else {
            land(std::move(before.front()), place);
            // Set after land, which clears both marks.
            eof_ = true;
        }
    }
}

// A subclass whose canModify answers true has to override this, or deleting ends in the read-only
// error.
void DataSet::deleteStored(const Record&) {
    throw DatabaseError(name_, reason::readOnlyDataset);
}

void DataSet::notifySources() {
    // Iterates over a copy, because a control that is told of the change may point a source
    // elsewhere, which alters sources_.
    for (DataSource* source : std::vector<DataSource*>(sources_))
        source->notifyLinks();
}

void DataSet::addSource(DataSource* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
    updateWindowSize();
}

void DataSet::removeSource(DataSource* source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
    updateWindowSize();
}

void DataSet::updateWindowSize() {
    // Starting at 1 keeps windowSize_ - 1 from going negative, which the clamps in fill and
    // fillAroundBlank rely on.
    int size = 1;
    for (DataSource* source : sources_)
        size = std::max(size, source->recordWindowNeed());
    windowSize_ = size;
    // The records stay as read, a pending blank among them; the next read lays the window in its new size.
}

}  // namespace spravka::data
