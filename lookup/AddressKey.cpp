/*
 * Computes address keys as pure text work without any state: a street starts a key anew, and each
 * number call takes a key and returns the next one, so the caller carries it along.
 */
#include "lookup/AddressKey.h"

#include <algorithm>

namespace spravka::lookup {

AnsiString addressKeyResetValue() {
    return AnsiString(streetWidth, ' ') + AnsiString(3 * numberWidth, '0');
}

AnsiString addressKeyWithStreet(const AnsiString& street) {
    AnsiString reset = addressKeyResetValue();
    if (street.size() >= reset.size()) return street;
    return street + reset.substr(street.size());
}

AnsiString addressKeyWithNumber(const AnsiString& key, AddressPart part, const AnsiString& number) {
    if (number.empty() || number.size() > std::size_t(numberWidth)) return key;
    int partIndex = int(part);
    std::size_t start = std::size_t(streetWidth + partIndex * numberWidth);
    std::size_t zerosAfter = std::size_t((2 - partIndex) * numberWidth);
    // On a full key, Building "7" keeps 40 characters, then adds "00007" and five zeros.
    return key.substr(0, std::min(start, key.size())) + AnsiString(numberWidth - number.size(), '0') + number +
           AnsiString(zerosAfter, '0');
}

}  // namespace spravka::lookup
