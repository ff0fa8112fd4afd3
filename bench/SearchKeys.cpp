/*
 * Draws search keys from the table in two passes. The first samples rows for name prefixes,
 * numbers and house keys; the second looks those house keys up on the address index and keeps the
 * house that yields the most apartments, so it has to run after the first. No random source is
 * used, so an unchanged table gives the same keys. Either pass throws when it finds too little to
 * search for.
 */
#include "bench/SearchKeys.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "bench/RawDatabase.h"
#include "bench/RawStatement.h"
#include "system/CodePage.h"

namespace spravka::bench {

namespace {

// Takes the leading digits only: "12a" gives 12, and text that does not start with a number gives
// 0.
int numberOf(const AnsiString& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The street and house of a sampled subscriber: the first 40 characters of its address key.
constexpr std::size_t houseKeyWidth = 40;

void sampleNamesAndNumbers(RawDatabase& database, std::size_t count, SearchKeys& keys,
                           std::vector<AnsiString>& houseKeys) {
    RawStatement rowCount(database.handle(), "SELECT max(rowid) FROM abon");
    // On an empty table max(rowid) still returns a row, holding NULL, which reads as 0 and is
    // caught here.
    if (!rowCount.step() || rowCount.integer(0) <= 0) throw std::runtime_error("the directory is empty");
    const std::uint64_t rows = std::uint64_t(rowCount.integer(0));
    rowCount.reset();

    RawStatement byRowid(database.handle(), "SELECT VLAD, NTEL, SADR, KOR, KV FROM abon WHERE rowid = ?1");
    // Rows spread over the whole table by a multiplicative hash, the same ones every run.
    for (std::uint64_t i = 0; keys.numbers.size() < count && i < 4 * count; ++i) {
        // Rowids start at 1, hence the added 1: with 1000 rows, i = 1 gives 2654435761 % 1000 =
        // 761, so rowid 762. A rowid that is not there costs one try, and the loop allows four
        // tries for each number wanted.
        byRowid.bindInt(1, std::int64_t(1 + (i * 2654435761u) % rows));
        if (byRowid.step()) {
            const AnsiString name = system::ansiFromUtf8(byRowid.text(0));
            // The length cycles through 3 to 12: i = 0 takes 3 characters, i = 1 takes 10, i = 2
            // takes 7. A shorter name is taken whole.
            const AnsiString prefix = name.substr(0, 3 + (i * 7) % 10);
            if (!prefix.empty() && (keys.namePrefixes.empty() || keys.namePrefixes.back() != prefix))
                keys.namePrefixes.push_back(prefix);
            // The number is kept even when the prefix was skipped, so the two lists can differ in
            // length.
            keys.numbers.push_back(system::ansiFromUtf8(byRowid.text(1)));
            const AnsiString address = system::ansiFromUtf8(byRowid.text(2));
            // An address of 40 characters or fewer has nothing after the house part, so it cannot
            // serve as the start of a range of apartments.
            if (byRowid.text(3).empty() && !byRowid.text(4).empty() && address.size() > houseKeyWidth)
                houseKeys.push_back(address.substr(0, houseKeyWidth));
        }
        byRowid.reset();
    }
    if (keys.namePrefixes.size() < 2 || keys.numbers.empty())
        throw std::runtime_error("the directory holds too few subscribers to sample");

    RawStatement middle(database.handle(), "SELECT VLAD FROM abon INDEXED BY IND_VLAD ORDER BY VLAD LIMIT 1 OFFSET ?1");
    middle.bindInt(1, std::int64_t(rows / 2));
    if (middle.step()) keys.middleName = system::ansiFromUtf8(middle.text(0));
    middle.reset();
}

// Of the sampled houses, the one with the most apartments, found on IND_ADR: its keys run from the house key
// followed by digits.
void sampleApartments(RawDatabase& database, const std::vector<AnsiString>& houseKeys, SearchKeys& keys) {
    RawStatement inHouse(database.handle(),
                         "SELECT UL, DOM, KV FROM abon INDEXED BY IND_ADR WHERE SADR >= ?1 AND SADR < ?2 "
                         "AND KOR = '' AND KV <> ''");
    constexpr std::size_t housesTried = 50;
    for (std::size_t h = 0; h < houseKeys.size() && h < housesTried; ++h) {
        const std::string from = system::utf8FromAnsi(houseKeys[h]);
        inHouse.bindText(1, from);
        inHouse.bindText(2, from + ":");  // ":" sorts right after the digits
        std::vector<AnsiString> apartments;
        AnsiString street, house;
        while (inHouse.step()) {
            street = system::ansiFromUtf8(inHouse.text(0));
            house = system::ansiFromUtf8(inHouse.text(1));
            apartments.push_back(system::ansiFromUtf8(inHouse.text(2)));
        }
        inHouse.reset();
        // Compared as numbers, "9" comes before "10", which text order would reverse.
        std::sort(apartments.begin(), apartments.end(),
                  [](const AnsiString& a, const AnsiString& b) { return numberOf(a) < numberOf(b); });
        apartments.erase(std::unique(apartments.begin(), apartments.end()), apartments.end());
        // On a tie the earlier house stays. The three fields are replaced together, so the
        // apartments belong to the street and house beside them.
        if (apartments.size() > keys.apartments.size()) {
            keys.street = street;
            keys.house = house;
            keys.apartments = std::move(apartments);
        }
    }
    if (keys.apartments.size() < 2) throw std::runtime_error("no sampled house of the directory has two apartments");
}

}  // namespace

SearchKeys sampleSearchKeys(RawDatabase& database, std::size_t count) {
    SearchKeys keys;
    std::vector<AnsiString> houseKeys;
    sampleNamesAndNumbers(database, count, keys, houseKeys);
    sampleApartments(database, houseKeys, keys);
    return keys;
}

}  // namespace spravka::bench
