#pragma once

#include <QColor>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/DataLink.h"
#include "widgets/Bevel.h"
#include "widgets/DBText.h"

class QScrollBar;

namespace spravka::data {
class DataSet;
class DataSource;
}  // namespace spravka::data

namespace spravka::widgets {

// The record list: a grid of equal panels, one record of the data source's record window in each, all drawn from
// one panel layout of data texts and bevels, with a vertical scroll bar at the right. It moves through the records
// by keys, mouse and scroll bar, and can start a blank record and delete the current one where the dataset allows.
class DBCtrlGrid : public QWidget, public data::DataLink {
    Q_OBJECT

public:
    enum class PanelBorder { None, Raised };

    explicit DBCtrlGrid(QWidget* parent = nullptr);

    // The panels share the list's area less the scroll bar; setting a panel size sizes the list instead.
    int panelWidth() const;
    void setPanelWidth(int width);
    int panelHeight() const;
    void setPanelHeight(int height);
    int rowCount() const { return rowCount_; }
    void setRowCount(int rowCount);
    int colCount() const { return colCount_; }
    void setColCount(int colCount);
    int panelCount() const { return rowCount_ * colCount_; }
    QRect panelRect(int panel) const;
    // The panel under a point of the list, or -1.
    int panelAt(const QPoint& point) const;

    QColor selectedColor() const { return selectedColor_; }
    void setSelectedColor(const QColor& color);
    PanelBorder panelBorder() const { return panelBorder_; }
    void setPanelBorder(PanelBorder border);
    bool showFocus() const { return showFocus_; }
    void setShowFocus(bool showFocus);
    bool allowInsert() const { return allowInsert_; }
    void setAllowInsert(bool allow) { allowInsert_ = allow; }
    bool allowDelete() const { return allowDelete_; }
    void setAllowDelete(bool allow) { allowDelete_ = allow; }

    // The panel layout, owned by the list. Every text shows a field of the list's own data source.
    DBText& addText(std::string name);
    Bevel& addBevel(std::string name);
    const std::vector<std::unique_ptr<DBText>>& texts() const { return texts_; }
    const std::vector<std::unique_ptr<Bevel>>& bevels() const { return bevels_; }

    QScrollBar* scrollBar() const { return scrollBar_; }

    int recordWindowNeed() const override { return panelCount(); }
    void dataChanged() override;
    void bindFields() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class RepaintHold;

    int scrollBarWidth() const;
    void sourceChanged() override;
    bool canInsert(const data::DataSet& dataSet) const;
    bool canDelete(const data::DataSet& dataSet) const;
    void bindTexts(const data::DataSet& dataSet);
    void unbindTexts();
    void relayWindow();
    void refresh();
    void repaintPanels();

    // What keys, presses and the scroll bar ask of the dataset; each returns after at most one repaint.
    void act(const std::function<void(data::DataSet&)>& action);
    static int step(data::DataSet& dataSet, int distance, bool keepPanel);
    void priorRecord(data::DataSet& dataSet, bool keepPanel);
    void nextRecord(data::DataSet& dataSet, bool keepPanel);
    void page(data::DataSet& dataSet, int direction);
    void moveToPanel(data::DataSet& dataSet, int panel);

    bool takeFocus();
    void scrollBarAction(int action);
    void thumbPositioned(int position);
    void syncScrollBar();

    void paintPanel(QPainter& painter, int panel, const data::Record& record, bool selected) const;
    void paintFrame(QPainter& painter, const QRect& rect, const QColor& background) const;

    QScrollBar* scrollBar_;
    int rowCount_ = 3;
    int colCount_ = 1;
    QColor selectedColor_{219, 219, 213};
    PanelBorder panelBorder_ = PanelBorder::Raised;
    bool showFocus_ = true;
    bool allowInsert_ = true;
    bool allowDelete_ = true;
    std::vector<std::unique_ptr<DBText>> texts_;
    std::vector<std::unique_ptr<Bevel>> bevels_;
    int repaintHolds_ = 0;
    bool repaintPending_ = false;
    bool syncingScrollBar_ = false;
};

}  // namespace spravka::widgets
