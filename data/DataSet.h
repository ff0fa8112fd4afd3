#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Field.h"
#include "data/Record.h"

namespace spravka::data {

class DataSource;

enum class DataSetState { Inactive, Browse, Insert };

// A dataset with a current record and a record window: the run of consecutive records that its linked controls
// show at once, the current one among them. Subclasses supply the stored records through a cursor (the reads
// below); this class keeps the window, the at-start and at-end marks, the scroll events and the blank record.
class DataSet {
public:
    using Event = std::function<void(DataSet&)>;

    explicit DataSet(std::string name);
    virtual ~DataSet();
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    const std::string& name() const { return name_; }

    Event BeforeScroll;
    Event AfterScroll;
    Event AfterOpen;

    void open();
    void close();
    void setActive(bool active) { active ? open() : close(); }
    bool active() const { return state_ != DataSetState::Inactive; }
    DataSetState state() const { return state_; }

    // Moves. A move that cannot go anywhere (by zero records, towards an end whose mark is set, or in a window
    // without records) raises no scroll event; first and last always raise both, also on an empty dataset.
    void first();
    void last();
    // The current record moves inside the window and the window scrolls at its edges. Answers how many records it
    // moved.
    int moveBy(int distance);
    // The window scrolls with the current record, which keeps its place in it where the data allows; only the
    // records that enter the window are read.
    int scrollBy(int distance);
    void next() { moveBy(1); }
    void prior() { moveBy(-1); }
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }
    bool isEmpty() const;

    // The record window, top to bottom, and the current record's place in it.
    const std::vector<Record>& window() const { return window_; }
    int current() const { return current_; }
    const Record* currentRecord() const;
    // Re-reads the window so that the current record stands `place` records from its top, where the data allows.
    void placeCurrentAt(int place);

    const std::vector<Field>& fields() const { return fields_; }
    const Field* findField(std::string_view fieldName) const;
    const Field& fieldByName(std::string_view fieldName) const;

    // Editing: a blank record can be started in front of the current record or after the last one, and discarded;
    // it is never stored. A discard makes the record it was started in front of current again (the last record
    // for one started after the last), read anew, in the blank's place, with each mark set exactly. Deleting
    // removes the stored row.
    virtual bool canModify() const { return false; }
    void insert();
    void append();
    void cancel();
    void deleteRecord();
    // Fails on a closed dataset; discards a started record, and the controls hear of it.
    void checkBrowseMode();

protected:
    // The cursor. `from` is a record of this dataset; without one, the reads start at the beginning or the end.
    // readBefore returns the nearest record first.
    virtual void openCursor() = 0;
    virtual void closeCursor() = 0;
    virtual std::vector<Record> readAfter(const Record* from, int count) = 0;
    virtual std::vector<Record> readBefore(const Record* from, int count) = 0;
    // The same stored row, read anew in the current order; none when it is gone.
    virtual std::optional<Record> reread(const Record& record) = 0;
    virtual void deleteStored(const Record& record);
    // Runs several reads of one operation together, so that they see one state of the data and take the engine's
    // locks once.
    virtual void readTogether(const std::function<void()>& reads) { reads(); }

    void checkActive() const;
    int windowSize() const { return windowSize_; }
    // Fills the window around `record` (up to `before` records above it, then below it, then more above where the
    // end left room) and makes it current; an absent record empties the window. Marks are cleared (set when empty).
    void land(std::optional<Record> record, int before);
    // Fills the window from the last record backwards, the last record current and the at-end mark set.
    void landOnLast();
    // The current record in a new order: its neighbours read anew, its place in the window kept where the data
    // allows, each mark set exactly. Without one (it is gone) the last record becomes current. When a read fails,
    // the window and the marks stay as they were.
    void reorder(std::optional<Record> record);
    void notifySources();
    // A move of the current record: before-scroll, the move, then the controls and after-scroll, also when the
    // move fails.
    void scroll(const std::function<void()>& move);

    std::vector<Field> fields_;

private:
    friend class DataSource;
    void addSource(DataSource* source);
    void removeSource(DataSource* source);
    void updateWindowSize();
    bool canMove(int distance) const;
    void refill(int place);
    void fill(Record record, int before);
    // The window around a pending blank record, the blank `before` records from its top where the data allows.
    void fillAroundBlank(int before);
    // Reads more records above where the end of the data left room below.
    void addAbove(std::vector<Record>& above, const Record* from, int room);
    void assemble(std::vector<Record> above, Record current, std::vector<Record> below);
    // Each mark set when the current record stands at that end of the data.
    void setExactMarks();
    // Runs reads that lay the window anew; when one fails, the window and the marks stay as they were.
    void relay(const std::function<void()>& reads);
    Record blankRecord() const;
    void discardBlank();
    // After a delete: the record after the one gone, or the one before it when it was the last.
    void landBeside(const Record& gone, int place);
    void raiseBeforeScroll();
    void raiseAfterScroll();

    std::string name_;
    DataSetState state_ = DataSetState::Inactive;
    std::vector<Record> window_;
    int current_ = 0;
    int windowSize_ = 1;
    bool bof_ = true;
    bool eof_ = true;
    // The stored record a pending blank was started in front of; none for one started after the last record.
    std::optional<Record> blankBefore_;
    std::vector<DataSource*> sources_;
};

}  // namespace spravka::data
