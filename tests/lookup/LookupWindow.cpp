/*
 * Drives a real form with synthetic events and reads its list back as strings that a test can
 * compare. The constructor changes process-wide state (current directory, keyboard,
 * lookup::addressKey) before it creates the form. The destructor destroys the form first, then
 * puts directory and keyboard back and clears the key, so two of these windows may be nested but
 * not overlapped. Input goes through QTest to the form's own controls, while the list is read from
 * the data set behind DataSource1, not from painted text.
 */
#include "lookup/LookupWindow.h"

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTest>

#include "data/DataSet.h"
#include "data/DataSource.h"
#include "lookup/unitFiz.h"
#include "system/CodePage.h"
#include "widgets/AnsiText.h"
#include "widgets/RadioGroup.h"

namespace spravka::test {

LookupWindow::LookupWindow(const std::vector<Subscriber>& subscribers, bool withDirectory)
    : folder_(temp_.path()), previousFolder_(std::filesystem::current_path()) {
    if (withDirectory) writeSubscriberFile(folder_ / "DBphone", subscribers);
    // "DBphone" is found relative to the current directory when no alias file names it.
    std::filesystem::current_path(folder_);
    auto keyboard = std::make_unique<system::MemoryKeyboard>();
    // Ownership moves to setKeyboard() on the next line, so this plain pointer is valid only until
    // the destructor installs the previous keyboard.
    keyboard_ = keyboard.get();
    previousKeyboard_ = system::setKeyboard(std::move(keyboard));
    lookup::addressKey.clear();
    form_ = std::make_unique<lookup::TfrmFiz>();
}

LookupWindow::~LookupWindow() {
    // The form goes while its keyboard and folder are still in place. The directory is left before
    // temp_, a member, is destroyed after this body.
    form_.reset();
    lookup::addressKey.clear();
    system::setKeyboard(std::move(previousKeyboard_));
    std::filesystem::current_path(previousFolder_);
}

void LookupWindow::show() {
    form_->show();
    form_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
}

std::vector<std::string> LookupWindow::boxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : boxes_.boxes()) texts.push_back(box.text.toStdString());
    return texts;
}

void LookupWindow::type(QWidget* control, const std::string& utf8) {
    // Walks UTF-16 units, so a Cyrillic letter is one key event although it takes two bytes in
    // UTF-8. The letter travels as the event's text, since no key code is given.
    for (QChar ch : QString::fromStdString(utf8))
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

void LookupWindow::key(QWidget* control, int qtKey, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(control, Qt::Key(qtKey), modifiers);
}

void LookupWindow::clickMode(int item) {
    QTest::mouseClick(form_->RadioGroup1->button(item), Qt::LeftButton);
}

std::string LookupWindow::listed() {
    data::DataSet* dataSet = form_->DataSource1->dataSet();
    std::string out;
    for (int panel = 0; panel < 3; ++panel) {
        std::string cell = "-";
        if (dataSet && dataSet->active() && panel < int(dataSet->window().size())) {
            const data::Record& record = dataSet->window()[std::size_t(panel)];
            const data::Field* ntel = dataSet->findField("NTEL");
            cell = record.blank || !ntel ? "" : system::utf8FromAnsi(record.values[std::size_t(ntel->index)]);
            if (panel == dataSet->current()) cell = "[" + cell + "]";
        } else if (dataSet && dataSet->active() && panel == 0 && dataSet->window().empty()) {
            // An open data set without records gives "[] - -", which tells it apart from a closed
            // or absent one, "- - -".
            cell = "[]";
        }
        out += (panel ? " " : "") + cell;
    }
    return out;
}

std::string LookupWindow::currentValue(const char* fieldName) {
    data::DataSet* dataSet = form_->DataSource1->dataSet();
    const data::Record* record = dataSet ? dataSet->currentRecord() : nullptr;
    if (!record) return "";
    return system::utf8FromAnsi(record->values[std::size_t(dataSet->fieldByName(fieldName).index)]);
}

std::vector<Subscriber> smallCity() {
    auto at = [](const std::string& ntel, const std::string& vlad, const std::string& street, const std::string& dom,
                 const std::string& kor, const std::string& kv) {
        auto number = [](const std::string& n) { return std::string(5 - n.size(), '0') + n; };
        std::string ansiStreet = system::ansiFromUtf8(street);
        // The street is padded as ANSI, where a Cyrillic letter is one byte, so the key is 35 + 5
        // + 5 + 5 characters wide. ЛЕНИНА, 12, no kor, 5 becomes ЛЕНИНА, 29 spaces, 00012, 00000,
        // 00005. Longer parts would make the unsigned subtraction wrap.
        std::string sadr = system::utf8FromAnsi(ansiStreet + std::string(35 - ansiStreet.size(), ' ')) + number(dom) +
                           number(kor) + number(kv);
        Subscriber s = subscriber(ntel, vlad, sadr);
        s.ul = street;
        s.dom = dom;
        s.kor = kor;
        s.kv = kv;
        return s;
    };
    return {at("311111", "СИДОРОВ ПЁТР ИЛЬИЧ", "ЛЕНИНА", "12", "", "5"),
            at("211111", "ИВАНОВ ИВАН ИВАНОВИЧ", "МИРА", "1", "", "1"),
            at("222222", "ПЕТРОВ ОЛЕГ ОЛЕГОВИЧ", "ЛЕНИНА", "3", "1", "7"),
            at("411111", "ИВАНОВА ОЛЬГА ПЕТРОВНА", "САДОВАЯ", "5", "", ""),
            at("511111", "Д'АРТАНЬЯН ШАРЛЬ", "МИРА", "2", "", "10"),
            at("611111", "ООО \"ВЕКТОР\"", "ЛЕНИНА", "12", "2", ""),
            at("711111", "АПТЕКА № 12", "САДОВАЯ", "125", "", "")};
}

}  // namespace spravka::test
