#pragma once

#include <vector>

#include "system/AnsiString.h"

namespace spravka::tools {

// A man's first name with the patronymics it gives his son and his daughter.
struct MaleName {
    AnsiString name, sonsPatronymic, daughtersPatronymic;
};

// The names of the city's people in capitals, in the code page, most frequent first.
const std::vector<AnsiString>& surnames();  // men's forms
// Double-barrelled and foreign surnames (hyphen, apostrophe): rare, but the searches must cope with them.
const std::vector<AnsiString>& rareSurnames();
const std::vector<MaleName>& maleNames();
const std::vector<AnsiString>& femaleNames();

// The woman's form of a man's surname: ИВАНОВ gives ИВАНОВА, ВЫСОЦКИЙ ВЫСОЦКАЯ, ТОЛСТОЙ ТОЛСТАЯ; each part of a
// double-barrelled name changes on its own; other endings (ШЕВЧЕНКО, БОНЧ-БРУЕВИЧ) do not change.
AnsiString femaleSurname(const AnsiString& maleSurname);

}  // namespace spravka::tools
