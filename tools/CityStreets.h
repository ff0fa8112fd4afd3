#pragma once

#include <vector>

#include "system/AnsiString.h"

namespace spravka::tools {

// A street of Велемирск: its name in capitals as the directory's street column holds it, the kind written before
// it in a printed address ("ул.", "пр.", ...), its district and its highest house number.
struct Street {
    AnsiString name;
    AnsiString kind;
    int district;
    int lastHouse;
};

// The city's streets, busiest first, in the code page.
const std::vector<Street>& cityStreets();
// The city's districts, as the place line names them ("Заречный р-н").
const std::vector<AnsiString>& cityDistricts();

}  // namespace spravka::tools
