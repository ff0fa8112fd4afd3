#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace spravka::tools {

// make_demo_directory <directory> [count] [seed], or --help for the usage line: the command line without the
// program's name. Answers the exit status: 0 written (or help shown), 2 refused (bad arguments, an unknown option, or
// abon.adt already there), 1 failed while writing.
int runMakeDemoDirectory(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors);

}  // namespace spravka::tools
