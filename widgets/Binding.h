#pragma once

#include <QObject>
#include <functional>
#include <type_traits>
#include <utility>

namespace spravka::widgets {

// Runs an action of the program where Qt called in. An exception that escapes it goes to the application's default
// exception handling and goes no further: Qt must never see one, it would end the message loop.
void guarded(const std::function<void()>& action) noexcept;

// Binds a Qt notification to a window's handler, guarded. The handler takes the signal's arguments or none.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection bind(Sender* sender, Signal signal, Handler handler) {
    return QObject::connect(sender, signal, sender, [handler = std::move(handler)](auto&&... arguments) mutable {
        guarded([&] {
            if constexpr (std::is_invocable_v<Handler&, decltype(arguments)...>)
                handler(std::forward<decltype(arguments)>(arguments)...);
            else
                handler();
        });
    });
}

}  // namespace spravka::widgets
