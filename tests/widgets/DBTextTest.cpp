/*
 * These tests check how a text control finds its column in a dataset and how it paints that
 * column's value. A field name is set first, bindField then looks it up, and only after that do
 * text and paint give the record's value. The painting tests render one record onto an image
 * filled with a marker colour and judge the result by its pixels alone. Marker means untouched,
 * background means filled, and any other colour counts as ink.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "Printing.h"
#include "data/DatabaseError.h"
#include "support/MemoryDataSet.h"
#include "widgets/DBText.h"

namespace spravka::widgets {
namespace {

using test::ansi;

struct BindCase {
    const char* dataField;
    const char* shown;  // nullptr: the field is missing
};

class DBTextField : public testing::TestWithParam<BindCase> {};

TEST_P(DBTextField, IsFoundByNameWithoutRegardToCase) {
    // The column names are in mixed case on purpose, so that "NTEL" has to match "ntel" and "VLAD"
    // has to match "Vlad". A prefix such as "Vla" must not match.
    test::MemoryDataSet dataSet("tblLico", {"ntel", "Vlad", "ADR"}, {{"1", ansi("Иванов И. И."), "Street 1"}});
    dataSet.open();
    DBText text("DBText2");
    text.setDataField(GetParam().dataField);
    if (!GetParam().shown) {
        // The error is caught by hand because its whole message is compared, including the
        // control's name in front.
        try {
            text.bindField(dataSet);
            FAIL() << "no error";
        } catch (const data::DatabaseError& error) {
            EXPECT_EQ(error.what(), "DBText2: Field '" + std::string(GetParam().dataField) + "' not found");
        }
        EXPECT_FALSE(text.hasField());
        // A failed lookup still counts as done, so hasField and fieldLookedUp answer different
        // questions.
        EXPECT_TRUE(text.fieldLookedUp());
        return;
    }
    text.bindField(dataSet);
    EXPECT_EQ(text.text(*dataSet.currentRecord()), QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Names, DBTextField,
                         testing::Values(BindCase{"VLAD", "Иванов И. И."}, BindCase{"vlad", "Иванов И. И."},
                                         BindCase{"NTEL", "1"}, BindCase{"Place", nullptr}, BindCase{"Vla", nullptr}));

TEST(DBText, ShowsNothingWithoutAField) {
    test::MemoryDataSet dataSet("tblLico", {"NTEL"}, {{"1"}});
    dataSet.open();
    DBText text("DBText1");
    text.setDataField("NTEL");
    // The name is set but not yet bound, so even a valid record gives an empty text.
    EXPECT_EQ(text.text(*dataSet.currentRecord()), "");
    text.bindField(dataSet);
    // The name is the same as before, yet setting it still drops the bound field, and the text is
    // empty until the next bindField.
    text.setDataField("NTEL");  // a new field name is looked up anew
    EXPECT_FALSE(text.fieldLookedUp());
    EXPECT_EQ(text.text(*dataSet.currentRecord()), "");
}

// The owner's name box of the panel layout, painted on a marker colour.
const QRect nameBox(136, 8, 321, 33);
const QColor marker(255, 0, 255);
const QColor background(219, 219, 213);

// Paints one value as a bold, dark red 11 pixel text at the place of nameBox. The field has to be
// bound before paint, since an unbound control has no text to draw.
QImage paintName(const AnsiString& value, bool wordWrap) {
    DBText text("DBText2");
    text.setDataField("VLAD");
    text.setGeometry(nameBox);
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    font.setBold(true);
    text.setFont(font);
    text.setColor(QColor(128, 0, 0));
    text.setWordWrap(wordWrap);
    test::MemoryDataSet dataSet("qryPhone", {"VLAD"}, {{value}});
    dataSet.open();
    text.bindField(dataSet);
    QImage image(500, 60, QImage::Format_RGB32);
    // The marker differs from the background and from the text colour, so any pixel that painting
    // left alone can be recognised.
    image.fill(marker);
    QPainter painter(&image);
    text.paint(painter, QPoint(0, 0), *dataSet.currentRecord(), background, Qt::black);
    return image;
}

// The rows and columns holding ink, that is neither marker nor background.
QRect inkOf(const QImage& image) {
    // The rectangle starts out null, and uniting it with a first pixel gives just that pixel. An
    // image without ink therefore returns an empty rectangle.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != marker.rgb() && image.pixel(x, y) != background.rgb()) ink |= QRect(x, y, 1, 1);
    return ink;
}

struct PaintCase {
    const char* name;
    const char* value;
    bool wordWrap;
    bool twoLines;
};

void PrintTo(const PaintCase& paintCase, std::ostream* out) {
    *out << paintCase.name;
}

class DBTextPainting : public testing::TestWithParam<PaintCase> {};

TEST_P(DBTextPainting, FillsItsBoxAndIsCutOffAtItsEdges) {
    const QImage image = paintName(GetParam().value, GetParam().wordWrap);
    // Both directions are checked at once: a marker pixel inside the box means it was not filled,
    // and another colour outside means the text ran over the edge.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y) == marker.rgb(), !nameBox.contains(x, y)) << "at " << x << ", " << y;
    const QRect ink = inkOf(image);
    ASSERT_FALSE(ink.isEmpty());
    // The box covers rows 8 to 40. One line of the 11 pixel font ends above row 24 (8 + 16), so
    // ink at or below that row proves a second line.
    EXPECT_EQ(ink.bottom() >= nameBox.top() + 16, GetParam().twoLines);
}

const char* longName =
    "Municipal unitary enterprise of the city heating networks and boiler houses of the northern district, "
    "branch number seven";

INSTANTIATE_TEST_SUITE_P(Values, DBTextPainting,
                         testing::Values(PaintCase{"AShortName", "Ivanov", true, false},
                                         PaintCase{"ALongNameWraps", longName, true, true},
                                         PaintCase{"WithoutWordWrapALongNameStaysOnOneLine", longName, false, false}),
                         [](const testing::TestParamInfo<PaintCase>& info) { return std::string(info.param.name); });

// If the ampersand were taken as a shortcut mark, "&&" would be drawn as a single character and be
// no wider than one. The margin of 3 pixels demands a real second glyph.
TEST(DBText, DrawsAnAmpersandAsAnOrdinaryCharacter) {
    const QRect one = inkOf(paintName("&", false));
    const QRect two = inkOf(paintName("&&", false));
    ASSERT_FALSE(one.isEmpty());
    EXPECT_GT(two.width(), one.width() + 3);
}

}  // namespace
}  // namespace spravka::widgets
