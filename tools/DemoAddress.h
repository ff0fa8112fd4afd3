#pragma once

#include <cstdint>

#include "system/AnsiString.h"
#include "tools/CityStreets.h"
#include "tools/SplitMix64.h"

namespace spravka::tools {

// Where a subscriber lives or works: a house on one of the city's streets and, in a block of flats, the apartment.
// The texts are those of the directory's street, house, building and apartment columns; absent parts are empty.
struct DemoAddress {
    const Street* street = nullptr;
    AnsiString house;      // a number, perhaps with a letter: "12А"
    AnsiString building;   // on some houses only
    AnsiString apartment;  // none in a private house, none for an organisation
    int entrance = 0, floor = 0;

    // As printed: "ул. ЛЕНИНА, д. 12А, корп. 2, кв. 45".
    AnsiString printable() const;
    // The address key: the street padded with spaces to 35 characters, then house, building and apartment each
    // right-aligned in 5 characters and padded with "0" ("00000" for an absent part).
    AnsiString key() const;
};

// A house of the city (the same house always has the same buildings, letters and flats for a seed) and, when
// `withApartment` and the house has flats, one of its apartments.
DemoAddress randomAddress(std::uint64_t seed, SplitMix64& random, bool withApartment);

}  // namespace spravka::tools
