#pragma once

#include <string>
#include <typeinfo>

namespace spravka::widgets {

// The class of an exception as its source names it ("spravka::data::DatabaseError").
std::string exceptionClassName(const std::type_info& type);
// The class of the exception being handled, inside a catch block; "unknown" when the runtime cannot tell.
std::string currentExceptionClassName();

}  // namespace spravka::widgets
