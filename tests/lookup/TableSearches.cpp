/*
 * Observes the nearest searches of the window's table in one half and works out the expected
 * answers in the other. A recorder binds itself to the table's two scroll events: the first opens
 * an entry with the tag and address key, the second completes it with the record reached. The free
 * functions reach their answers without the window, by plain SQL over the file or by building the
 * key text. Text is cut and padded in the ANSI code page and handed out as UTF-8.
 */
#include "lookup/TableSearches.h"

#include "data/DataSet.h"
#include "data/Table.h"
#include "lookup/TfrmFiz.h"
#include "lookup/unitFiz.h"
#include "support/SubscriberFile.h"
#include "system/CodePage.h"

namespace spravka::test {

namespace {

// Yields "" both when there is no current record and when the table has no NTEL field.
std::string landedOn(const data::DataSet& table) {
    const data::Record* record = table.currentRecord();
    const data::Field* ntel = table.findField("NTEL");
    if (!record || !ntel) return "";
    return system::utf8FromAnsi(record->values[std::size_t(ntel->index)]);
}

// Doubles each apostrophe, so that О'К becomes 'О''К' and the literal does not end early.
std::string sqlLiteral(const std::string& text) {
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

TableSearches::TableSearches(lookup::TfrmFiz& form) : form_(form) {
    // The tag and key are read before the move, while they still are the ones it starts with; the
    // landing stays "" until AfterScroll fills it in.
    form_.tblLico->BeforeScroll = [this](data::DataSet&) {
        searches_.push_back({form_.tblLico->indexName(), system::utf8FromAnsi(lookup::addressKey), ""});
    };
    form_.tblLico->AfterScroll = [this](data::DataSet& table) {
        // After clear() there may be no entry to complete, and back() needs a non-empty vector.
        if (!searches_.empty()) searches_.back().landedOn = landedOn(table);
    };
}

TableSearches::~TableSearches() {
    // Both handlers capture this, so they must be unbound before the recorder goes; the form has
    // to outlive it.
    form_.tblLico->BeforeScroll = nullptr;
    form_.tblLico->AfterScroll = nullptr;
}

std::vector<std::string> TableSearches::tags() const {
    std::vector<std::string> tags;
    for (const TableSearch& search : searches_)
        tags.push_back(search.tag);
    return tags;
}

std::vector<std::string> TableSearches::landings() const {
    std::vector<std::string> landings;
    for (const TableSearch& search : searches_)
        landings.push_back(search.landedOn);
    return landings;
}

std::string nearestBySql(const std::filesystem::path& file, const std::string& column, int width,
                         const std::string& utf8Value) {
    AnsiString value = system::ansiFromUtf8(utf8Value);
    // The cut comes after the conversion, so width counts ANSI characters and not UTF-8 bytes.
    if (int(value.size()) > width) value.resize(std::size_t(width));
    // Appending width blanks keeps substr from running short: with width 6, a column "21" compared
    // over six characters reads "21" and four blanks. coalesce turns NULL into blanks too.
    std::string padded = "(coalesce(" + column + ", '') || '" + std::string(std::size_t(width), ' ') + "')";
    std::string prefix = "substr(" + padded + ", 1, " + std::to_string(value.size()) + ") COLLATE BINARY";
    std::vector<std::string> found =
        querySql(file, "SELECT NTEL FROM abon WHERE " + prefix + " >= " + sqlLiteral(system::utf8FromAnsi(value)) +
                           " ORDER BY " + column + ", rowid LIMIT 1");
    // Nothing is at or above the value, so the last record in the same order answers; an empty
    // file leaves "".
    if (found.empty()) found = querySql(file, "SELECT NTEL FROM abon ORDER BY " + column + " DESC, rowid DESC LIMIT 1");
    return found.empty() ? "" : found.front();
}

std::string sadr(const std::string& street, const std::string& house, const std::string& building,
                 const std::string& apartment) {
    // Takes up to five characters: "12" gives "00012" and an empty text "00000". With the street's
    // 35 the key comes to 50 characters.
    auto number = [](const std::string& utf8) {
        AnsiString n = system::ansiFromUtf8(utf8);
        return AnsiString(5 - n.size(), '0') + n;
    };
    AnsiString key = system::ansiFromUtf8(street);
    key.resize(35, ' ');
    return system::utf8FromAnsi(key + number(house) + number(building) + number(apartment));
}

}  // namespace spravka::test
