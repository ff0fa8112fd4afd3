#pragma once

#include <QGroupBox>
#include <vector>

#include "system/AnsiString.h"

class QRadioButton;

namespace spravka::widgets {

// A captioned group of radio items in equal columns, one of which is selected (itemIndex, -1 for none).
// itemChosen is emitted only when the user changes the selection: a click on another item, or an arrow key on
// the focused item (Right and Down the next, Left and Up the previous, wrapping round) that lands on another item
// than the selected one; the new index is in place by then. The group itself is no tab stop: Tab reaches only the
// selected item, and the focus follows the selection.
class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit RadioGroup(QWidget* parent = nullptr);

    AnsiString caption() const;
    void setCaption(const AnsiString& caption);

    void setItems(const std::vector<AnsiString>& items);
    int count() const { return static_cast<int>(buttons_.size()); }
    QRadioButton* button(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }

    int columns() const { return columns_; }
    void setColumns(int columns);

    int itemIndex() const { return itemIndex_; }
    // Selects from code: no itemChosen.
    void setItemIndex(int index);

signals:
    void itemChosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buttonClicked(int index);
    void choose(int index);
    void check(int index);
    void arrange();

    std::vector<QRadioButton*> buttons_;
    int columns_ = 1;
    int itemIndex_ = -1;
};

}  // namespace spravka::widgets
