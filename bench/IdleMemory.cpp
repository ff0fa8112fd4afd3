/*
 * Measures idle memory in fresh processes. The parent side spawns this same program with the child
 * flag, reads its standard output through a pipe and takes the middle of the reported sizes; the
 * child side opens a lookup session, lets it settle and prints its resident bytes. The two sides
 * agree only on the flag and on the "resident " line, so both ends must change together.
 */
#include "bench/IdleMemory.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/LookupSession.h"
#include "bench/ResidentMemory.h"

extern char** environ;

namespace spravka::bench {

namespace {

// Runs one child to its end and returns all it wrote to standard output; throws if it cannot be
// started, is killed by a signal or exits with a nonzero status.
std::string outputOfChild(const std::filesystem::path& folder) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe for the start-up child");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child the pipe's write end becomes standard output, after which both original
    // descriptors are surplus and are closed.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);

    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string flag = startupChildFlag + folder.string();
    // The pointers refer into program and flag, so both strings must live until the spawn call
    // returns; the null ends the list.
    std::vector<char*> arguments = {const_cast<char*>(program.c_str()), const_cast<char*>(flag.c_str()), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its own write end, otherwise the read loop would never see end of
    // file.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error("cannot start the start-up child");
    }

    std::string output;
    char buffer[4096];
    // Reads until the child closes its output, before waiting for it: a child blocked on a full
    // pipe would never exit.
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, std::size_t(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the start-up child failed on " + folder.string());
    return output;
}

std::size_t residentReported(const std::string& output) {
    std::istringstream lines(output);
    // Other output lines are skipped; 9 is the length of "resident ", so "resident 5000" gives
    // 5000.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("resident ", 0) == 0) return std::stoull(line.substr(9));
    throw std::runtime_error("the start-up child reported no resident memory");
}

}  // namespace

// runs must be at least 1, since the middle element is read without a check for an empty list.
std::size_t idleResidentBytes(const std::filesystem::path& folder, int runs) {
    std::vector<std::size_t> measured;
    for (int run = 0; run < runs; ++run)
        measured.push_back(residentReported(outputOfChild(folder)));
    std::sort(measured.begin(), measured.end());
    return measured[measured.size() / 2];
}

int runStartupChild(const std::filesystem::path& folder) {
    try {
        LookupSession session(folder);
        LookupSession::settle();
        std::cout << "resident " << residentBytes() << std::endl;
    } catch (const std::exception& error) {
        std::cerr << "start-up child: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace spravka::bench
