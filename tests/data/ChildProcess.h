#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace spravka::test {

// A forked copy of the test process that does one job, as another program would: with its own SQLite
// connections and its own file locks. It talks to the test over two pipes, in whole messages. Fork it before the
// test opens the file it works on, so that it inherits no engine state for that file.
class ChildProcess {
public:
    // What the child sees of its pipes.
    class Channel {
    public:
        void report(const std::string& message);
        // The next command of the test; none once the test has stopped sending.
        std::optional<std::string> command();

    private:
        friend class ChildProcess;
        int reports_ = -1;
        int commands_ = -1;
    };

    // Waits this long for an answer or an end; beyond it the child is taken to hang, and is killed.
    static constexpr std::chrono::seconds patience{60};

    explicit ChildProcess(const std::function<void(Channel&)>& work);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void send(const std::string& command);
    // The next report; none when the child has ended and every report has been read.
    std::optional<std::string> nextReport();
    void kill();
    // Stops sending, waits for the child to end and answers its exit status (128 + the signal when killed).
    int wait();

private:
    pid_t pid_ = -1;
    int reports_ = -1;
    int commands_ = -1;
};

// In the child: runs as an ordinary user from here on, so that permission bits bind also when the tests run as root.
// False when the process may not change its user.
bool becomeUnprivileged();

}  // namespace spravka::test
