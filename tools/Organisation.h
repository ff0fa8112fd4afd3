#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "system/AnsiString.h"
#include "tools/SplitMix64.h"

namespace spravka::tools {

// An organisation of the city: its name as the owner column holds it (ООО "ВЕКТОР", АПТЕКА № 12, ...) and the
// departments whose telephones it lists, one directory row each.
struct Organisation {
    AnsiString name;
    std::vector<AnsiString> departments;
    // An institution of the city (a school, a pharmacy, the water works) stands at one address whichever entry
    // lists it: this names it for the address; 0 for firms and shops, which may have many branches.
    std::uint64_t site = 0;
};

// `size` is how many subscribers the directory has: a larger city has more numbered schools and pharmacies.
Organisation randomOrganisation(SplitMix64& random, std::size_t size);

}  // namespace spravka::tools
