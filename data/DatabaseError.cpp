/*
 * Builds the message text in the exception base class, while EngineError also keeps the parts it
 * was made of. Code that catches one can therefore change the reason and build a new error without
 * taking the joined message apart.
 */
#include "data/DatabaseError.h"

namespace spravka::data {

namespace {
std::string joined(const std::string& component, const std::string& reason) {
    return component.empty() ? reason : component + ": " + reason;
}
}  // namespace

DatabaseError::DatabaseError(const std::string& component, const std::string& reason)
    : std::runtime_error(joined(component, reason)) {}

EngineError::EngineError(const std::string& component, const std::string& reason, int code, int extendedCode)
    : DatabaseError(component, reason),
      component_(component),
      reason_(reason),
      code_(code),
      extendedCode_(extendedCode) {}

namespace reason {
std::string fieldNotFound(const std::string& fieldName) {
    return "Field '" + fieldName + "' not found";
}
}  // namespace reason

}  // namespace spravka::data
