#pragma once

#include <cstdint>
#include <string>

namespace spravka::data {

// A value exactly as the engine stores it, kept so that a key read from a row can be bound back without loss.
struct SqlValue {
    enum class Type { Null, Integer, Real, Text, Blob };
    Type type = Type::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string bytes;  // UTF-8 text or blob bytes

    static SqlValue text(std::string utf8) { return {Type::Text, 0, 0, std::move(utf8)}; }
    bool operator==(const SqlValue&) const = default;
};

}  // namespace spravka::data
