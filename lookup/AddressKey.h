#pragma once

#include "system/AnsiString.h"

namespace spravka::lookup {

// The address key in the layout of the subscribers' SADR: the street left-aligned in 35 characters, then the house,
// building and apartment numbers each right-aligned in 5 characters and filled on the left with "0".
enum class AddressPart { House, Building, Apartment };

inline constexpr int streetWidth = 35;
inline constexpr int numberWidth = 5;
inline constexpr int addressKeyWidth = streetWidth + 3 * numberWidth;

// 35 spaces and 15 "0": what a change of the street starts from.
AnsiString addressKeyResetValue();

// The street text laid over the reset value: it runs into the number positions when longer than 35 characters and
// is the whole key when 50 or longer.
AnsiString addressKeyWithStreet(const AnsiString& street);

// The key with one number written into its positions and the positions after it set back to "0". A number of one to
// five characters is taken as typed; an empty or longer one leaves the key unchanged. On a key shorter than the
// number's start, the number and its zeros go behind the whole key.
AnsiString addressKeyWithNumber(const AnsiString& key, AddressPart part, const AnsiString& number);

}  // namespace spravka::lookup
