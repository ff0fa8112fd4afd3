#pragma once

#include <QImage>

namespace spravka::widgets {

// A bitmap drawn transparent shows its parent through every pixel of the colour of its bottom-left pixel.
QRgb bottomLeftColour(const QImage& bitmap);
QImage withTransparentColour(const QImage& bitmap, QRgb colour);

}  // namespace spravka::widgets
