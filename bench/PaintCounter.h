#pragma once

#include <QObject>
#include <functional>

namespace spravka::bench {

// Counts the paint events a widget receives while a condition holds, to tell that a change really repainted it.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(
        QObject* watched, std::function<bool()> counts = [] { return true; });
    ~PaintCounter() override;

    int paints() const { return paints_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QObject* watched_;
    std::function<bool()> counts_;
    int paints_ = 0;
};

}  // namespace spravka::bench
