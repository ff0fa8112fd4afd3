#pragma once

#include <stdexcept>

namespace spravka::tools {

// The generator will not write where a directory already stands (abon.adt exists): it never replaces a table.
class DemoDirectoryRefusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace spravka::tools
