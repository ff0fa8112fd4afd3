/*
 * Plays user actions on a table and turns what the list would show into short text that a test can
 * compare as one string. BrowsedTable::play splits a script into actions and runs them inside
 * outcomeOf, which turns an exception into its message; when nothing was thrown, the answer is the
 * window as shownNumbers writes it. The functions at the end make subscribers to fill a file with
 * and read a file back by SQL instead of through the table object.
 */
#include "data/BrowsedTable.h"

#include <exception>
#include <map>
#include <stdexcept>

namespace spravka::test {

void describeAsTheWindowDoes(data::Table& table, const std::filesystem::path& directory) {
    table.setDatabaseName(directory.string());
    table.setTableName("abon.adt");
    table.setIndexName("IND_NTEL");
    table.addFieldObject("ntel", 20);
    table.addFieldObject("Vlad", 80);
    table.addFieldObject("ADR", 120);
    table.addFieldObject("Sadr", 50);
    table.addFieldObject("PLACE", 60);
}

void openPatternQuery(data::Query& query, const std::string& column, const AnsiString& pattern, data::FetchMode mode) {
    query.close();
    query.clearSql();
    query.addSql("SELECT * FROM ABON");
    // A parameter can stand only for a value, so the column name is put into the text itself,
    // while the pattern is bound and needs no quoting.
    query.addSql("WHERE " + column + " LIKE :pattern");
    query.paramByName("pattern").value = pattern;
    query.setFetchMode(mode);
    query.open();
}

std::string shownNumbers(const data::DataSet& dataSet) {
    std::string out;
    for (int i = 0; i < int(dataSet.window().size()); ++i) {
        const data::Record& record = dataSet.window()[std::size_t(i)];
        // The blank flag is tested first, so the values of a blank record are not looked at.
        std::string ntel = record.blank ? "_" : record.values[0].empty() ? "-" : record.values[0];
        if (!out.empty()) out += ' ';
        out += i == dataSet.current() ? "[" + ntel + "]" : ntel;
    }
    return out;
}

bool playDataSetAction(data::DataSet& dataSet, char action) {
    using data::DataSet;
    // The pointers are to members of the base class, so the same letters work for tables, queries
    // and in-memory datasets alike.
    static const std::map<char, void (DataSet::*)()> played = {
        {'f', &DataSet::first},        {'l', &DataSet::last},   {'n', &DataSet::next},  {'p', &DataSet::prior},
        {'d', &DataSet::deleteRecord}, {'i', &DataSet::insert}, {'c', &DataSet::cancel}};
    auto found = played.find(action);
    if (found == played.end()) return false;
    (dataSet.*found->second)();
    return true;
}

BrowsedTable::BrowsedTable(const std::filesystem::path& directory) {
    // The list has already been linked to the source, since members are built before this body
    // runs.
    describeAsTheWindowDoes(table, directory);
    source.setDataSet(&table);
}

std::string BrowsedTable::shown() const {
    return shownNumbers(table);
}

std::string BrowsedTable::play(const std::string& actions) {
    // Holds the result of the latest exact search, so a miss still shows after later moves:
    // "e:999999 n" gives "miss " and then the window.
    std::string prefix;
    std::string failure = outcomeOf([&] {
        std::size_t start = 0;
        while (start < actions.size()) {
            std::size_t end = actions.find(' ', start);
            if (end == std::string::npos) end = actions.size();
            std::string action = actions.substr(start, end - start);
            // After the last action this steps past the end of the string, which ends the loop.
            start = end + 1;
            // Skips the letter and the colon: "s:200" gives "200", while "s:" and "s" give an
            // empty argument.
            std::string argument = action.size() > 2 ? action.substr(2) : "";
            switch (action[0]) {
                case 's':
                    table.seekNearest({argument});
                    break;
                case 'e':
                    prefix = table.seekExact({argument}) ? "" : "miss ";
                    break;
                case 't':
                    table.setIndexName(argument);
                    break;
                default:
                    if (!playDataSetAction(table, action[0])) throw std::invalid_argument("no such action: " + action);
            }
        }
    });
    return failure == "ok" ? prefix + shown() : failure;
}

std::vector<Subscriber> nineSubscribers() {
    std::vector<Subscriber> out;
    const char* owners[] = {"ЕГОРОВ",   "АНДРЕЕВ", "ЖУКОВ",  "БОРИСОВ", "ИЛЬИН",
                            "ВАСИЛЬЕВ", "ЗАЙЦЕВ",  "ГРОМОВ", "ДЕНИСОВ"};
    // The digit also picks the owner, counted from 1: 5 gives number 500500, the fifth owner and
    // "STREET F", padded with 27 blanks to 35 characters before the 15 digits.
    for (int i : {5, 2, 8, 1, 9, 4, 7, 3, 6}) {
        std::string number = std::to_string(i) + "00" + std::to_string(i) + "00";
        std::string street = std::string("STREET ") + char('A' + i);
        out.push_back(
            subscriber(number, owners[i - 1], street + std::string(35 - street.size(), ' ') + "000010000000000"));
    }
    return out;
}

// Only exceptions derived from std::exception become text; anything else passes on to the test.
std::string outcomeOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "ok";
}

std::string everyRow(const std::filesystem::path& file) {
    std::string out;
    // quote() keeps NULL, an empty text and a number apart, which plain concatenation would not: a
    // single NULL would make the whole row NULL.
    for (const std::string& row : querySql(file,
                                           "SELECT rowid || '|' || quote(NTEL) || '|' || quote(VLAD) || '|' || "
                                           "quote(ADR) || '|' || quote(SADR) || '|' || quote(PLACE) "
                                           "FROM abon ORDER BY rowid"))
        out += row + "\n";
    return out;
}

std::string integrityOf(const std::filesystem::path& file) {
    std::vector<std::string> answer = querySql(file, "PRAGMA integrity_check");
    // SQLite answers one row, "ok", for a sound file, and otherwise a row for each problem, so
    // several rows are reduced to one word.
    return answer.size() == 1 ? answer.front() : "damaged";
}

}  // namespace spravka::test
