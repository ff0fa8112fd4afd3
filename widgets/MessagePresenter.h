#pragma once

#include <QString>

namespace spravka::widgets {

enum class BoxKind {
    Error,             // the default exception handling's box: error icon, OK
    Message,           // the simple message box: no icon, OK
    ApplicationError,  // the last-resort box before the program ends
};

struct ShownBox {
    BoxKind kind;
    QString title;
    QString text;

    bool operator==(const ShownBox&) const = default;
};

// Puts a modal box in front of the user and returns when it is closed. The application shows every box through
// one, so that tests can record boxes instead of waiting for a person.
class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    virtual void present(const ShownBox& box) = 0;
};

}  // namespace spravka::widgets
