#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace spravka::test {

// One subscriber as the tests write it: UTF-8 text, stored without trailing blanks as the program's files are.
struct Subscriber {
    std::string ntel, vlad, adr, sadr, ul, dom, kor, kv, place;
};

// Writes `directory`/abon.adt holding the subscribers in the given order (rowids 1, 2, ...) with the four tags.
void writeSubscriberFile(const std::filesystem::path& directory, const std::vector<Subscriber>& subscribers);

// Rewrites the file as another program's fixed-width file may hold it: every value filled with blanks to its width,
// in columns CHAR(n) of `collation` ("" for none) instead of RTRIM; the same rows, rowids and tags.
void storePadded(const std::filesystem::path& file, const std::string& collation = "");

// Runs SQL on a table file through a connection of its own, as another program would.
void runSql(const std::filesystem::path& file, const std::string& sql);
// The rows of a one-column query, as UTF-8 text.
std::vector<std::string> querySql(const std::filesystem::path& file, const std::string& sql);

// A subscriber with the given number and owner, and an address key laid out from street and numbers.
Subscriber subscriber(const std::string& ntel, const std::string& vlad, const std::string& sadr = "");

std::string fileChecksum(const std::filesystem::path& file);

}  // namespace spravka::test
