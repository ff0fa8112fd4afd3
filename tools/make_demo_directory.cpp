/*
 * Passes the arguments after the program name to runMakeDemoDirectory and exits with its result.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/DemoDirectoryCommand.h"

int main(int argc, char** argv) {
    return spravka::tools::runMakeDemoDirectory(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
