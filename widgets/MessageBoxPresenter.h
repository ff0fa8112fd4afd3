#pragma once

#include "widgets/MessagePresenter.h"

namespace spravka::widgets {

// Real boxes: a QMessageBox with one "OK" button (Enter and Escape press it too), modal for the whole
// application, in the middle of the screen. Each box's title and text also go to standard error as one line.
class MessageBoxPresenter : public MessagePresenter {
public:
    void present(const ShownBox& box) override;
};

}  // namespace spravka::widgets
