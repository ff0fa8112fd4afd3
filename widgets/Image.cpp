/*
 * Shows a picture unscaled from the top-left corner, optionally with its bottom-left colour made
 * transparent.
 */
#include "widgets/Image.h"

#include <QPainter>

#include "widgets/GraphicControl.h"
#include "widgets/TransparentColour.h"

namespace spravka::widgets {

Image::Image(QWidget* parent) : QWidget(parent) {
    placeAsGraphicControl(this);
}

void Image::setPicture(const QImage& picture) {
    picture_ = picture;
    prepare();
}

void Image::setTransparent(bool transparent) {
    transparent_ = transparent;
    prepare();
}

void Image::prepare() {
    // The given picture is kept unchanged beside the shown one, so transparency can be switched
    // off again without setting it anew.
    shown_ = transparent_ ? withTransparentColour(picture_, bottomLeftColour(picture_)) : picture_;
    update();
}

void Image::paintEvent(QPaintEvent*) {
    if (shown_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), shown_);
}

}  // namespace spravka::widgets
