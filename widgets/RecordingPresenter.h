#pragma once

#include <vector>

#include "widgets/MessagePresenter.h"

namespace spravka::widgets {

// Records every box instead of showing it, and returns at once as if the user had pressed OK. It stands in for
// the application's presenter from its construction to its destruction, which puts back the one before.
class RecordingPresenter : public MessagePresenter {
public:
    RecordingPresenter();
    ~RecordingPresenter() override;
    RecordingPresenter(const RecordingPresenter&) = delete;
    RecordingPresenter& operator=(const RecordingPresenter&) = delete;

    void present(const ShownBox& box) override;

    const std::vector<ShownBox>& boxes() const { return boxes_; }
    void clear() { boxes_.clear(); }

private:
    MessagePresenter* previous_;
    std::vector<ShownBox> boxes_;
};

}  // namespace spravka::widgets
