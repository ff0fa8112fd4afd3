#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace spravka::lookup {
class TfrmFiz;
}

namespace spravka::test {

// One move of the window's table as the table reports it: the tag it ran on and the address key at its start, the
// record it landed on (its telephone number, UTF-8; "" when the table holds none).
struct TableSearch {
    std::string tag;
    std::string addressKey;
    std::string landedOn;
};

// Records every move of the window's table from construction to destruction through the table's scroll events,
// which the window itself leaves unbound. Searches are the only moves while the tests only type.
class TableSearches {
public:
    explicit TableSearches(lookup::TfrmFiz& form);
    ~TableSearches();
    TableSearches(const TableSearches&) = delete;
    TableSearches& operator=(const TableSearches&) = delete;

    const std::vector<TableSearch>& all() const { return searches_; }
    std::vector<std::string> tags() const;
    std::vector<std::string> landings() const;
    void clear() { searches_.clear(); }

private:
    lookup::TfrmFiz& form_;
    std::vector<TableSearch> searches_;
};

// The telephone number (UTF-8) of the record that a nearest search of the UTF-8 value names in a subscriber file,
// found with plain SQL on a connection of its own: in the order of the column (then of the rowid), the first record
// whose column, filled with blanks to its width and compared over the value's length, is not less than the value;
// the last record when there is none. The value counts at most `width` characters.
std::string nearestBySql(const std::filesystem::path& file, const std::string& column, int width,
                         const std::string& utf8Value);

// An address key in the layout of SADR (UTF-8): the street left-aligned in 35 characters, the three numbers
// right-aligned in 5 characters each and filled with "0".
std::string sadr(const std::string& street, const std::string& house, const std::string& building,
                 const std::string& apartment);

}  // namespace spravka::test
