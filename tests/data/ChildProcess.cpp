/*
 * Forks a process that runs a given function and exchanges messages with it over two pipes, one
 * for each direction. A message is a four-byte length followed by its bytes. The test reads
 * reports with a time limit, while the child waits for commands without one, until the test closes
 * its end. Waiting closes the command pipe and then reaps the child; the destructor first kills a
 * child that has not been waited for.
 */
#include "data/ChildProcess.h"

#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace spravka::test {

namespace {

constexpr uid_t nobody = 65534;

int milliseconds(std::chrono::seconds limit) {
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(limit).count());
}

// Waits until the descriptor can be read; false when the patience runs out first.
bool readable(int fd) {
    pollfd wanted{fd, POLLIN, 0};
    for (;;) {
        int ready = poll(&wanted, 1, milliseconds(ChildProcess::patience));
        // Zero means the time ran out. A pipe whose writer has gone also counts as ready, and the
        // read that follows then finds its end.
        if (ready >= 0) return ready > 0;
        if (errno != EINTR) return false;
    }
}

// Reads exactly `size` bytes; false at the end of the pipe.
bool readAll(int fd, char* bytes, std::size_t size, bool bounded) {
    while (size > 0) {
        // The limit applies to each read, not to the message as a whole.
        if (bounded && !readable(fd)) throw std::runtime_error("the child process did not answer in time");
        ssize_t got = read(fd, bytes, size);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        bytes += got;
        size -= std::size_t(got);
    }
    return true;
}

void writeAll(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        ssize_t put = write(fd, bytes, size);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) throw std::runtime_error(std::string("cannot write to the pipe: ") + std::strerror(errno));
        bytes += put;
        size -= std::size_t(put);
    }
}

void writeMessage(int fd, const std::string& message) {
    // The length goes in the machine's own byte order, as both ends run on the same machine. An
    // empty message is four zero bytes and arrives as an empty string, distinct from the "none" of
    // a closed pipe.
    std::uint32_t size = std::uint32_t(message.size());
    writeAll(fd, reinterpret_cast<const char*>(&size), sizeof size);
    writeAll(fd, message.data(), message.size());
}

std::optional<std::string> readMessage(int fd, bool bounded) {
    std::uint32_t size = 0;
    if (!readAll(fd, reinterpret_cast<char*>(&size), sizeof size, bounded)) return std::nullopt;
    std::string message(size, '\0');
    if (!readAll(fd, message.data(), size, bounded)) return std::nullopt;
    return message;
}

void closeFd(int& fd) {
    if (fd >= 0) close(fd);
    // The mark makes a second call harmless: wait and the destructor both close the command pipe.
    fd = -1;
}

}  // namespace

void ChildProcess::Channel::report(const std::string& message) {
    writeMessage(reports_, message);
}

std::optional<std::string> ChildProcess::Channel::command() {
    return readMessage(commands_, false);
}

ChildProcess::ChildProcess(const std::function<void(Channel&)>& work) {
    int reports[2], commands[2];
    if (pipe(reports) != 0 || pipe(commands) != 0) throw std::runtime_error("cannot make the pipes");
    // A reader that has gone must show as an error on write, not end the writer.
    signal(SIGPIPE, SIG_IGN);
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("cannot fork");
    if (pid_ == 0) {
        close(reports[0]);
        // If the child kept its copy of this write end, its own command call would never see the
        // end of the pipe.
        close(commands[1]);
        Channel channel;
        channel.reports_ = reports[1];
        channel.commands_ = commands[0];
        int status = 0;
        try {
            work(channel);
        } catch (const std::exception& e) {
            try {
                channel.report(std::string("child failed: ") + e.what());
            } catch (...) {
            }
            status = 1;
        }
        // No destructors or exit handlers of the copied test process run here.
        _exit(status);
    }
    // For the same reason the parent drops the write end of the reports, or nextReport could not
    // tell that the child has ended.
    close(reports[1]);
    close(commands[0]);
    reports_ = reports[0];
    commands_ = commands[1];
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) {
        kill();
        wait();
    }
    closeFd(reports_);
    closeFd(commands_);
}

void ChildProcess::send(const std::string& command) {
    writeMessage(commands_, command);
}

std::optional<std::string> ChildProcess::nextReport() {
    return readMessage(reports_, true);
}

void ChildProcess::kill() {
    // The guard matters after wait has set pid_ to -1, since a signal sent to -1 goes to every
    // process the caller may signal.
    if (pid_ > 0) ::kill(pid_, SIGKILL);
}

int ChildProcess::wait() {
    // Closed before waiting, so that a child blocked in command gets "none" and can finish.
    closeFd(commands_);
    if (pid_ <= 0) return -1;
    // A child that outlives the patience hangs: it is killed, so that the test fails instead of hanging too.
    int pidFd = int(syscall(SYS_pidfd_open, pid_, 0));
    if (pidFd >= 0) {
        // A process descriptor becomes readable when its process ends, so the pipe helper serves
        // here as a wait with a limit.
        if (!readable(pidFd)) ::kill(pid_, SIGKILL);
        close(pidFd);
    }
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    // A child ended by SIGKILL, signal 9, answers 137.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

bool becomeUnprivileged() {
    if (geteuid() != 0) return true;
    // The order counts: groups and group id can only be changed while still root, so the user id
    // goes last.
    return setgroups(0, nullptr) == 0 && setgid(nobody) == 0 && setuid(nobody) == 0;
}

}  // namespace spravka::test
