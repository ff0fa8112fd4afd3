/*
 * Picks a house on one of the city's streets and formats it for print and as a fixed-width key.
 * The caller's generator chooses the street, number, letter, building and flat, while two more
 * generators, seeded from the plot and from the house, settle what exists there. The street
 * pointer refers into cityStreets(), and both formatting methods dereference it, so it must be set
 * before they are called.
 */
#include "tools/DemoAddress.h"

#include <string>

#include "tools/AnsiTexts.h"
#include "tools/WeightedChoice.h"

namespace spravka::tools {

namespace {

constexpr std::size_t streetWidth = 35;
constexpr std::size_t numberWidth = 5;

// The number may have at most 5 characters, because the difference of widths is unsigned. "12А"
// becomes "0012А".
AnsiString numberField(const AnsiString& number) {
    return AnsiString(numberWidth - number.size(), '0') + number;
}

const AnsiString& houseLetter(std::size_t index) {
    static const std::vector<AnsiString> letters = ansiTexts({"", "А", "Б"});
    return letters[index];
}

}  // namespace

AnsiString DemoAddress::printable() const {
    static const std::vector<AnsiString> labels = ansiTexts({", д. ", ", корп. ", ", кв. "});
    AnsiString text = street->kind + " " + street->name + labels[0] + house;
    if (!building.empty()) text += labels[1] + building;
    if (!apartment.empty()) text += labels[2] + apartment;
    return text;
}

AnsiString DemoAddress::key() const {
    AnsiString key = street->name;
    // A longer name would be cut here, which keeps the house field at the same offset in every
    // key.
    key.resize(streetWidth, ' ');
    return key + numberField(house) + numberField(building) + numberField(apartment);
}

DemoAddress randomAddress(std::uint64_t seed, SplitMix64& random, bool withApartment) {
    static const WeightedChoice streetChoice(cityStreets().size(), 8);
    const std::size_t streetIndex = streetChoice.pick(random);
    const Street& street = cityStreets()[streetIndex];
    const int number = random.between(1, street.lastHouse);

    // What stands on a plot (lettered neighbours 12А, 12Б; buildings) and what each house is like are fixed by the
    // seed, so that all who live in one house agree on it.
    const std::uint64_t plotId = streetIndex * 1024 + std::uint64_t(number);
    SplitMix64 plot(SplitMix64::seedFor(seed, plotId, 2));
    const int letters = plot.percent(8) ? plot.between(1, 2) : 0;
    const int buildings = plot.percent(10) ? plot.between(2, 4) : 0;
    // Index 0 means no letter, so a plot with two letters offers 12, 12А and 12Б.
    const std::size_t letter = letters ? random.below(std::uint64_t(letters) + 1) : 0;
    const int building = buildings ? random.between(1, buildings) : 0;

    // The letter adds at most 10 and the building at most 4, so the sum stays below 16 and no two
    // houses share an item number.
    SplitMix64 house(SplitMix64::seedFor(seed, plotId * 16 + letter * 5 + std::uint64_t(building), 3));
    const bool privateHouse = house.percent(streetIndex < 12 ? 3 : 30);
    const int floors = house.between(2, streetIndex < 12 ? 16 : 9);
    const int entrances = house.between(1, 8);
    const int flatsPerFloor = house.between(2, 4);

    DemoAddress address;
    address.street = &street;
    address.house = std::to_string(number) + houseLetter(letter);
    if (building) address.building = std::to_string(building);
    if (withApartment && !privateHouse) {
        const int flat = random.between(1, floors * entrances * flatsPerFloor);
        address.apartment = std::to_string(flat);
        // With 9 floors of 4 flats an entrance holds 36, so flat 45 lies in entrance 44 / 36 + 1 =
        // 2, on floor 44 % 36 / 4 + 1 = 3.
        address.entrance = (flat - 1) / (floors * flatsPerFloor) + 1;
        address.floor = (flat - 1) % (floors * flatsPerFloor) / flatsPerFloor + 1;
    }
    return address;
}

}  // namespace spravka::tools
