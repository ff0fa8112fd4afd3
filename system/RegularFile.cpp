#include "system/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace spravka::system {

namespace {

class OpenFile {
public:
    explicit OpenFile(const std::filesystem::path& file)
        : fd_(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {}
    ~OpenFile() {
        if (fd_ >= 0) close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int fd() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::optional<std::string> regularFileContent(const std::filesystem::path& file, std::size_t largest) {
    OpenFile opened(file);
    struct stat status {};
    if (opened.fd() < 0 || fstat(opened.fd(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    std::string content(std::min<std::size_t>(std::size_t(status.st_size), largest), '\0');
    std::size_t got = 0;
    while (got < content.size()) {
        ssize_t count = read(opened.fd(), content.data() + got, content.size() - got);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return std::nullopt;
        if (count == 0) break;
        got += std::size_t(count);
    }
    content.resize(got);
    return content;
}

}  // namespace spravka::system
