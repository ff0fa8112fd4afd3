/*
 * Finds a bitmap's background colour and clears the pixels that match it.
 */
#include "widgets/TransparentColour.h"

namespace spravka::widgets {

QRgb bottomLeftColour(const QImage& bitmap) {
    return bitmap.isNull() ? 0 : bitmap.pixel(0, bitmap.height() - 1) | 0xFF000000u;
}

QImage withTransparentColour(const QImage& bitmap, QRgb colour) {
    QImage result = bitmap.convertToFormat(QImage::Format_ARGB32);
    // Alpha is forced to full on both sides of the comparison, so only red, green and blue decide
    // a match.
    const QRgb opaque = colour | 0xFF000000u;
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if ((line[x] | 0xFF000000u) == opaque) line[x] = 0;
    }
    return result;
}

}  // namespace spravka::widgets
