#include "bench/LookupSession.h"

#include <QCoreApplication>
#include <chrono>
#include <stdexcept>

#include "data/Table.h"
#include "lookup/TfrmFiz.h"
#include "lookup/unitFiz.h"
#include "widgets/DBCtrlGrid.h"
#include "widgets/RadioGroup.h"

namespace spravka::bench {

namespace {
// Only a broken window takes this long; the wait exists so that one cannot hang the run.
constexpr auto longestStart = std::chrono::seconds(60);
}  // namespace

LookupSession::LookupSession(const std::filesystem::path& folder) : previousFolder_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
    try {
        lookup::addressKey.clear();
        form_ = std::make_unique<lookup::TfrmFiz>();
        lookup::TfrmFiz* form = form_.get();
        listPaints_ = std::make_unique<PaintCounter>(form->DBCtrlGrid1, [form] { return form->tblLico->active(); });
        form_->show();
        form_->activateWindow();
        // The activation opens the table, and the list repaints at once with its first records: that paint ends the
        // start-up.
        const auto deadline = std::chrono::steady_clock::now() + longestStart;
        while (!(form_->hasBeenActivated() && listPaints_->paints() > 0)) {
            if (form_->hasBeenActivated() && !form_->tblLico->active())
                throw std::runtime_error("the lookup window could not open the table in " + folder.string());
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("the lookup window was not activated on " + folder.string());
            QCoreApplication::processEvents();
        }
    } catch (...) {
        listPaints_.reset();
        form_.reset();
        std::filesystem::current_path(previousFolder_);
        throw;
    }
}

LookupSession::~LookupSession() {
    listPaints_.reset();
    form_.reset();
    settle();
    lookup::addressKey.clear();
    std::filesystem::current_path(previousFolder_);
}

void LookupSession::chooseMode(int item) {
    form_->RadioGroup1->setItemIndex(item);
    form_->RadioGroup1Click(form_->RadioGroup1);
}

void LookupSession::settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace spravka::bench
