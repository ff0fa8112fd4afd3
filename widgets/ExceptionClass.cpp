/*
 * Makes readable class names from the C++ runtime's type information, falling back on the raw type
 * name when demangling fails.
 */
#include "widgets/ExceptionClass.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace spravka::widgets {

std::string exceptionClassName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

std::string currentExceptionClassName() {
    const std::type_info* type = abi::__cxa_current_exception_type();
    return type ? exceptionClassName(*type) : std::string("unknown");
}

}  // namespace spravka::widgets
