#pragma once

#include <cstddef>
#include <vector>

#include "system/AnsiString.h"

namespace spravka::bench {

class RawDatabase;

// What the figures type and look up, taken from the directory itself so that every search lands on real records,
// in Windows-1251 as the editors hold it.
struct SearchKeys {
    // Beginnings of owners' names, of 3 to 12 characters; no two in a row are equal, so each one is a change.
    std::vector<AnsiString> namePrefixes;
    // Telephone numbers that are in the directory.
    std::vector<AnsiString> numbers;
    // A street and house with many apartments (and no building number), and those apartments.
    AnsiString street;
    AnsiString house;
    std::vector<AnsiString> apartments;
    // The name in the middle of the name order, where a walk with the Down key starts.
    AnsiString middleName;
};

SearchKeys sampleSearchKeys(RawDatabase& database, std::size_t count);

}  // namespace spravka::bench
