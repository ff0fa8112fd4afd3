/*
 * Moves an in-memory dataset with a three-record list attached and compares the visible window,
 * the start and end marks and the scroll events with what is expected. Listed wires dataset,
 * source and list together and opens the dataset; makeMove and play turn the data of a case into
 * calls, and shownNumbers turns the window into text such as "r1 [r2] r3". The parameterized
 * suites cover moves, scrolling, pending blank records and deletions, while the single tests cover
 * attaching, detaching and the order of destruction.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/BrowsedTable.h"
#include "data/DataSource.h"
#include "data/DatabaseError.h"
#include "support/MemoryDataSet.h"
#include "support/RecordingLink.h"

using spravka::data::DataSource;
using spravka::test::MemoryDataSet;
using spravka::test::playDataSetAction;
using spravka::test::RecordingLink;
using spravka::test::shownNumbers;

namespace {

// Rows of one column holding r1, r2 and so on, so a record's text tells its position in the
// result; a count of 0 gives an empty result.
std::vector<std::vector<std::string>> rows(int count) {
    std::vector<std::vector<std::string>> out;
    for (int i = 1; i <= count; ++i)
        out.push_back({"r" + std::to_string(i)});
    return out;
}

// Members are destroyed in reverse order, so the list goes before the source and the source before
// the dataset. The event handlers capture this, so a Listed must stay where it was built.
struct Listed {
    std::unique_ptr<MemoryDataSet> dataset;
    DataSource source;
    std::unique_ptr<RecordingLink> list;
    std::string events;

    explicit Listed(int count, bool modifiable = false) {
        dataset =
            std::make_unique<MemoryDataSet>("qryPhone", std::vector<std::string>{"NTEL"}, rows(count), modifiable);
        // The list is linked before the dataset opens, so the first window is already laid out for
        // three records.
        list = std::make_unique<RecordingLink>(source, 3);
        source.setDataSet(dataset.get());
        // Each event adds one letter, B before a scroll and A after it, so "BA" stands for one
        // complete move and the order can be checked too. Both handlers are set before the open,
        // whose own event is recorded as well.
        dataset->BeforeScroll = [this](auto&) { events += 'B'; };
        dataset->AfterScroll = [this](auto&) { events += 'A'; };
        dataset->open();
    }
};

}  // namespace

TEST(RecordWindow, OpensOnTheFirstRecordsWithTheStartMarkSet) {
    Listed listed(5);
    EXPECT_EQ(shownNumbers(*listed.dataset), "[r1] r2 r3");
    EXPECT_TRUE(listed.dataset->bof());
    EXPECT_FALSE(listed.dataset->eof());
    // Opening raises only the event after the scroll, so there is no B.
    EXPECT_EQ(listed.events, "A");
}

TEST(RecordWindow, OpeningAnEmptyResultRaisesNoScrollEventAndSetsBothMarks) {
    Listed listed(0);
    EXPECT_EQ(shownNumbers(*listed.dataset), "");
    EXPECT_TRUE(listed.dataset->bof() && listed.dataset->eof());
    EXPECT_EQ(listed.events, "");
}

namespace {

// Moves the dataset as a case says: 100 first, 200 last, otherwise a move by that many.
void makeMove(MemoryDataSet& dataset, int move) {
    // 100 and 200 are reserved as markers, so a case cannot ask for a move by exactly those
    // distances.
    if (move == 100)
        dataset.first();
    else if (move == 200)
        dataset.last();
    else
        dataset.moveBy(move);
}

}  // namespace

struct Moves {
    const char* name;
    int records;
    std::vector<int> moves;  // as makeMove takes them
    const char* window;
    bool bof, eof;
    const char* events;  // after the open
};

class RecordWindowMoves : public testing::TestWithParam<Moves> {};

TEST_P(RecordWindowMoves, KeepTheWindowMarksAndEvents) {
    const Moves& c = GetParam();
    Listed listed(c.records);
    // Drops the A that the open raised, so that only the moves of the case are compared.
    listed.events.clear();
    for (int move : c.moves)
        makeMove(*listed.dataset, move);
    EXPECT_EQ(shownNumbers(*listed.dataset), c.window);
    EXPECT_EQ(listed.dataset->bof(), c.bof);
    EXPECT_EQ(listed.dataset->eof(), c.eof);
    EXPECT_EQ(listed.events, c.events);
}

// The window shifts only when the current record would leave it: from r4 r5 [r6] two priors stay
// inside, and the third brings in r3. A step beyond the last record still raises BA once while the
// end mark is unset; after that, further steps raise nothing. On an empty result first and last
// raise their events, but relative moves do not.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordWindowMoves,
    testing::Values(Moves{"NextInsideTheWindow", 5, {1}, "r1 [r2] r3", false, false, "BA"},
                    Moves{"NextScrollsAtTheBottom", 5, {1, 1, 1}, "r2 r3 [r4]", false, false, "BABABA"},
                    Moves{"PageForwardScrollsWithTheSelection", 6, {3}, "r2 r3 [r4]", false, false, "BA"},
                    Moves{"PriorScrollsAtTheTop", 6, {200, -1, -1, -1}, "[r3] r4 r5", false, false, "BABABABA"},
                    Moves{"LastShowsInTheBottomPanel", 5, {200}, "r3 r4 [r5]", false, true, "BA"},
                    Moves{"LastOfTwoRecords", 2, {200}, "r1 [r2]", false, true, "BA"},
                    Moves{"NextOnTheLastRecordSetsTheEndMark", 1, {1}, "[r1]", false, true, "BA"},
                    Moves{"NextAtTheEndMarkMovesNothingAndRaisesNothing", 3, {200, 1}, "r1 r2 [r3]", false, true, "BA"},
                    Moves{"PriorAtTheStartMarkRaisesNothing", 3, {-1}, "[r1] r2 r3", true, false, ""},
                    Moves{"AMoveByZeroRaisesNothing", 3, {0}, "[r1] r2 r3", true, false, ""},
                    Moves{"FirstOnAnEmptyResultRaisesBoth", 0, {100, 200}, "", true, true, "BABA"},
                    Moves{"MovesOnAnEmptyResultRaiseNothing", 0, {1, -1}, "", true, true, ""},
                    Moves{"PastTheEndStopsAtTheLastRecord", 4, {10}, "r2 r3 [r4]", false, true, "BA"}),
    [](const auto& info) { return info.param.name; });

TEST(RecordWindow, RepointingTheSourcePutsTheCurrentRecordAtTheTopWhenTwoFollowIt) {
    Listed listed(6);
    listed.dataset->moveBy(3);  // r2 r3 [r4]
    listed.events.clear();
    // The source already has this dataset, yet setting it again lays the window out afresh from
    // the current record, with r5 and r6 filling the panels below.
    listed.source.setDataSet(listed.dataset.get());
    EXPECT_EQ(shownNumbers(*listed.dataset), "[r4] r5 r6");
    EXPECT_EQ(listed.events, "");  // nothing moved
}

TEST(RecordWindow, RepointingNearTheEndFillsFromBefore) {
    Listed listed(6);
    listed.dataset->last();
    listed.dataset->prior();  // r4 [r5] r6
    // Only r6 follows r5, so r4 is taken from before it to keep three records in view.
    listed.source.setDataSet(listed.dataset.get());
    EXPECT_EQ(shownNumbers(*listed.dataset), "r4 [r5] r6");
}

TEST(RecordWindow, PlacingTheCurrentRecordKeepsItWhereTheDataAllows) {
    Listed listed(6);
    listed.dataset->moveBy(1);  // r1 [r2] r3
    listed.dataset->moveBy(3);  // r3 r4 [r5]
    // Places count from 0, so 1 is the middle panel: r3 leaves at the top, r6 enters at the
    // bottom, and r5 stays current.
    listed.dataset->placeCurrentAt(1);
    EXPECT_EQ(shownNumbers(*listed.dataset), "r4 [r5] r6");
}

TEST(RecordWindow, WithoutLinkedControlsTheWindowKeepsItsRecordsUntilTheNextReadLaysItOut) {
    Listed listed(6);
    listed.dataset->moveBy(4);  // r3 r4 [r5]
    listed.source.setDataSet(nullptr);
    EXPECT_EQ(shownNumbers(*listed.dataset), "r3 r4 [r5]");
    // With no list attached, the next read leaves a window of a single record.
    listed.dataset->next();
    EXPECT_EQ(shownNumbers(*listed.dataset), "[r6]");
    // Nothing follows r6, so the returning list is filled with the two records before it.
    listed.source.setDataSet(listed.dataset.get());
    EXPECT_EQ(shownNumbers(*listed.dataset), "r4 r5 [r6]");
}

// A case for scrollBy, which moves the window and the current record together, unlike moveBy,
// which shifts the window only as far as it must.
struct Scrolling {
    const char* name;
    int records;
    std::vector<int> movesBefore;  // as makeMove takes them
    int distance;
    const char* window;
    bool bof, eof;
    const char* events;
    int reads;
};

class WindowScrolling : public testing::TestWithParam<Scrolling> {};

TEST_P(WindowScrolling, KeepsThePlaceOfTheCurrentRecordAndReadsOnlyWhatEnters) {
    const Scrolling& c = GetParam();
    Listed listed(c.records);
    for (int move : c.movesBefore)
        makeMove(*listed.dataset, move);
    listed.events.clear();
    // Opening and the moves before have read records too, so only the difference belongs to the
    // scroll.
    const int readBefore = listed.dataset->reads();
    listed.dataset->scrollBy(c.distance);
    EXPECT_EQ(shownNumbers(*listed.dataset), c.window);
    EXPECT_EQ(listed.dataset->bof(), c.bof);
    EXPECT_EQ(listed.dataset->eof(), c.eof);
    EXPECT_EQ(listed.events, c.events);
    EXPECT_EQ(listed.dataset->reads() - readBefore, c.reads);
}

// From r1 r2 [r3] a page of 3 gives r4 r5 [r6], with three reads. From r6 r7 [r8] only r9 and r10
// are left, so two are read, the current record stops at r10 and the end mark is set. Where the
// target is already in view nothing is read. Landing exactly on the last record, as with two
// records and a distance of 1, leaves the end mark unset.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowScrolling,
    testing::Values(Scrolling{"PageForwardFromTheBottomPanel", 10, {2}, 3, "r4 r5 [r6]", false, false, "BA", 3},
                    Scrolling{"PageForwardFromTheTopPanel", 10, {}, 3, "[r4] r5 r6", false, false, "BA", 3},
                    Scrolling{"PageBackFromTheLastRecord", 10, {200}, -3, "r5 r6 [r7]", false, false, "BA", 3},
                    Scrolling{"PageForwardPastTheEnd", 10, {7}, 3, "r8 r9 [r10]", false, true, "BA", 2},
                    Scrolling{
                        "PageForwardOntoTheLastShownRecord", 10, {200, -1}, 3, "r8 r9 [r10]", false, true, "BA", 0},
                    Scrolling{"PageBackPastTheStart", 10, {1}, -3, "[r1] r2 r3", true, false, "BA", 0},
                    Scrolling{"OneForward", 10, {}, 1, "[r2] r3 r4", false, false, "BA", 1},
                    Scrolling{"OneBack", 10, {200}, -1, "r7 r8 [r9]", false, false, "BA", 1},
                    Scrolling{"FewerRecordsThanTheWindow", 2, {}, 1, "r1 [r2]", false, false, "BA", 0},
                    Scrolling{"TowardsTheEndMarkNothing", 10, {200}, 1, "r8 r9 [r10]", false, true, "", 0},
                    Scrolling{"OnAnEmptyResultNothing", 0, {}, 1, "", true, true, "", 0}),
    [](const auto& info) { return info.param.name; });

TEST(RecordWindow, ControlsHearOfEveryChangeAndOnlyWhileAttached) {
    Listed listed(6);
    // Changes are counted from here, so those from attaching and opening do not matter; one move
    // must then notify exactly once.
    int before = listed.list->changes;
    listed.dataset->next();
    EXPECT_EQ(listed.list->changes, before + 1);
    listed.source.setDataSet(nullptr);
    // Taken after the source has let go, so a notification of the detaching itself is not counted
    // against the next move.
    int detached = listed.list->changes;
    listed.dataset->next();
    EXPECT_EQ(listed.list->changes, detached);
}

TEST(RecordWindow, TheDatasetMayBeFreedBeforeItsControls) {
    Listed listed(3);
    // The source must forget the freed dataset, because the list and the source are destroyed
    // later and would otherwise hold a dangling pointer.
    listed.dataset.reset();
    EXPECT_EQ(listed.source.dataSet(), nullptr);
}

TEST(RecordWindow, TheSourceMayBeFreedBeforeItsControls) {
    auto source = std::make_unique<DataSource>();
    auto control = std::make_unique<RecordingLink>(*source, 3);
    // The control must drop its pointer here, since its own destruction comes after that of the
    // source.
    source.reset();
    EXPECT_EQ(control->dataSource(), nullptr);
    control.reset();  // lets go of nothing
}

TEST(RecordWindow, ClosingEmptiesTheWindowAndMovesFailOnTheClosedDataset) {
    Listed listed(3);
    listed.dataset->close();
    EXPECT_EQ(shownNumbers(*listed.dataset), "");
    // Caught by hand because the message is checked as well as the type; FAIL leaves the test by
    // returning, so the handler does not see it.
    try {
        listed.dataset->next();
        FAIL();
    } catch (const spravka::data::DatabaseError& e) {
        EXPECT_STREQ(e.what(), "qryPhone: Cannot perform this operation on a closed dataset");
    }
}

TEST(BlankRecord, InsertStartsItAtTheCurrentPlaceAndCancelBringsTheRecordsBack) {
    Listed listed(5, true);
    listed.dataset->next();  // r1 [r2] r3
    // The blank takes the panel of r2 and pushes it down, so r3 drops out of view until the
    // cancel. It is not added to the stored rows, which stay at five.
    listed.dataset->insert();
    EXPECT_EQ(shownNumbers(*listed.dataset), "r1 [_] r2");
    listed.dataset->cancel();
    EXPECT_EQ(shownNumbers(*listed.dataset), "r1 [r2] r3");
    EXPECT_EQ(listed.dataset->rows().size(), 5u);
}

TEST(BlankRecord, AppendStartsItUnderTheLastTwoRecordsWithTheEndMarkSet) {
    Listed listed(5, true);
    // The blank takes the bottom panel, so r3 is out of view until the cancel lets it back in.
    listed.dataset->append();
    EXPECT_EQ(shownNumbers(*listed.dataset), "r4 r5 [_]");
    EXPECT_TRUE(listed.dataset->eof());
    listed.dataset->cancel();
    EXPECT_EQ(shownNumbers(*listed.dataset), "r3 r4 [r5]");
}

// Plays actions on the dataset, separated by blanks: the letters of playDataSetAction, a append, x the list let go of
// the dataset, r the list pointed at it again.
void play(Listed& listed, const std::string& actions) {
    for (std::size_t start = 0; start < actions.size();) {
        // After the last action find gives npos, the largest size_t, so the minimum is the length
        // of the string.
        std::size_t end = std::min(actions.find(' ', start), actions.size());
        switch (actions[start]) {
            case 'a':
                listed.dataset->append();
                break;
            case 'x':
                listed.source.setDataSet(nullptr);
                break;
            case 'r':
                listed.source.setDataSet(listed.dataset.get());
                break;
            default:
                // ADD_FAILURE marks the test as failed but lets the remaining actions run.
                if (!playDataSetAction(*listed.dataset, actions[start]))
                    ADD_FAILURE() << "no such action: " << actions.substr(start, end - start);
        }
        start = end + 1;
    }
}

struct Blank {
    const char* name;
    int records;
    const char* actions;
    const char* window;
    bool bof, eof;
    // Whether the blank record is still waiting, with the dataset in its Insert state, once the
    // actions are done.
    bool pending;
};

class PendingBlankRecord : public testing::TestWithParam<Blank> {};

TEST_P(PendingBlankRecord, StandsBeforeItsRecordAndGivesItBackWithExactMarks) {
    const Blank& c = GetParam();
    Listed listed(c.records, true);
    play(listed, c.actions);
    EXPECT_EQ(shownNumbers(*listed.dataset), c.window);
    EXPECT_EQ(listed.dataset->bof(), c.bof);
    EXPECT_EQ(listed.dataset->eof(), c.eof);
    EXPECT_EQ(listed.dataset->state() == spravka::data::DataSetState::Insert, c.pending);
    // The blank is not counted as a row, and deleting it must not remove the record it stands
    // before.
    EXPECT_EQ(int(listed.dataset->rows().size()), c.records);
}

// A blank started at r3 stands before r3, and moves count from r3, not from the blank: next
// reaches r4 and prior reaches r2. Attaching the list again puts the blank at the top with r3 and
// r4 below; an appended blank has nothing after it, so r9 and r10 are shown above. Cancelling
// brings back the marks too, such as the start mark at r1. A cancel while no list is attached
// leaves just the one current record in the window.
INSTANTIATE_TEST_SUITE_P(
    Cases, PendingBlankRecord,
    testing::Values(Blank{"InTheBottomPanelCancelled", 10, "n n i c", "r1 r2 [r3]", false, false, false},
                    Blank{"AtTheFirstRecordCancelled", 10, "i c", "[r1] r2 r3", true, false, false},
                    Blank{"AtTheLastRecordCancelled", 10, "l i c", "r8 r9 [r10]", false, true, false},
                    Blank{"AfterTheLastCancelled", 10, "a c", "r8 r9 [r10]", false, true, false},
                    Blank{"AfterTheOnlyRecordCancelled", 1, "a c", "[r1]", true, true, false},
                    Blank{"InAnEmptyDatasetCancelled", 0, "i c", "", true, true, false},
                    Blank{"DeletedInsteadOfTheRecord", 10, "n n i d", "r1 r2 [r3]", false, false, false},
                    Blank{"NextMovesOnFromItsRecord", 10, "n n i n", "r2 r3 [r4]", false, false, false},
                    Blank{"PriorMovesBackFromItsRecord", 10, "n n i p", "r1 [r2] r3", false, false, false},
                    Blank{"RepointedShowsItsRecordAndTheOnesAfter", 10, "n n i r", "[_] r3 r4", false, false, true},
                    Blank{"AfterTheLastRepointedShowsTheLastRecords", 10, "a r", "r9 r10 [_]", false, true, true},
                    Blank{"InAnEmptyDatasetRepointed", 0, "i r", "[_]", true, true, true},
                    Blank{"RepointedThenCancelled", 10, "n n i x r c", "[r3] r4 r5", false, false, false},
                    Blank{"CancelledWhileNoListShowsIt", 10, "n n i x c", "[r3]", false, false, false},
                    Blank{"AfterTheLastCancelledWhileNoListShowsIt", 10, "a x c", "[r10]", false, true, false}),
    [](const auto& info) { return info.param.name; });

TEST(BlankRecord, AMoveSettlesItFirst) {
    Listed listed(5, true);
    listed.dataset->insert();
    // The move discards the waiting blank by itself, with no cancel needed, and the dataset is
    // back in Browse.
    listed.dataset->last();
    EXPECT_EQ(shownNumbers(*listed.dataset), "r3 r4 [r5]");
    EXPECT_EQ(listed.dataset->state(), spravka::data::DataSetState::Browse);
}

TEST(BlankRecord, ADatasetThatCannotBeModifiedRefusesIt) {
    Listed listed(3, false);
    EXPECT_THROW(listed.dataset->insert(), spravka::data::DatabaseError);
    // The refused insert must leave no blank behind, and r1 stays current.
    EXPECT_EQ(shownNumbers(*listed.dataset), "[r1] r2 r3");
}

struct Deletion {
    const char* name;
    int records;
    int moveBefore;  // as makeMove takes it
    const char* window;
};

class DeletingRecords : public testing::TestWithParam<Deletion> {};

TEST_P(DeletingRecords, RereadsAroundThePlaceWhereItStood) {
    const Deletion& c = GetParam();
    Listed listed(c.records, true);
    // A value of 0 is a move by nothing, so the first record is the one deleted.
    makeMove(*listed.dataset, c.moveBefore);
    listed.dataset->deleteRecord();
    EXPECT_EQ(shownNumbers(*listed.dataset), c.window);
    EXPECT_EQ(int(listed.dataset->rows().size()), c.records - 1);
}

// The record after the deleted one takes over its panel: without r2, r3 moves into the middle and
// r4 enters below. The last record has none after it, so r4 becomes current and r2 enters at the
// top.
INSTANTIATE_TEST_SUITE_P(Cases, DeletingRecords,
                         testing::Values(Deletion{"TheFirst", 5, 0, "[r2] r3 r4"},
                                         Deletion{"InTheMiddlePanel", 5, 1, "r1 [r3] r4"},
                                         Deletion{"TheLast", 5, 200, "r2 r3 [r4]"}, Deletion{"TheOnlyOne", 1, 0, ""}),
                         [](const auto& info) { return info.param.name; });

TEST(DeletingRecords, AnEmptyDatasetHasNothingToDelete) {
    Listed listed(0, true);
    try {
        listed.dataset->deleteRecord();
        FAIL();
    } catch (const spravka::data::DatabaseError& e) {
        EXPECT_STREQ(e.what(), "qryPhone: Cannot perform this operation on an empty dataset");
    }
}

TEST(DeletingRecords, ABlankRecordIsDiscardedInstead) {
    Listed listed(3, true);
    listed.dataset->insert();
    // The blank stands before r1, so a delete that reached the stored rows would take r1 away and
    // leave two.
    listed.dataset->deleteRecord();
    EXPECT_EQ(shownNumbers(*listed.dataset), "[r1] r2 r3");
    EXPECT_EQ(listed.dataset->rows().size(), 3u);
}
