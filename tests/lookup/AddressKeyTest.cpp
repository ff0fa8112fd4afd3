/*
 * Checks how the address search key is built. The key has 50 characters: 35 for the street, then
 * five each for house, building and apartment. One function lays a street over the reset key of
 * blanks and zeros; the other puts a number into its place and zeroes the numbers after it.
 */
#include <gtest/gtest.h>

#include "lookup/AddressKey.h"

using namespace spravka::lookup;

namespace {
std::string spaces(int n) {
    return std::string(std::size_t(n), ' ');
}
std::string zeros(int n) {
    return std::string(std::size_t(n), '0');
}
}  // namespace

struct StreetCase {
    int length;
    std::string key;  // for a street of that many "S"
};

// The street is not cut to its 35 places. With 36 letters it covers the first zero, and with 51 it
// makes the key one character longer than usual.
TEST(AddressKeyStreet, IsLaidOverTheResetValue) {
    for (const StreetCase& c : std::vector<StreetCase>{
             {0, spaces(35) + zeros(15)},
             {6, std::string(6, 'S') + spaces(29) + zeros(15)},
             {35, std::string(35, 'S') + zeros(15)},
             {36, std::string(36, 'S') + zeros(14)},
             {50, std::string(50, 'S')},
             {51, std::string(51, 'S')},
         }) {
        EXPECT_EQ(addressKeyWithStreet(std::string(std::size_t(c.length), 'S')), c.key) << c.length;
    }
}

struct NumberCase {
    std::string key;
    AddressPart part;
    std::string number;
    std::string result;
};

// House "125" becomes 00125 and zeroes building and apartment, while building "4" keeps house
// 00012. Characters are not checked, so "12a" gives 0012a. Empty text or more than five characters
// leave the key unchanged.
TEST(AddressKeyNumbers, FillTheirPositionsAndResetTheOnesAfter) {
    std::string street = "MIRA" + spaces(31);
    for (const NumberCase& c : std::vector<NumberCase>{
             {street + "000120000300007", AddressPart::House, "125", street + "001250000000000"},
             {street + "000120000300007", AddressPart::Building, "4", street + "000120000400000"},
             {street + "000120000300007", AddressPart::Apartment, "99", street + "000120000300099"},
             {street + zeros(15), AddressPart::House, "12a", street + "0012a" + zeros(10)},
             {street + zeros(15), AddressPart::House, "12345", street + "12345" + zeros(10)},
             {street + "000120000000000", AddressPart::House, "123456", street + "000120000000000"},
             {street + "000120000000000", AddressPart::House, "", street + "000120000000000"},
             {street + zeros(15), AddressPart::Apartment, " -1", street + zeros(10) + "00 -1"},
         }) {
        EXPECT_EQ(addressKeyWithNumber(c.key, c.part, c.number), c.result) << c.number;
    }
}

TEST(AddressKeyNumbers, BuildOnAnEmptyKeyByGrowingIt) {
    std::string key;
    key = addressKeyWithNumber(key, AddressPart::House, "1");
    EXPECT_EQ(key, "00001" + zeros(10));
    key = addressKeyWithNumber(key, AddressPart::House, "12");
    EXPECT_EQ(key.size(), 30u);
    key = addressKeyWithNumber(key, AddressPart::House, "123");
    EXPECT_EQ(key.size(), 45u);
    key = addressKeyWithNumber(key, AddressPart::House, "1234");
    // A key shorter than 35 is kept whole and grows by 15 each time: 15, 30, 45. Now it is long
    // enough, so its first 35 characters stay and the length settles at 50.
    EXPECT_EQ(key, ("00001" + zeros(10) + "00012" + zeros(10) + "00123").substr(0, 35) + "01234" + zeros(10));
    EXPECT_EQ(addressKeyWithNumber("", AddressPart::Building, "7").size(), 10u);
    EXPECT_EQ(addressKeyWithNumber("", AddressPart::Apartment, "7").size(), 5u);
}

// Whatever stood at or after the number's place is dropped, so 60 letters shrink to 35, 40 or 45
// and the key is 50 long again.
TEST(AddressKeyNumbers, KeepOnlyTheKeysStartBeforeTheirPositions) {
    std::string longStreet(60, 'S');
    EXPECT_EQ(addressKeyWithNumber(longStreet, AddressPart::House, "1"), std::string(35, 'S') + "00001" + zeros(10));
    EXPECT_EQ(addressKeyWithNumber(longStreet, AddressPart::Building, "1"), std::string(40, 'S') + "00001" + zeros(5));
    EXPECT_EQ(addressKeyWithNumber(longStreet, AddressPart::Apartment, "1"), std::string(45, 'S') + "00001");
}
