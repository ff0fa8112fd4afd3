/*
 * Checks the built-in pictures by their pixels: the glyphs of two buttons, the logo and the
 * application icon. Sizes are asserted first because the later checks read fixed coordinates.
 * Colours are compared exactly with a palette, with a corner taken as background, or within a
 * range for the icon, which must also equal the image file in the source tree.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <filesystem>

#include "lookup/Images.h"

using namespace spravka::lookup;

namespace {

const QRgb olive = qRgb(128, 128, 0);
// The palette is matched exactly. Its greys are 127 and 191, so a pixel of 128, 128, 128 would
// count as a foreign colour.
const QRgb grey = qRgb(127, 127, 127);
const QRgb white = qRgb(255, 255, 255);

const QSet<QRgb> sixteenColours{qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   olive,
                                qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), grey,
                                qRgb(191, 191, 191), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
                                qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), white};

QImage rgb(const QPixmap& pixmap) {
    // In this format each pixel has full alpha, as the values made by qRgb have. With a different
    // alpha two equal colours would compare as different.
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

QSet<QRgb> coloursOf(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

struct GlyphCase {
    const char* name;
    QPixmap (*glyph)();
};

class SpeedButtonGlyph : public testing::TestWithParam<GlyphCase> {};

}  // namespace

// The left 16 columns are the enabled image and the right 16 the disabled one, so x = 0 and x = 16
// in the last row are the two bottom left corners.
TEST_P(SpeedButtonGlyph, HoldsTwoSixteenColourImagesOnOlive) {
    const QImage image = rgb(GetParam().glyph());
    ASSERT_EQ(image.size(), QSize(32, 16));
    EXPECT_EQ(image.pixel(0, 15), olive);
    EXPECT_EQ(image.pixel(16, 15), olive);
    // Subtracting the palette leaves the colours that are not in it, and none may remain.
    EXPECT_TRUE(coloursOf(image).subtract(sixteenColours).isEmpty());
}

TEST_P(SpeedButtonGlyph, DisabledImageIsTheSameShapeInGreyAndWhite) {
    const QImage image = rgb(GetParam().glyph());
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QRgb enabled = image.pixel(x, y);
            const QRgb disabled = image.pixel(x + 16, y);
            EXPECT_EQ(enabled == olive, disabled == olive) << "at " << x << ", " << y;
            if (disabled != olive) {
                EXPECT_TRUE(disabled == grey || disabled == white) << "at " << x << ", " << y;
            }
        }
    }
    // The disabled half can have three colours at most, olive, grey and white. A fourth one proves
    // that the left half is not grey as well.
    EXPECT_GT(coloursOf(image.copy(0, 0, 16, 16)).size(), 3) << "the enabled image is in colour";
}

INSTANTIATE_TEST_SUITE_P(Images, SpeedButtonGlyph,
                         testing::Values(GlyphCase{"search", &searchGlyph}, GlyphCase{"exit", &exitGlyph}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Logo, Is71By25WithAPictureOnItsTransparentColour) {
    const QImage image = rgb(logoBitmap());
    ASSERT_EQ(image.size(), QSize(71, 25));
    const QSet<QRgb> colours = coloursOf(image);
    EXPECT_LE(colours.size(), 256);
    // More than two means the background and at least two colours drawn on it, so a plain or
    // one-colour bitmap fails.
    EXPECT_GT(colours.size(), 2);
    // The background is what the control leaves undrawn: every corner is of that colour.
    const QRgb transparent = image.pixel(0, 24);
    EXPECT_EQ(image.pixel(0, 0), transparent);
    EXPECT_EQ(image.pixel(70, 0), transparent);
    EXPECT_EQ(image.pixel(70, 24), transparent);
}

TEST(ApplicationIcon, IsAnOpaque64By64ImageOnADarkBlueSquare) {
    const QIcon icon = applicationIcon();
    ASSERT_FALSE(icon.isNull());
    ASSERT_EQ(icon.availableSizes(), QList<QSize>{QSize(64, 64)});
    // Keeps the alpha channel. The rgb() helper would make each pixel opaque, and the check below
    // could not fail.
    const QImage image = icon.pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(64, 64));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(qAlpha(image.pixel(x, y)), 255) << "at " << x << ", " << y;
    for (const QPoint corner : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 63), QPoint(63, 63)}) {
        const QColor colour = image.pixelColor(corner);
        // A range and not an exact colour: with red at 20, blue must be at least 41.
        EXPECT_GT(colour.blue(), 2 * colour.red());
        EXPECT_LT(colour.lightness(), 100);
    }
}

TEST(ApplicationIcon, InstalledFileIsTheSamePicture) {
    // Built from the path of this source file, so the test needs the source tree to be where it
    // was compiled.
    const auto installed = std::filesystem::path(__FILE__).parent_path() / "../../lookup/images/spravka.png";
    const QImage file(QString::fromStdString(installed.string()));
    ASSERT_FALSE(file.isNull()) << installed;
    EXPECT_EQ(file.convertToFormat(QImage::Format_RGB32), rgb(applicationIcon().pixmap(64, 64)));
}
