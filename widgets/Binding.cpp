#include "widgets/Binding.h"

#include <stdexcept>

#include "widgets/Application.h"
#include "widgets/ExceptionClass.h"

namespace spravka::widgets {

void guarded(const std::function<void()>& action) noexcept {
    try {
        action();
    } catch (const std::exception& error) {
        application().handleException(error);
    } catch (...) {
        // Nothing but the class is known of an exception that is no std::exception.
        application().handleException(std::runtime_error(currentExceptionClassName()));
    }
}

}  // namespace spravka::widgets
