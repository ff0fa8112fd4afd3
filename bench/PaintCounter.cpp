/*
 * Counts paint events through a Qt event filter that returns false, so the widget still receives
 * them. The watched object must outlive the counter, whose destructor uses it.
 */
#include "bench/PaintCounter.h"

#include <QEvent>
#include <utility>

namespace spravka::bench {

PaintCounter::PaintCounter(QObject* watched, std::function<bool()> counts)
    : watched_(watched), counts_(std::move(counts)) {
    watched_->installEventFilter(this);
}

PaintCounter::~PaintCounter() {
    watched_->removeEventFilter(this);
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watched_ && event->type() == QEvent::Paint && counts_()) ++paints_;
    return false;
}

}  // namespace spravka::bench
