#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/DataLink.h"
#include "data/DataSet.h"
#include "data/DataSource.h"
#include "data/Table.h"
#include "lookup/LookupWindow.h"
#include "system/CodePage.h"
#include "widgets/Application.h"
#include "widgets/CheckBox.h"
#include "widgets/CursorId.h"
#include "widgets/DBNavigator.h"
#include "widgets/MessagePresenter.h"
#include "widgets/SpeedButton.h"

// What the search tests watch besides the window's own state: the screen pointer over a search, the boxes with
// what stood in the window when each one came up, and the list as it changed.
namespace spravka::test {

// The subscribers of smallCity and two more: a name holding a colon followed by letters, and a number of the full
// twenty characters.
inline std::vector<Subscriber> searchCity() {
    std::vector<Subscriber> city = smallCity();
    city.push_back(subscriber("811111", "ТОО \"СВЯЗЬ:abc\""));
    city.push_back(subscriber("12345678901234567890", "ЗАВОД \"ИСКРА\""));
    return city;
}

// The screen pointer ids a search goes through, from the one it starts with.
class PointerTrace {
public:
    explicit PointerTrace(int start = widgets::crDefault) : start_(start) {
        widgets::application().setCursor(start);
        widgets::application().clearCursorHistory();
    }
    std::vector<int> ids() const {
        std::vector<int> ids{start_};
        const std::vector<int>& set = widgets::application().cursorHistory();
        ids.insert(ids.end(), set.begin(), set.end());
        return ids;
    }

private:
    int start_;
};

// Each box as it came up: its text, the screen pointer then and what `look` read in the window at that moment.
struct WitnessedBox {
    widgets::BoxKind kind;
    std::string text;
    int pointer;
    std::string seen;
};

class BoxWitness : public widgets::MessagePresenter {
public:
    explicit BoxWitness(std::function<std::string()> look = [] { return std::string(); })
        : look_(std::move(look)), previous_(widgets::application().setPresenter(this)) {}
    ~BoxWitness() override { widgets::application().setPresenter(previous_); }
    BoxWitness(const BoxWitness&) = delete;
    BoxWitness& operator=(const BoxWitness&) = delete;

    void present(const widgets::ShownBox& box) override {
        boxes.push_back({box.kind, box.text.toStdString(), widgets::application().cursor(), look_()});
    }

    std::vector<WitnessedBox> boxes;

private:
    std::function<std::string()> look_;
    widgets::MessagePresenter* previous_;
};

// The list as the user saw it after every change of the list source, repeats left out.
class ListWatcher : public data::DataLink {
public:
    explicit ListWatcher(LookupWindow& window) : window_(window) { setDataSource(window->DataSource1.get()); }
    ListWatcher(const ListWatcher&) = delete;
    ListWatcher& operator=(const ListWatcher&) = delete;

    void dataChanged() override {
        std::string now = window_.listed();
        if (seen.empty() || seen.back() != now) seen.push_back(now);
    }

    std::vector<std::string> seen;

private:
    // What the list showed before the watch began is not seen.
    void sourceChanged() override {}

    LookupWindow& window_;
};

inline void clickSearch(LookupWindow& window) {
    QTest::mouseClick(window->btnSearch, Qt::LeftButton);
}

inline void clickNavigator(LookupWindow& window, widgets::NavigatorButton button) {
    QTest::mouseClick(window->DBNavigator1, Qt::LeftButton, {}, window->DBNavigator1->buttonRect(button).center());
}

// Name mode, with "Контекстный поиск" ticked or not.
inline void nameMode(LookupWindow& window, bool substring) {
    window.clickMode(1);
    window->CheckBox1->setChecked(substring);
}

// The telephone number of the table's current record, whatever the list shows.
inline std::string tableNumber(LookupWindow& window) {
    const data::Record* record = window->tblLico->currentRecord();
    if (!record) return "";
    return system::utf8FromAnsi(record->values[std::size_t(window->tblLico->fieldByName("NTEL").index)]);
}

// Every record the list source holds, by number as the user reads it (a padded number's blanks unseen), in order of
// number; walks the dataset from its first record.
inline std::vector<std::string> everyNumberListed(LookupWindow& window) {
    data::DataSet* dataSet = window->DataSource1->dataSet();
    std::vector<std::string> numbers;
    if (!dataSet || !dataSet->active()) return numbers;
    dataSet->first();
    for (bool more = !dataSet->isEmpty(); more; more = dataSet->moveBy(1) == 1) {
        std::string number = window.currentValue("NTEL");
        numbers.push_back(number.erase(number.find_last_not_of(' ') + 1));
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Writes an editor's text from code, as UTF-8; its change handler runs before this returns.
inline void writeText(QLineEdit* editor, const std::string& utf8) {
    editor->setText(QString::fromStdString(utf8));
}

inline QWidget* focused() {
    return QApplication::focusWidget();
}

}  // namespace spravka::test
