/*
 * These tests read drawn glyphs back from their pixels instead of comparing them with stored
 * pictures. For the navigator buttons they work out the direction of the arrow and the presence of
 * a bar, then check the disabled glyph against the enabled one pixel by pixel. For the wait cursor
 * they check the hot spot, the colours and the closed outline. All reads go through images
 * converted to one format with an alpha channel.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <ostream>
#include <vector>

#include "widgets/NavigatorGlyphs.h"
#include "widgets/SqlWaitCursor.h"

using namespace spravka::widgets;

namespace {

const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);

// A point outside the image counts as not opaque, so callers can probe neighbours such as (x - 1,
// y - 1) without checking the range themselves.
bool opaque(const QImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qAlpha(image.pixel(x, y)) == 255;
}

QImage argb(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The arrow read back from an enabled glyph: which way its tip points and whether a bar stands before it.
struct Arrow {
    bool pointsLeft;
    bool hasBar;
    bool operator==(const Arrow&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Arrow& arrow) {
    return out << (arrow.pointsLeft ? "left" : "right") << (arrow.hasBar ? " to a bar" : "");
}

// Works on the number of drawn pixels in each column. With heights 7 0 1 3 5 7 the tip is column
// 2, the next column is taller, so the arrow points left, and the 7 before the tip is a bar. With
// 7 5 3 1 the tip is the last column, so the arrow points right, and nothing follows it that could
// be a bar.
Arrow readArrow(const QImage& image) {
    std::vector<int> heights;  // drawn pixels per column
    for (int x = 0; x < image.width(); ++x) {
        int height = 0;
        for (int y = 0; y < image.height(); ++y)
            height += opaque(image, x, y);
        heights.push_back(height);
    }
    const int tallest = *std::max_element(heights.begin(), heights.end());
    int tip = 0;
    // The tip is the shortest column that is not empty. The test for zero lets the first drawn
    // column replace an empty column 0, and on a tie the leftmost column stays.
    for (int x = 0; x < std::ssize(heights); ++x)
        if (heights[x] > 0 && (heights[tip] == 0 || heights[x] < heights[tip])) tip = x;
    // From a tip pointing left the arrow widens to the right.
    const bool pointsLeft = tip + 1 < std::ssize(heights) && heights[tip + 1] > heights[tip];
    // Only the columns beyond the tip are searched, since the arrow's own base can be as tall as
    // the bar.
    const auto first = heights.begin() + (pointsLeft ? 0 : tip + 1);
    const auto last = pointsLeft ? heights.begin() + tip : heights.end();
    const bool hasBar = std::find(first, last, tallest) != last;
    return {pointsLeft, hasBar};
}

struct NavigatorCase {
    const char* name;
    NavigatorButton button;
    Arrow arrow;
};

class NavigatorGlyph : public testing::TestWithParam<NavigatorCase> {};

}  // namespace

TEST_P(NavigatorGlyph, EnabledIsABlackArrowOnTransparency) {
    const QImage image = argb(navigatorGlyph(GetParam().button, true));
    ASSERT_FALSE(image.isNull());
    // A button is 26 by 25 pixels, so the glyph may be at most 22 by 21, which leaves 2 pixels
    // free on each side.
    EXPECT_LE(image.width(), 26 - 4);
    EXPECT_LE(image.height(), 25 - 4);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) {
                // The constant is fully opaque, so this also rejects half-transparent pixels, not
                // just other colours.
                EXPECT_EQ(image.pixel(x, y), black) << "at " << x << ", " << y;
            }
    EXPECT_EQ(readArrow(image), GetParam().arrow);
}

TEST_P(NavigatorGlyph, DisabledIsTheArrowInGreyWithAWhiteShadow) {
    const QImage enabled = argb(navigatorGlyph(GetParam().button, true));
    const QImage disabled = argb(navigatorGlyph(GetParam().button, false));
    // With equal sizes, a pixel has the same coordinates in both images, which the comparison
    // below relies on.
    ASSERT_EQ(disabled.size(), enabled.size());
    for (int y = 0; y < disabled.height(); ++y) {
        for (int x = 0; x < disabled.width(); ++x) {
            const QRgb pixel = disabled.pixel(x, y);
            // The order of the branches matters: where the arrow and its shadow overlap, the arrow
            // wins. A drawn pixel at (3, 4) asks for white at (4, 5) only if (4, 5) is not itself
            // part of the arrow.
            if (opaque(enabled, x, y)) {
                // In a pure grey the weighted brightness equals the red part. The accepted range
                // is 65 to 191, clear of both black and white.
                EXPECT_EQ(qGray(pixel), qRed(pixel)) << "at " << x << ", " << y;
                EXPECT_TRUE(qGray(pixel) > 64 && qGray(pixel) < 192) << "grey at " << x << ", " << y;
            } else if (opaque(enabled, x - 1, y - 1)) {
                EXPECT_EQ(pixel, white) << "shadow at " << x << ", " << y;
            } else {
                EXPECT_EQ(qAlpha(pixel), 0) << "at " << x << ", " << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Glyphs, NavigatorGlyph,
                         testing::Values(NavigatorCase{"First", NavigatorButton::First, {true, true}},
                                         NavigatorCase{"Prior", NavigatorButton::Prior, {true, false}},
                                         NavigatorCase{"Next", NavigatorButton::Next, {false, false}},
                                         NavigatorCase{"Last", NavigatorButton::Last, {false, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SqlWaitCursor, HotSpotIsTheArrowsTip) {
    const QCursor cursor = sqlWaitCursor();
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    const QImage image = argb(cursor.pixmap());
    ASSERT_EQ(image.size(), QSize(32, 32));
    const QPoint hotSpot = cursor.hotSpot();
    // Together with the loop below, this makes the hot spot the first drawn pixel in reading
    // order, row by row from the top left.
    EXPECT_TRUE(opaque(image, hotSpot.x(), hotSpot.y()));
    // Nothing is drawn above the tip, nor left of it on its row.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (y < hotSpot.y() || (y == hotSpot.y() && x < hotSpot.x())) {
                EXPECT_FALSE(opaque(image, x, y)) << "at " << x << ", " << y;
            }
}

TEST(SqlWaitCursor, IsWhiteOutlinedInBlackOnTransparency) {
    const QImage image = argb(sqlWaitCursor().pixmap());
    int transparent = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 0) {
                ++transparent;
                continue;
            }
            EXPECT_TRUE(pixel == black || pixel == white) << "at " << x << ", " << y;
            // Black pixels may border on transparency, so only white ones have their four
            // neighbours checked. White on the image's edge fails too, because a neighbour outside
            // the image is not opaque.
            if (pixel != white) continue;
            // The outline keeps white from ever touching the transparent area.
            for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                EXPECT_TRUE(opaque(image, x + step.x(), y + step.y())) << "at " << x << ", " << y;
        }
    }
    // More than 512 of the 1024 pixels must be transparent, so a filled square could not pass.
    EXPECT_GT(transparent, 32 * 32 / 2);
}
