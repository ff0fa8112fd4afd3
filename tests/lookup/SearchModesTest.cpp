/*
 * Drives a LookupWindow filled from smallCity() through its three search modes and checks what a
 * switch does to the controls, the table's order, the current record, the query and the error
 * boxes. Modes are plain numbers, 0 telephone, 1 name and 2 address, which also index the tables
 * of expected tags and controls. Most tests are parameterized and follow one path: build and show
 * the window, bring it to a starting state, attach the recorders or clear the boxes, make a single
 * switch, then compare. That order matters, because the setup runs the same handlers as the switch
 * and would otherwise be counted with it.
 */
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/DataSource.h"
#include "data/Query.h"
#include "data/Table.h"
#include "lookup/Images.h"
#include "lookup/LookupWindow.h"
#include "lookup/TableSearches.h"
#include "lookup/unitFiz.h"
#include "system/CodePage.h"
#include "widgets/CheckBox.h"
#include "widgets/DBCtrlGrid.h"
#include "widgets/Edit.h"
#include "widgets/Label.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpeedButton.h"

namespace spravka::test {
namespace {

using Names = std::vector<std::string>;

// Indexed by mode number. These are the tags a mode switch selects; a nearest search by name moves
// the table on to IND_FAM, which is deliberately absent here.
const char* const modeTags[] = {"IND_NTEL", "IND_VLAD", "IND_ADR"};
const char* const closedTable = "tblLico: Cannot perform this operation on a closed dataset.";

// The thirteen controls that a mode shows or hides, by name.
Names visibleModeControls(lookup::TfrmFiz& form) {
    // The order of this list fixes the order of the result, and the tests compare whole vectors,
    // so the entries of modeControls must follow it.
    const std::vector<QWidget*> controls{
        form.EditTel,  form.EditFam,       form.EditNul,   form.EditNdom, form.EditNdomd, form.EditNkv, form.CheckBox1,
        form.LblPhone, form.lblAbonSearch, form.lblStreet, form.lblDom,   form.lblKor,    form.lblKv};
    Names visible;
    // isVisibleTo() asks whether the control would show if the form did, so the answer does not
    // depend on the form being on screen.
    for (QWidget* control : controls)
        if (control->isVisibleTo(&form)) visible.push_back(control->objectName().toStdString());
    return visible;
}

// Indexed by mode number, with the names in the order in which visibleModeControls() yields them;
// the same names in another order would fail the comparison.
const Names modeControls[] = {
    {"EditTel", "LblPhone"},
    {"EditFam", "CheckBox1", "lblAbonSearch"},
    {"EditNul", "EditNdom", "EditNdomd", "EditNkv", "lblStreet", "lblDom", "lblKor", "lblKv"},
};

// Which of its two images the Search button paints in the 16 x 16 square at its centre: "enabled", the glyph's left
// image with the button's face where the image is olive; "disabled", the same shape in grey and white only, as the
// glyph's right image draws it, and the face around it; "neither" otherwise.
std::string paintedSearchImage(widgets::SpeedButton& button) {
    const QRgb olive = qRgb(128, 128, 0), grey = qRgb(127, 127, 127), white = qRgb(255, 255, 255);
    // Both images are converted to RGB32 so that each pixel reads back fully opaque and can be
    // compared directly with the qRgb() constants.
    const QImage painted = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage glyph = lookup::searchGlyph().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb face = button.palette().color(QPalette::Button).rgb();
    // Integer division rounds an odd margin down: a button 25 pixels wide gives (25 - 16) / 2 = 4
    // as the left edge.
    const QPoint origin((button.width() - 16) / 2, (button.height() - 16) / 2);
    // Both answers start as true, and a single differing pixel rules one out for good; if both are
    // ruled out the result is "neither".
    bool enabled = true, disabled = true;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QRgb shown = painted.pixel(origin + QPoint(x, y));
            // The glyph holds its two images side by side, each 16 wide, so column 3 of the
            // disabled image is column 19 of the glyph.
            const QRgb enabledImage = glyph.pixel(x, y), disabledImage = glyph.pixel(16 + x, y);
            // The left image alone decides what belongs to the shape, for both answers: olive
            // there means background, where the button's face must show through.
            const bool shape = enabledImage != olive;
            enabled = enabled && shown == (shape ? enabledImage : face);
            // Inside the shape a pixel must match the right image and also be grey or white, so a
            // coloured right image does not pass as disabled even when it is painted faithfully.
            disabled =
                disabled && (shape ? (shown == grey || shown == white) && shown == disabledImage : shown == face);
        }
    }
    return enabled ? "enabled" : disabled ? "disabled" : "neither";
}

