/*
 * Swaps itself in as the application's presenter while it lives; nested recorders must therefore
 * be destroyed in reverse order.
 */
#include "widgets/RecordingPresenter.h"

#include "widgets/Application.h"

namespace spravka::widgets {

RecordingPresenter::RecordingPresenter() : previous_(application().setPresenter(this)) {}

RecordingPresenter::~RecordingPresenter() {
    application().setPresenter(previous_);
}

void RecordingPresenter::present(const ShownBox& box) {
    boxes_.push_back(box);
}

}  // namespace spravka::widgets
