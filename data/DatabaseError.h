#pragma once

#include <stdexcept>
#include <string>

namespace spravka::data {

// The dataset layer's own checks (closed dataset, missing field, type mismatch). The message is the text the user
// reads: the component's name, ": " and the reason, or the reason alone for a component without a name.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& component, const std::string& reason);
    explicit DatabaseError(const std::string& message) : std::runtime_error(message) {}
};

// A failure reported by the table engine (SQLite), or by the engine components' own checks.
class EngineError : public DatabaseError {
public:
    EngineError(const std::string& component, const std::string& reason, int code = 0, int extendedCode = 0);

    int code() const { return code_; }
    int extendedCode() const { return extendedCode_; }
    const std::string& component() const { return component_; }
    // The engine's own text, without the component's name.
    const std::string& reason() const { return reason_; }

private:
    std::string component_;
    std::string reason_;
    int code_;
    int extendedCode_;
};

// Texts of the dataset layer, used where its checks fail.
namespace reason {
inline constexpr const char* closedDataset = "Cannot perform this operation on a closed dataset";
inline constexpr const char* emptyDataset = "Cannot perform this operation on an empty dataset";
inline constexpr const char* readOnlyDataset = "Cannot modify a read-only dataset";
inline constexpr const char* recordChanged = "The record was changed or deleted by another program";
std::string fieldNotFound(const std::string& fieldName);
}  // namespace reason

// The engine's codes for its components' own checks.
inline constexpr int componentErrorCode = 5121;

}  // namespace spravka::data
