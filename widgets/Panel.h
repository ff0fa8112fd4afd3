#pragma once

#include <QWidget>

namespace spravka::widgets {

// A container in the window's colour, without caption, framed by an outer and an inner bevel of one pixel each.
class Panel : public QWidget {
public:
    enum class Bevel { None, Lowered, Raised };

    explicit Panel(QWidget* parent = nullptr);

    Bevel bevelOuter() const { return outer_; }
    Bevel bevelInner() const { return inner_; }
    void setBevelOuter(Bevel bevel);
    void setBevelInner(Bevel bevel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bevel outer_ = Bevel::Lowered;
    Bevel inner_ = Bevel::Raised;
};

}  // namespace spravka::widgets
