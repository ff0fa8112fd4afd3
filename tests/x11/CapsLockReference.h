#pragma once

#include <memory>

namespace spravka::test {

// The test's own view of the display's Caps Lock lock, through XKB on a connection of its own, beside the keyboard
// under test.
class CapsLockReference {
public:
    // The display named by DISPLAY; open() answers whether it could be reached.
    CapsLockReference();
    ~CapsLockReference();
    CapsLockReference(const CapsLockReference&) = delete;
    CapsLockReference& operator=(const CapsLockReference&) = delete;

    bool open() const;
    bool locked() const;
    // Returns once the server has done it.
    void lock(bool locked) const;

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

}  // namespace spravka::test