// One switch between modes, or the state that showing the window leaves when from is -1.
struct ModeChange {
    int from;  // -1: the first activation
    int to;
};

// googletest finds this overload through the argument's type, so it has to stay in the same
// namespace as the struct; without it a failure would list the raw bytes of the parameter.
void PrintTo(const ModeChange& change, std::ostream* out) {
    *out << change.from << " to " << change.to;
}

class AppliedMode : public testing::TestWithParam<ModeChange> {};

// Starting from -1 nothing is clicked and the state after show() is checked. From 0 there is one
// click, since the window already starts in that mode, and from 1 or 2 there are two.
TEST_P(AppliedMode, ShowsOnlyItsControlsSetsTheSearchButtonAndSelectsItsTag) {
    LookupWindow window(smallCity());
    window.show();
    const ModeChange change = GetParam();
    if (change.from > 0) window.clickMode(change.from);
    // Ticked so that the later check for an unticked box has something to prove when name mode is
    // left; in the other cases the box was not ticked beforehand.
    if (change.from == 1) window->CheckBox1->setChecked(true);
    if (change.from >= 0) window.clickMode(change.to);

    lookup::TfrmFiz& form = window.form();
    EXPECT_EQ(visibleModeControls(form), modeControls[change.to]);
    // Address mode is the one mode in which the Search button is off.
    const bool searchable = change.to != 2;
    EXPECT_EQ(form.btnSearch->isEnabled(), searchable);
    EXPECT_EQ(paintedSearchImage(*form.btnSearch), searchable ? "enabled" : "disabled");
    EXPECT_EQ(form.tblLico->indexName(), modeTags[change.to]);
    EXPECT_FALSE(form.CheckBox1->isChecked());
    EXPECT_EQ(form.DataSource1->dataSet(), form.tblLico.get());
    EXPECT_TRUE(window.boxes().empty());
}

// The first activation and all six switches between two different modes; selecting the current
// mode again is covered by ClickOnTheSelectedItem.
INSTANTIATE_TEST_SUITE_P(SearchModes, AppliedMode,
                         testing::Values(ModeChange{-1, 0}, ModeChange{0, 1}, ModeChange{0, 2}, ModeChange{1, 0},
                                         ModeChange{1, 2}, ModeChange{2, 0}, ModeChange{2, 1}),
                         [](const testing::TestParamInfo<ModeChange>& info) {
                             // Test names may not contain a minus sign, so -1 is spelled out: {-1,
                             // 0} becomes FirstActivationTo0 and {1, 2} becomes From1To2.
                             return (info.param.from < 0 ? std::string("FirstActivation")
                                                         : "From" + std::to_string(info.param.from)) +
                                    "To" + std::to_string(info.param.to);
                         });

