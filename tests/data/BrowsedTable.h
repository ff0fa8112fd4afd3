#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/DataSource.h"
#include "data/Query.h"
#include "data/Table.h"
#include "support/RecordingLink.h"
#include "support/SubscriberFile.h"

namespace spravka::test {

// Declares the table of a directory as the window's layout does: file, tag IND_NTEL and the five field objects.
void describeAsTheWindowDoes(data::Table& table, const std::filesystem::path& directory);

// Opens the window's pattern query on `query`: every subscriber whose `column` is LIKE `pattern`, read as `mode` says.
void openPatternQuery(data::Query& query, const std::string& column, const AnsiString& pattern,
                      data::FetchMode mode = data::FetchMode::All);

// The telephone numbers of a dataset's window, the current one in brackets: "100100 [200200] 300300"; "-" for a
// record without number, "_" for a blank one, "" for an empty window.
std::string shownNumbers(const data::DataSet& dataSet);

// Plays one action of the letters every dataset takes: f first, l last, n next, p prior, d delete, i insert a blank
// record, c cancel it. False for any other letter, which is left to the caller.
bool playDataSetAction(data::DataSet& dataSet, char action);

// The subscriber table of a directory as the window has it: the five field objects, tag IND_NTEL, and a list that
// shows three records. It is not opened here, so that a test can first break the file or start another process.
struct BrowsedTable {
    explicit BrowsedTable(const std::filesystem::path& directory);

    data::Table table{"tblLico"};
    data::DataSource source;
    RecordingLink list{source, 3};

    // The window's telephone numbers, as shownNumbers gives them.
    std::string shown() const;

    // Plays user actions, separated by blanks: the letters of playDataSetAction, s:X nearest search, e:X exact search
    // (a miss shows as "miss"), t:TAG select a tag. Answers what the list shows afterwards, or the message of the first
    // action that fails.
    std::string play(const std::string& actions);
};

// Nine subscribers numbered 100100 to 900900, filed in an order that is neither the number's nor the name's.
std::vector<Subscriber> nineSubscribers();

// The message of what the action throws, or "ok".
std::string outcomeOf(const std::function<void()>& action);

// The rows of a file as another program reads them: every column of every row in rowid order, one line each.
std::string everyRow(const std::filesystem::path& file);
std::string integrityOf(const std::filesystem::path& file);

}  // namespace spravka::test
