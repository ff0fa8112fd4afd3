#pragma once

#include <QRect>
#include <string>

class QPainter;
class QPalette;

namespace spravka::widgets {

// A lowered bevel line of the record list's panel layout, drawn by the list in every panel it paints: a line in
// the button-shadow colour with a line in the button-highlight colour right of it (left line) or below it (top line).
class Bevel {
public:
    enum class Shape { LeftLine, TopLine };

    explicit Bevel(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    Shape shape() const { return shape_; }
    void setShape(Shape shape) { shape_ = shape; }

    // Relative to the panel's top-left corner; the lines run along the box's left or top edge.
    QRect geometry() const { return geometry_; }
    void setGeometry(const QRect& geometry) { geometry_ = geometry; }

    void paint(QPainter& painter, const QPoint& panelOrigin, const QPalette& palette) const;

private:
    std::string name_;
    Shape shape_ = Shape::LeftLine;
    QRect geometry_;
};

}  // namespace spravka::widgets