TEST(SearchModes, DisabledSearchButtonTakesNoClick) {
    LookupWindow window(smallCity());
    window.show();
    window.clickMode(2);
    // Watches the button's own signal, so a click that got through would be noticed even if the
    // search behind it left no trace.
    QSignalSpy clicks(window->btnSearch, &QAbstractButton::clicked);
    QTest::mouseClick(window->btnSearch, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(window.boxes().empty());
}

// Counts the change notifications of the six editors.
class EditorChanges {
public:
    // textChanged also fires for changes made from code, which is how a mode switch empties the
    // editors, but not when the text stays the same. An editor that was already empty therefore
    // gets no entry in the map.
    explicit EditorChanges(lookup::TfrmFiz& form) {
        for (widgets::Edit* editor :
             {form.EditTel, form.EditFam, form.EditNul, form.EditNdom, form.EditNdomd, form.EditNkv}) {
            // The editor is the context object, so the connection would outlive this counter while
            // the lambda still held its address; the connections are kept for the destructor to
            // cut.
            connections_.push_back(QObject::connect(editor, &QLineEdit::textChanged, editor,
                                                    [this, editor] { ++counts_[editor->objectName().toStdString()]; }));
        }
    }
    // The tests declare the counter after the window, so it is destroyed first, while the editors
    // still exist, and later text changes cannot reach a dead counter.
    ~EditorChanges() {
        for (const QMetaObject::Connection& connection : connections_)
            QObject::disconnect(connection);
    }
    // A copy would hold the same connections, whose lambdas count into the original, and
    // destroying either one would silence both.
    EditorChanges(const EditorChanges&) = delete;
    EditorChanges& operator=(const EditorChanges&) = delete;

    const std::map<std::string, int>& counts() const { return counts_; }

private:
    // An entry appears with an editor's first change, so an empty map means that no handler ran,
    // and comparing whole maps also catches an editor that was not expected.
    std::map<std::string, int> counts_;
    std::vector<QMetaObject::Connection> connections_;
};

// The recorders are attached before show(), because showing the window is what applies the first
// mode.
TEST(SearchModes, FirstActivationRunsNoChangeHandler) {
    LookupWindow window(smallCity());
    EditorChanges changes(window.form());
    TableSearches searches(window.form());
    window.show();
    EXPECT_TRUE(changes.counts().empty());
    EXPECT_TRUE(searches.all().empty());
    EXPECT_EQ(window.listed(), "[211111] 222222 311111");
}

// One switch away from a mode, with what the user did there and everything the switch is expected
// to run and leave behind.
struct LeavingMode {
    const char* name;
    int from;
    std::function<void(LookupWindow&)> enter;  // what the user did in the mode being left
    int to;
    Names tags;                             // the order each search of the switch ran on
    Names landings;                         // the record each search landed on
    std::map<std::string, int> changes;     // handlers run, by editor
    std::string currentAfter;               // the table's record once the new tag is selected
    // Empty when the switch must leave the key as it was; the test then compares with the value
    // read just before the click.
    std::optional<std::string> addressKey;  // the address key afterwards (UTF-8)
};

void PrintTo(const LeavingMode& leaving, std::ostream* out) {
    *out << leaving.name;
}

class LeavingAMode : public testing::TestWithParam<LeavingMode> {};

// Emptying an editor that holds text runs its change handler, and that handler searches. The
// expected tags belong to the mode being left, which shows that the emptying comes before the new
// tag is selected.
TEST_P(LeavingAMode, RunsTheHandlersOfEditorsHoldingTextInTheOrderOfTheModeLeft) {
    const LeavingMode& c = GetParam();
    LookupWindow window(smallCity());
    window.show();
    if (c.from != 0) window.clickMode(c.from);
    c.enter(window);
    // The key lives outside the window and may carry a value from an earlier test or from the
    // typing above, so it is read here and not assumed.
    const std::string keyBefore = system::utf8FromAnsi(lookup::addressKey);
    // Attached after the typing, so that only the handlers run by the switch are recorded.
    EditorChanges changes(window.form());
    TableSearches searches(window.form());

    window.clickMode(c.to);

    EXPECT_EQ(searches.tags(), c.tags);
    EXPECT_EQ(searches.landings(), c.landings);
    EXPECT_EQ(changes.counts(), c.changes);
    EXPECT_EQ(window->tblLico->indexName(), modeTags[c.to]);
    // Selecting the new tag reorders the table but keeps its record, so this is the last landing
    // or, when no search ran, the record the user was on.
    EXPECT_EQ(window.currentValue("NTEL"), c.currentAfter);
    EXPECT_EQ(system::utf8FromAnsi(lookup::addressKey), c.addressKey.value_or(keyBefore));
    // These two matter most after a pattern query, which opens qryPhone and makes it the list's
    // source; the switch has to close it and give the list back to the table.
    EXPECT_FALSE(window->qryPhone->active());
    EXPECT_EQ(window->DataSource1->dataSet(), window->tblLico.get());
    EXPECT_TRUE(window.boxes().empty());
}

// Fifty characters in all: 35 blanks followed by 15 zeros. It is expected in the case where the
// street editor still holds text at the switch.
const std::string resetKey = std::string(35, ' ') + std::string(15, '0');

INSTANTIATE_TEST_SUITE_P(SearchModes, LeavingAMode,
                         testing::Values(LeavingMode{"TelephoneWithANumber",
                                                     0,
                                                     [](LookupWindow& w) { w.type(w->EditTel, "4"); },
                                                     1,
                                                     {"IND_NTEL"},
                                                     {"211111"},
                                                     {{"EditTel", 1}},
                                                     "211111",
                                                     std::nullopt},
                                         LeavingMode{"NameWithText",
                                                     1,
                                                     [](LookupWindow& w) { w.type(w->EditFam, "ПЕТ"); },
                                                     0,
                                                     {"IND_VLAD"},
                                                     {"711111"},
                                                     {{"EditFam", 1}},
                                                     "711111",
                                                     std::nullopt},
                                         LeavingMode{"NameAfterANearestSearch",
                                                     1,
                                                     [](LookupWindow& w) {
                                                         w.type(w->EditFam, "ПЕТ");
                                                         // The nearest search leaves the table on IND_FAM,
                                                         // and the handler run by the switch searches on
                                                         // whatever tag is current, so IND_FAM is expected
                                                         // here and not IND_VLAD.
                                                         QTest::mouseClick(w->btnSearch, Qt::LeftButton);
                                                     },
                                                     2,
                                                     {"IND_FAM"},
                                                     {"711111"},
                                                     {{"EditFam", 1}},
                                                     "711111",
                                                     std::nullopt},
                                         LeavingMode{"NameAfterAPatternQuery",
                                                     1,
                                                     [](LookupWindow& w) {
                                                         w.type(w->EditFam, "ПЕТ");
                                                         // With the box ticked the search goes to the query
                                                         // and the table stays on IND_VLAD, so the handler's
                                                         // search runs on that tag, unlike after a nearest
                                                         // search.
                                                         w->CheckBox1->setChecked(true);
                                                         QTest::mouseClick(w->btnSearch, Qt::LeftButton);
                                                     },
                                                     2,
                                                     {"IND_VLAD"},
                                                     {"711111"},
                                                     {{"EditFam", 1}},
                                                     "711111",
                                                     std::nullopt},
                                         LeavingMode{
                                             "AddressWithStreetAndNumbers",
                                             2,
                                             [](LookupWindow& w) {
                                                 // Four editors hold text, so four handlers run and
                                                 // four searches follow, all on IND_ADR and all
                                                 // landing on 222222.
                                                 w.type(w->EditNul, "МИРА");
                                                 w.type(w->EditNdom, "2");
                                                 w.type(w->EditNdomd, "1");
                                                 w.type(w->EditNkv, "10");
                                             },
                                             1,
                                             {"IND_ADR", "IND_ADR", "IND_ADR", "IND_ADR"},
                                             {"222222", "222222", "222222", "222222"},
                                             {{"EditNul", 1}, {"EditNdom", 1}, {"EditNdomd", 1}, {"EditNkv", 1}},
                                             "222222",
                                             resetKey},
                                         LeavingMode{"AddressWithOnlyAHouse",
                                                     2,
                                                     [](LookupWindow& w) { w.type(w->EditNdom, "12"); },
                                                     0,
                                                     {"IND_ADR"},
                                                     {"222222"},
                                                     {{"EditNdom", 1}},
                                                     "222222",
                                                     std::nullopt},
                                         LeavingMode{"AddressWithHouseAndApartment",
                                                     2,
                                                     [](LookupWindow& w) {
                                                         w.type(w->EditNul, "САДОВАЯ");
                                                         w.type(w->EditNdom, "5");
                                                         // Clearing the street here happens before the
                                                         // recorders are attached, so its handler is not
                                                         // counted. At the switch just the house and
                                                         // apartment editors hold text, which gives two
                                                         // searches and an unchanged key.
                                                         w->EditNul->clear();
                                                         w.type(w->EditNdom, "125");
                                                         w.type(w->EditNkv, "1");
                                                     },
                                                     1,
                                                     {"IND_ADR", "IND_ADR"},
                                                     {"222222", "222222"},
                                                     {{"EditNdom", 1}, {"EditNkv", 1}},
                                                     "222222",
                                                     std::nullopt},
                                         LeavingMode{"NoEditorHoldingText",
                                                     0,
                                                     [](LookupWindow& w) {
                                                         // Two steps down go from 211111 through 222222 to
                                                         // 311111. With no text to empty no search runs, so
                                                         // 311111 is still current once the order is by
                                                         // IND_VLAD.
                                                         w.key(w->DBCtrlGrid1, Qt::Key_Down);
                                                         w.key(w->DBCtrlGrid1, Qt::Key_Down);
                                                     },
                                                     1,
                                                     {},
                                                     {},
                                                     {},
                                                     "311111",
                                                     std::nullopt}),
                         [](const testing::TestParamInfo<LeavingMode>& info) { return std::string(info.param.name); });

// A key pressed on the selector's item from, and the item it must lead to.
struct ArrowKey {
    const char* name;
    int from;
    Qt::Key key;
    int to;
};

void PrintTo(const ArrowKey& arrow, std::ostream* out) {
    *out << arrow.name;
}

class SelectorArrow : public testing::TestWithParam<ArrowKey> {};

// Right and Down go forward, Left and Up go back, and both wrap: Right on item 2 leads to 0 and
// Left on item 0 leads to 2.
TEST_P(SelectorArrow, SelectsTheNeighbouringItemWrappingRoundAndAppliesItsMode) {
    const ArrowKey& c = GetParam();
    LookupWindow window(smallCity());
    window.show();
    if (c.from != 0) window.clickMode(c.from);
    // Indexed by mode number, one editor that is on show in each mode.
    widgets::Edit* firstEditor[] = {window->EditTel, window->EditFam, window->EditNul};
    // The text gives the final check something to prove: finding the editor empty shows that the
    // mode was really applied, not just the selection moved.
    window.type(firstEditor[c.from], "1");
    QRadioButton* item = window->RadioGroup1->button(c.from);
    // Focus is given without a click, so the key alone can change the selection.
    item->setFocus(Qt::TabFocusReason);

    window.key(item, c.key);

    // The group's index and the button's checked state are separate values, and a key handled by
    // just one of them would leave them apart.
    EXPECT_EQ(window->RadioGroup1->itemIndex(), c.to);
    EXPECT_TRUE(window->RadioGroup1->button(c.to)->isChecked());
    EXPECT_EQ(visibleModeControls(window.form()), modeControls[c.to]);
    EXPECT_EQ(window->tblLico->indexName(), modeTags[c.to]);
    EXPECT_EQ(firstEditor[c.from]->text(), "");
}

INSTANTIATE_TEST_SUITE_P(
    SearchModes, SelectorArrow,
    testing::Values(ArrowKey{"RightOnAddress", 2, Qt::Key_Right, 0}, ArrowKey{"DownOnAddress", 2, Qt::Key_Down, 0},
                    ArrowKey{"LeftOnTelephone", 0, Qt::Key_Left, 2}, ArrowKey{"UpOnTelephone", 0, Qt::Key_Up, 2},
                    ArrowKey{"RightOnName", 1, Qt::Key_Right, 2}, ArrowKey{"UpOnName", 1, Qt::Key_Up, 0}),
    [](const testing::TestParamInfo<ArrowKey>& info) { return std::string(info.param.name); });

struct SelectedAgain {
    const char* name;
    int item;
    std::function<void(LookupWindow&)> enter;
};

void PrintTo(const SelectedAgain& again, std::ostream* out) {
    *out << again.name;
}

class ClickOnTheSelectedItem : public testing::TestWithParam<SelectedAgain> {};

// Applying the mode again would be visible: it would empty the editors, untick the box, close the
// query and put the tag back from IND_FAM to IND_VLAD. Each case starts from a state in which some
// of this would show.
TEST_P(ClickOnTheSelectedItem, AppliesNothing) {
    const SelectedAgain& c = GetParam();
    LookupWindow window(smallCity());
    window.show();
    if (c.item != 0) window.clickMode(c.item);
    c.enter(window);
    lookup::TfrmFiz& form = window.form();
    // Taken before the click and compared afterwards, so the test needs no fixed values for the
    // different starting states.
    const QString tel = form.EditTel->text(), fam = form.EditFam->text();
    const bool ticked = form.CheckBox1->isChecked(), queryOpen = form.qryPhone->active();
    data::DataSet* listSource = form.DataSource1->dataSet();
    const std::string tag = form.tblLico->indexName(), listed = window.listed();
    TableSearches searches(form);

    window.clickMode(c.item);

    EXPECT_TRUE(searches.all().empty());
    EXPECT_EQ(form.EditTel->text(), tel);
    EXPECT_EQ(form.EditFam->text(), fam);
    EXPECT_EQ(form.CheckBox1->isChecked(), ticked);
    EXPECT_EQ(form.qryPhone->active(), queryOpen);
    EXPECT_EQ(form.DataSource1->dataSet(), listSource);
    EXPECT_EQ(form.tblLico->indexName(), tag);
    EXPECT_EQ(window.listed(), listed);
    EXPECT_EQ(form.RadioGroup1->itemIndex(), c.item);
    EXPECT_TRUE(window.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(SearchModes, ClickOnTheSelectedItem,
                         testing::Values(SelectedAgain{"NameAfterANearestSearch", 1,
                                                       [](LookupWindow& w) {
                                                           w.type(w->EditFam, "ИВ");
                                                           QTest::mouseClick(w->btnSearch, Qt::LeftButton);
                                                           // Confirms that the search moved the tag away from
                                                           // the mode's own, without which an unchanged tag
                                                           // would prove nothing. A failed ASSERT leaves this
                                                           // lambda, not the test that called it.
                                                           ASSERT_EQ(w->tblLico->indexName(), "IND_FAM");
                                                       }},
                                         SelectedAgain{"NameWithTheBoxTickedAfterAPatternQuery", 1,
                                                       [](LookupWindow& w) {
                                                           w.type(w->EditFam, "ИВ");
                                                           w->CheckBox1->setChecked(true);
                                                           QTest::mouseClick(w->btnSearch, Qt::LeftButton);
                                                           ASSERT_TRUE(w->qryPhone->active());
                                                       }},
                                         SelectedAgain{"TelephoneAfterAPatternQuery", 0,
                                                       [](LookupWindow& w) {
                                                           // The percent sign sends the telephone search to the
                                                           // query, so the list now reads from qryPhone and a
                                                           // mode applied again would switch it back.
                                                           w.type(w->EditTel, "2%");
                                                           QTest::mouseClick(w->btnSearch, Qt::LeftButton);
                                                           ASSERT_EQ(w->DataSource1->dataSet(), w->qryPhone.get());
                                                       }}),
                         [](const testing::TestParamInfo<SelectedAgain>& info) {
                             return std::string(info.param.name);
                         });

// A tag removed from the table's file, and the mode that needs it.
struct MissingTag {
    const char* tag;
    int to;
};

void PrintTo(const MissingTag& missing, std::ostream* out) {
    *out << missing.tag;
}

class ModeWithoutItsTag : public testing::TestWithParam<MissingTag> {};

// Selecting the tag fails partway through the switch. The editors, the box and the Search button
// already follow the new mode by then, while the labels and the order still belong to the
// telephone mode.
TEST_P(ModeWithoutItsTag, TakesTheNewControlsButKeepsThePreviousLabelsAndOrderAndShowsOneError) {
    const MissingTag& c = GetParam();
    LookupWindow window(smallCity());
    // Dropped before show(), so the first activation already works on a file without the tag; it
    // succeeds because telephone mode uses IND_NTEL.
    runSql(window.tableFile(), std::string("DROP INDEX ") + c.tag);
    window.show();
    window.type(window->EditTel, "4");
    // Discards whatever the setup raised, so that the single box expected below comes from the
    // switch.
    window.clearBoxes();

    window.clickMode(c.to);

    // An ASSERT, because front() on an empty vector is undefined and the checks below depend on
    // it.
    ASSERT_EQ(window.boxes().size(), 1u);
    EXPECT_EQ(window.boxes().front().kind, widgets::BoxKind::Error);
    // rfind() with position 0 tests for a prefix: the message must begin with the table's name,
    // and its remaining wording is left open.
    EXPECT_EQ(window.boxTexts().front().rfind("tblLico: ", 0), 0u) << window.boxTexts().front();
    EXPECT_EQ(window->RadioGroup1->itemIndex(), c.to);
    EXPECT_EQ(window->btnSearch->isEnabled(), c.to != 2);
    Names expected = modeControls[c.to];
    // The match is case-sensitive, so it removes the new mode's labels, and the old LblPhone is
    // then added. For mode 1 this gives EditFam, CheckBox1, LblPhone, which is still the order of
    // visibleModeControls().
    std::erase_if(expected, [](const std::string& name) { return name.rfind("lbl", 0) == 0; });
    expected.push_back("LblPhone");
    EXPECT_EQ(visibleModeControls(window.form()), expected);
    EXPECT_EQ(window->tblLico->indexName(), "IND_NTEL");
    // The emptied telephone editor took the table to its first number; the order is still by number.
    EXPECT_EQ(window.listed(), "[211111] 222222 311111");
}

INSTANTIATE_TEST_SUITE_P(SearchModes, ModeWithoutItsTag,
                         testing::Values(MissingTag{"IND_VLAD", 1}, MissingTag{"IND_ADR", 2}),
                         [](const testing::TestParamInfo<MissingTag>& info) { return std::string(info.param.tag); });

// A switch made while the table is closed, with the number of error boxes it must raise.
struct ClosedSwitch {
    const char* name;
    std::function<void(LookupWindow&)> enter;
    int to;
    // Equals the number of editors holding text at the switch, since each one emptied runs a
    // search that fails by itself.
    std::size_t boxes;
};

void PrintTo(const ClosedSwitch& closed, std::ostream* out) {
    *out << closed.name;
}

class ModeOnAClosedTable : public testing::TestWithParam<ClosedSwitch> {};

// A failed search does not stop the switch: the remaining editors are still emptied, and the
// controls and the tag of the new mode are still applied.
TEST_P(ModeOnAClosedTable, ShowsOneErrorPerHandlerRunAndTakesTheModesControls) {
    const ClosedSwitch& c = GetParam();
    // The second argument keeps the table from being open after show(), which the ASSERT below
    // confirms before anything relies on it.
    LookupWindow window(smallCity(), false);
    window.show();
    ASSERT_FALSE(window->tblLico->active());
    c.enter(window);
    // The failed activation and the typing can raise boxes of their own, which must not count
    // towards the switch.
    window.clearBoxes();

    window.clickMode(c.to);

    // Builds the expected list as that many copies of one text: 6 gives six equal messages and 0
    // an empty list, meaning no box at all.
    EXPECT_EQ(window.boxTexts(), Names(c.boxes, closedTable));
    EXPECT_EQ(visibleModeControls(window.form()), modeControls[c.to]);
    EXPECT_EQ(window->btnSearch->isEnabled(), c.to != 2);
    // The tag can be set while the table is closed, so the order is already the new mode's
    // although no record can be listed.
    EXPECT_EQ(window->tblLico->indexName(), modeTags[c.to]);
    EXPECT_FALSE(window->tblLico->active());
    EXPECT_EQ(window.listed(), "- - -");
}

INSTANTIATE_TEST_SUITE_P(SearchModes, ModeOnAClosedTable,
                         testing::Values(ClosedSwitch{"NoEditorHoldingText", [](LookupWindow&) {}, 1, 0},
                                         ClosedSwitch{"TelephoneNumberTyped",
                                                      [](LookupWindow& w) { w.type(w->EditTel, "12"); }, 1, 1},
                                         // No mode was applied at the failed activation, so every editor is on show.
                                         ClosedSwitch{"AllSixEditorsHoldingText",
                                                      [](LookupWindow& w) {
                                                          // Text goes into the editors of all three modes,
                                                          // including the address mode being entered. Six
                                                          // boxes then show that a switch empties every one of
                                                          // them, not just those of the mode left.
                                                          w.type(w->EditTel, "1");
                                                          w.type(w->EditFam, "И");
                                                          w.type(w->EditNul, "М");
                                                          w.type(w->EditNdom, "1");
                                                          w.type(w->EditNdomd, "2");
                                                          w.type(w->EditNkv, "3");
                                                      },
                                                      2, 6}),
                         [](const testing::TestParamInfo<ClosedSwitch>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace spravka::test
