/*
 * Checks the look and behaviour of the small controls, mostly by drawing them into an image and
 * comparing single pixels with known colours. The test pictures use a few flat colours, so one
 * pixel tells which part was drawn there. Mouse input is sent to the button with QTest, and a
 * signal spy counts the resulting clicks.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "Printing.h"
#include "widgets/Edit.h"
#include "widgets/Image.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"
#include "widgets/SpeedButton.h"
#include "widgets/WindowFont.h"

namespace spravka::widgets {
namespace {

using test::ansi;

// Olive is the background of the test pictures, red and grey mark the enabled and disabled images,
// and blue is the ground that shows where a control draws nothing.
const QRgb olive = qRgb(128, 128, 0);
const QRgb red = qRgb(255, 0, 0);
const QRgb grey = qRgb(127, 127, 127);
const QRgb blue = qRgb(0, 0, 255);

// Two 16 x 16 images side by side on olive: a red dot while enabled, a grey one while disabled.
QImage twoImageGlyph() {
    QImage glyph(32, 16, QImage::Format_RGB32);
    glyph.fill(olive);
    glyph.setPixel(5, 5, red);
    // The same spot in the right half, so the dot is at (5, 5) of the shown image in both states.
    glyph.setPixel(16 + 5, 5, grey);
    return glyph;
}

// What a control draws of itself on a blue ground.
QImage drawnOnBlue(QWidget& control) {
    QImage canvas(control.size(), QImage::Format_RGB32);
    canvas.fill(blue);
    // DrawChildren without DrawWindowBackground keeps Qt from filling the background first, so
    // pixels the control does not paint stay blue.
    control.render(&canvas, QPoint(), QRegion(), QWidget::DrawChildren);
    return canvas;
}

class SpeedButtonTest : public testing::Test {
protected:
    void SetUp() override {
        // With a 16 x 16 image the integer margins are (31 - 16) / 2 = 7 and (25 - 16) / 2 = 4.
        button.setGeometry(0, 0, 31, 25);
        button.setGlyph(twoImageGlyph());
    }
    SpeedButton button;
    // Has to follow button: members are initialised in the order of declaration, and the spy
    // connects to it.
    QSignalSpy clicks{&button, &QAbstractButton::clicked};
};

TEST_F(SpeedButtonTest, ShowsTheLeftImageWhileEnabledAndTheRightOneWhileDisabled) {
    EXPECT_EQ(button.shownGlyph().pixel(5, 5), red);
    button.setEnabled(false);
    EXPECT_EQ(button.shownGlyph().pixel(5, 5), grey);
    EXPECT_EQ(button.shownGlyph().size(), QSize(16, 16));
}

TEST_F(SpeedButtonTest, DrawsTheGlyphCentredWithItsBackgroundTransparent) {
    const QImage drawn = button.grab().toImage();
    // The glyph starts at (7, 4), so its dot is at (12, 9).
    EXPECT_EQ(drawn.pixel((31 - 16) / 2 + 5, (25 - 16) / 2 + 5), red);
    // This is pixel (8, 0) of the glyph, olive in the picture, so the button's own colour here
    // shows that the background was left out.
    EXPECT_EQ(drawn.pixel(15, 4), button.palette().color(QPalette::Button).rgb());
}

TEST_F(SpeedButtonTest, LooksPressedInWhileHeld) {
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    // While the button is held the glyph moves one pixel right and down, so the dot is at (13,
    // 10); on release it returns to (12, 9).
    EXPECT_EQ(button.grab().toImage().pixel((31 - 16) / 2 + 6, (25 - 16) / 2 + 6), red);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(button.grab().toImage().pixel((31 - 16) / 2 + 5, (25 - 16) / 2 + 5), red);
}

TEST_F(SpeedButtonTest, ClicksOnReleaseOverTheButtonOnly) {
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks.count(), 1);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    // (60, 60) is outside the 31 x 25 button, so the release there must not count and the total
    // stays at 1.
    QTest::mouseMove(&button, QPoint(60, 60));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(60, 60));
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(SpeedButtonTest, TakesNoClickWhileDisabled) {
    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(SpeedButtonTest, NeverTakesTheFocusAndShowsItsHintAsATooltip) {
    button.setHint(ansi("Поиск"));
    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(button.toolTip(), QString::fromUtf8("Поиск"));
}

TEST(Label, UsesTheLabelFontAndSizesItselfToItsText) {
    QWidget panel;
    Label label(&panel);
    label.setCaption(ansi("Телефон"));
    EXPECT_EQ(label.font().family(), QString("MS Sans Serif"));
    EXPECT_EQ(label.font().pixelSize(), 11);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0x80, 0, 0));
    EXPECT_EQ(label.size(), label.fontMetrics().size(0, label.text()));
    // A shorter caption, to show that the label shrinks as well as grows.
    label.setCaption("/");
    EXPECT_EQ(label.size(), label.fontMetrics().size(0, "/"));
}

// Qt hands a parent's font down to children for whatever they have not set themselves, so the
// label has to set its own size to keep it.
TEST(Label, KeepsItsFontWhenTheParentsChanges) {
    QWidget panel;
    Label label(&panel);
    QFont large = windowFont();
    large.setPixelSize(20);
    panel.setFont(large);
    EXPECT_EQ(label.font().pixelSize(), 11);
}

// Qt puts later siblings on top, so a label created after the editor has to place itself below.
// The label starts at (50, 28), inside the editor's 100 x 21 area from (8, 20), and childAt
// returns the topmost widget there.
TEST(Label, LiesBeneathAnEditorCreatedBeforeIt) {
    QWidget panel;
    panel.resize(200, 50);
    Edit edit(&panel);
    edit.setGeometry(8, 20, 100, 21);
    Label label(&panel);
    label.move(50, 28);
    label.setCaption("/");
    EXPECT_EQ(panel.childAt(label.geometry().center()), &edit);
}

TEST(Label, IsDrawnWithoutBackground) {
    QWidget panel;
    Label label(&panel);
    label.setCaption("x");
    // The small "x" does not reach the top-left corner, so a blue pixel there means that no
    // background was painted.
    EXPECT_EQ(drawnOnBlue(label).pixel(0, 0), blue);
}

struct ImageCase {
    bool transparent;
    QRgb drawnForBackground;
};

class ImageTest : public testing::TestWithParam<ImageCase> {};

TEST_P(ImageTest, DrawsThePictureAtItsOwnSizeAtTheTopLeft) {
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(olive);
    picture.setPixel(1, 1, red);
    Image image;
    image.resize(6, 5);
    image.setPicture(picture);
    image.setTransparent(GetParam().transparent);
    const QImage drawn = drawnOnBlue(image);
    // The picture is 4 x 3 in a 6 x 5 control. The dot at (1, 1) and the corners (0, 0) and (3, 2)
    // keep their places only if it is neither stretched nor centred.
    EXPECT_EQ(drawn.pixel(1, 1), red);
    EXPECT_EQ(drawn.pixel(0, 0), GetParam().drawnForBackground);
    EXPECT_EQ(drawn.pixel(3, 2), GetParam().drawnForBackground);
    EXPECT_EQ(drawn.pixel(5, 4), blue);  // beyond the picture
}

INSTANTIATE_TEST_SUITE_P(Transparency, ImageTest, testing::Values(ImageCase{true, blue}, ImageCase{false, olive}));

struct BevelPixel {
    QPoint at;
    QPalette::ColorRole role;
};

class PanelBevels : public testing::TestWithParam<BevelPixel> {};

// A lowered outer line (shadow above and left, light below and right) round a raised inner one.
TEST_P(PanelBevels, DrawALoweredOuterAndARaisedInnerLine) {
    Panel panel;
    panel.resize(20, 10);
    const QImage drawn = panel.grab().toImage();
    EXPECT_EQ(drawn.pixel(GetParam().at), panel.palette().color(GetParam().role).rgb())
        << GetParam().at.x() << "," << GetParam().at.y();
}

// On a 20 x 10 panel the outer line runs along x 0 and 19 and y 0 and 9, the inner one along x 1
// and 18 and y 1 and 8. The samples are taken away from the corners, where light and shadow meet,
// and (10, 5) is the plain face.
INSTANTIATE_TEST_SUITE_P(Edges, PanelBevels,
                         testing::Values(BevelPixel{{10, 0}, QPalette::Dark}, BevelPixel{{0, 5}, QPalette::Dark},
                                         BevelPixel{{10, 9}, QPalette::Light}, BevelPixel{{19, 5}, QPalette::Light},
                                         BevelPixel{{10, 1}, QPalette::Light}, BevelPixel{{1, 5}, QPalette::Light},
                                         BevelPixel{{10, 8}, QPalette::Dark}, BevelPixel{{18, 5}, QPalette::Dark},
                                         BevelPixel{{10, 5}, QPalette::Window}));

}  // namespace
}  // namespace spravka::widgets
