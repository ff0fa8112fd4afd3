// The address key as the four address editors build it. Input: a run of edits, each a byte naming the editor
// (street, house, building, apartment by its value modulo 4), a byte with the text's length, then the text.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "lookup/AddressKey.h"

using spravka::AnsiString;
using namespace spravka::lookup;

namespace {

// A broken rule ends the process through abort, which the fuzzing engine reports as a crash
// together with the input that led to it.
void check(bool holds, const char* invariant) {
    if (holds) return;
    fprintf(stderr, "invariant broken: %s\n", invariant);
    abort();
}

// The length test runs first, so a text that ends before the range gives false without being
// compared.
bool allOf(const AnsiString& text, std::size_t from, std::size_t count, char c) {
    return text.size() >= from + count && text.compare(from, count, AnsiString(count, c)) == 0;
}

void checkStreet(const AnsiString& street, const AnsiString& key) {
    const std::size_t width = addressKeyWidth;
    if (street.size() >= width) {
        check(key == street, "a street of 50 characters or more is the whole key");
        return;
    }
    check(key.size() == width, "a shorter street gives a key of 50 characters");
    check(key.compare(0, street.size(), street) == 0, "the street stands at the key's start");
    // Built from the widths here and not by addressKeyResetValue, so that an error in that
    // function shows. A street of 40 characters leaves the last 10 positions to compare, all "0".
    AnsiString reset = AnsiString(streetWidth, ' ') + AnsiString(3 * numberWidth, '0');
    check(key.compare(street.size(), AnsiString::npos, reset, street.size()) == 0,
          "behind the street the reset value goes on");
}

void checkNumber(const AnsiString& before, AddressPart part, const AnsiString& number, const AnsiString& key) {
    if (number.empty() || number.size() > std::size_t(numberWidth)) {
        check(key == before, "an empty or over-long number leaves the key");
        return;
    }
    std::size_t start = std::size_t(streetWidth + int(part) * numberWidth);
    // A key shorter than the number's start is kept whole. With an empty key and Building "12",
    // start is 40, kept is 0 and zerosAfter is 5, so the expected key is "0001200000".
    std::size_t kept = before.size() < start ? before.size() : start;
    std::size_t zerosAfter = std::size_t((2 - int(part)) * numberWidth);
    check(key.size() == kept + numberWidth + zerosAfter, "the key ends with the number's positions and the zeros");
    check(key.compare(0, kept, before, 0, kept) == 0, "the positions before the number stay");
    std::size_t padding = numberWidth - number.size();
    check(allOf(key, kept, padding, '0'), "the number is filled on the left with zeros");
    check(key.compare(kept + padding, number.size(), number) == 0, "the number stands right-aligned as typed");
    check(allOf(key, kept + numberWidth, zerosAfter, '0'), "the positions after the number go back to zeros");
    if (before.size() >= start) check(key.size() == std::size_t(addressKeyWidth), "a full key stays 50 long");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AnsiString key;
    bool streetChanged = false;
    std::size_t at = 0;
    while (at + 2 <= size) {
        int editor = data[at] % 4;
        std::size_t length = data[at + 1];
        at += 2;
        // The last edit may claim more text than is left; it then takes what there is, possibly
        // nothing.
        if (length > size - at) length = size - at;
        AnsiString text(reinterpret_cast<const char*>(data + at), length);
        at += length;

        AnsiString before = key;
        if (editor == 0) {
            key = addressKeyWithStreet(text);
            checkStreet(text, key);
            // Number edits before the first street work on an empty or short key, so the length
            // rule below applies only from here on. A later number keeps it: on a key of 50 or
            // more characters the result is exactly 50 long.
            streetChanged = true;
        } else {
            AddressPart part = AddressPart(editor - 1);
            key = addressKeyWithNumber(before, part, text);
            checkNumber(before, part, text, key);
        }
        if (streetChanged) check(key.size() >= std::size_t(addressKeyWidth), "after a street the key is never short");
    }
    check(addressKeyResetValue() == AnsiString(35, ' ') + AnsiString(15, '0'), "the reset value");
    return 0;
}
