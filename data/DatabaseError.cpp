#include "data/DatabaseError.h"

#include <sqlite3.h>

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

EngineError::Kind EngineError::kind() const {
    switch (code_ & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Kind::Busy;
        case SQLITE_NOTADB:
            return Kind::NotADatabase;
        case SQLITE_CORRUPT:
            return Kind::Corrupt;
        case SQLITE_READONLY:
            return Kind::ReadOnly;
        case SQLITE_CANTOPEN:
            return Kind::CannotOpen;
        case SQLITE_CONSTRAINT:
            return Kind::Constraint;
        case SQLITE_MISUSE:
            return Kind::Misuse;
        default:
            return Kind::Other;
    }
}

namespace reason {
std::string fieldNotFound(const std::string& fieldName) {
    return "Field '" + fieldName + "' not found";
}
}  // namespace reason

}  // namespace spravka::data
