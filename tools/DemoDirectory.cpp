/*
 * Builds a compact list of rows and recreates each subscriber from it on request. The constructor
 * numbers entries from 0, packs one row per telephone of an entry, shuffles the rows and gives
 * each position a unique telephone number. subscriber() unpacks a row and replays the entry's
 * random stream, so the rows of one organisation agree on its name and address. This works only
 * while both places seed the same streams and make their draws in the same order.
 */
#include "tools/DemoDirectory.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "tools/AnsiTexts.h"
#include "tools/CityStreets.h"
#include "tools/DemoAddress.h"
#include "tools/Organisation.h"
#include "tools/PersonNames.h"
#include "tools/WeightedChoice.h"

namespace spravka::tools {

namespace {

// Random streams of a seed: an entry's kind, an entry's details, the file's order, the telephone numbers, an
// institution's address; 2 and 3 are the plots and houses of DemoAddress.
enum Stream : std::uint64_t { kindStream, detailStream, orderStream = 4, telephoneStream, siteStream };

constexpr std::uint64_t organisationPerMille = 85;  // of entries; with their several telephones about 15% of the rows
// A row holds the entry above these bits and the index of its telephone within them, so an entry
// can have at most 256 telephones; randomOrganisation lists no more than three.
constexpr unsigned telephoneBits = 8;

// The kind has a stream of its own, so asking for it takes nothing from the entry's detail stream.
bool isOrganisation(std::uint64_t seed, std::uint64_t entry) {
    return SplitMix64(SplitMix64::seedFor(seed, entry, kindStream)).below(1000) < organisationPerMille;
}

template <typename T>
void shuffle(std::vector<T>& items, SplitMix64& random) {
    // Each position from the last down to the second is swapped with one at or before it. An empty
    // or single-item list takes no draws.
    for (std::size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[random.below(i)]);
}

// Six-digit numbers of the old exchanges and seven-digit ones of the new.
std::vector<std::uint32_t> uniqueTelephones(std::size_t count, SplitMix64& random) {
    std::vector<std::uint32_t> numbers;
    numbers.reserve(count + count / 8);
    // Each pass draws only as many numbers as are missing, so the list ends with exactly count.
    // The two ranges hold 8.8 million values, more than largestCount, otherwise the loop could not
    // finish.
    while (numbers.size() < count) {
        for (std::size_t missing = count - numbers.size(); missing > 0; --missing)
            numbers.push_back(random.percent(30) ? std::uint32_t(random.between(200'000, 999'999))
                                                 : std::uint32_t(random.between(2'000'000, 9'999'999)));
        std::sort(numbers.begin(), numbers.end());
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    }
    // Removing duplicates has left the numbers sorted, and without this step the file's rows would
    // run in telephone order.
    shuffle(numbers, random);
    return numbers;
}

AnsiString personName(SplitMix64& random) {
    static const WeightedChoice surnameChoice(surnames().size(), 20);
    static const WeightedChoice maleChoice(maleNames().size(), 6);
    static const WeightedChoice femaleChoice(femaleNames().size(), 6);
    const bool woman = random.percent(53);
    // Four in a thousand people get a rare surname.
    const AnsiString& surname = random.below(1000) < 4 ? rareSurnames()[random.below(rareSurnames().size())]
                                                       : surnames()[surnameChoice.pick(random)];
    const AnsiString& name =
        woman ? femaleNames()[femaleChoice.pick(random)] : maleNames()[maleChoice.pick(random)].name;
    // The father is drawn like any man, and only his patronymic for a son or a daughter is used.
    const MaleName& father = maleNames()[maleChoice.pick(random)];
    return (woman ? femaleSurname(surname) : surname) + " " + name + " " +
           (woman ? father.daughtersPatronymic : father.sonsPatronymic);
}

AnsiString residentPlace(const DemoAddress& address) {
    static const AnsiString entrance = system::ansiFromUtf8(", подъезд ");
    static const AnsiString floor = system::ansiFromUtf8(", этаж ");
    static const AnsiString privateHouse = system::ansiFromUtf8(", частный дом");
    const AnsiString& district = cityDistricts()[std::size_t(address.street->district)];
    // Residents are drawn with apartments allowed, so an empty apartment here means a private
    // house, whose entrance and floor are still 0.
    if (address.apartment.empty()) return district + privateHouse;
    return district + entrance + std::to_string(address.entrance) + floor + std::to_string(address.floor);
}

}  // namespace

DemoDirectory::DemoDirectory(std::size_t count, std::uint64_t seed) : seed_(seed) {
    if (count > largestCount)
        throw std::invalid_argument("at most " + std::to_string(largestCount) + " subscribers, not " +
                                    std::to_string(count));
    rows_.reserve(count);
    for (std::uint64_t entry = 0; rows_.size() < count; ++entry) {
        std::size_t telephones = 1;
        if (isOrganisation(seed, entry)) {
            SplitMix64 details(SplitMix64::seedFor(seed, entry, detailStream));
            telephones = randomOrganisation(details, count).departments.size();
        }
        // The last organisation is cut short when the count is reached, so rows_.size() equals
        // count exactly.
        for (std::size_t t = 0; t < telephones && rows_.size() < count; ++t)
            rows_.push_back(entry << telephoneBits | t);
    }
    SplitMix64 order(SplitMix64::seedFor(seed, 0, orderStream));
    shuffle(rows_, order);
    SplitMix64 numbers(SplitMix64::seedFor(seed, 0, telephoneStream));
    telephones_ = uniqueTelephones(count, numbers);
}

DemoSubscriber DemoDirectory::subscriber(std::size_t row) const {
    const std::uint64_t entry = rows_[row] >> telephoneBits;
    // The row value 1282 is entry 5 (1282 >> 8) and telephone 2 (1282 & 255).
    const std::size_t telephone = std::size_t(rows_[row] & ((1u << telephoneBits) - 1));
    SplitMix64 details(SplitMix64::seedFor(seed_, entry, detailStream));

    DemoSubscriber s;
    DemoAddress address;
    if (isOrganisation(seed_, entry)) {
        // The size must equal the count used in the constructor, since it sets the range of
        // numbered institutions.
        Organisation organisation = randomOrganisation(details, rows_.size());
        if (organisation.site) {
            // Seeding by the site instead of the entry gives all entries that list one institution
            // the same address.
            SplitMix64 site(SplitMix64::seedFor(seed_, organisation.site, siteStream));
            address = randomAddress(seed_, site, false);
        } else {
            address = randomAddress(seed_, details, false);
        }
        s.vlad = organisation.name;
        s.place = cityDistricts()[std::size_t(address.street->district)] + ", " + organisation.departments[telephone];
    } else {
        s.vlad = personName(details);
        // The address continues the stream after the name, so an added or removed draw in
        // personName would move people to other homes.
        address = randomAddress(seed_, details, true);
        s.place = residentPlace(address);
    }
    s.ntel = std::to_string(telephones_[row]);
    s.adr = address.printable();
    s.sadr = address.key();
    s.ul = address.street->name;
    s.dom = address.house;
    s.kor = address.building;
    s.kv = address.apartment;
    return s;
}

}  // namespace spravka::tools
