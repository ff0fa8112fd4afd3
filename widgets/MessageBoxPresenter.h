#pragma once

#include "widgets/MessagePresenter.h"

namespace spravka::widgets {

// Real boxes: a QMessageBox with one "OK" button (Enter and Escape press it too), modal for the whole
// application, in the middle of the screen.
class MessageBoxPresenter : public MessagePresenter {
public:
    void present(const ShownBox& box) override;
};

}  // namespace spravka::widgets
