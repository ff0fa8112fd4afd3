#include "widgets/DBCtrlGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <exception>

#include "data/DataSet.h"
#include "data/DataSource.h"
#include "widgets/Binding.h"
#include "widgets/Focus.h"

namespace spravka::widgets {

namespace {
// The scroll bar shows only where the current record stands: at the start, in between, or at the end.
constexpr int scrollStart = 0;
constexpr int scrollMiddle = 2;
constexpr int scrollEnd = 4;
constexpr int pageSize = 3;

const data::Record& noRecord() {
    static const data::Record empty;
    return empty;
}
}  // namespace

// Holds the list's repaints while one user action runs several dataset operations, so that the action shows once,
// after its last step.
class DBCtrlGrid::RepaintHold {
public:
    explicit RepaintHold(DBCtrlGrid& grid) : grid_(grid) { ++grid_.repaintHolds_; }
    ~RepaintHold() {
        if (--grid_.repaintHolds_ == 0 && grid_.repaintPending_) {
            grid_.repaintPending_ = false;
            grid_.repaintPanels();
        }
    }
    RepaintHold(const RepaintHold&) = delete;
    RepaintHold& operator=(const RepaintHold&) = delete;

private:
    DBCtrlGrid& grid_;
};

DBCtrlGrid::DBCtrlGrid(QWidget* parent) : QWidget(parent), scrollBar_(new QScrollBar(Qt::Vertical, this)) {
    setFocusPolicy(Qt::TabFocus);  // a press focuses the list itself, after its move
    setAttribute(Qt::WA_OpaquePaintEvent);
    scrollBar_->setFocusPolicy(Qt::NoFocus);
    // Opaque, so that its own repaints do not repaint the list under it.
    scrollBar_->setAutoFillBackground(true);
    scrollBar_->setRange(scrollStart, scrollEnd);
    scrollBar_->setSingleStep(1);
    scrollBar_->setPageStep(1);
    scrollBar_->installEventFilter(this);
    connect(scrollBar_, &QScrollBar::actionTriggered, this, &DBCtrlGrid::scrollBarAction);
    connect(scrollBar_, &QScrollBar::sliderPressed, this, [this] { takeFocus(); });
    connect(scrollBar_, &QScrollBar::sliderReleased, this, [this] { thumbPositioned(scrollBar_->sliderPosition()); });
    // "Scroll here" of the scroll bar's menu sets a value without an action.
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int value) {
        if (!syncingScrollBar_ && !scrollBar_->isSliderDown()) thumbPositioned(value);
    });
}

void DBCtrlGrid::sourceChanged() {
    unbindTexts();
    relayWindow();
    dataChanged();
}

// A larger record window is read only when the dataset next fills it: fill it now around the current record.
void DBCtrlGrid::relayWindow() {
    data::DataSet* dataSet = activeDataSet();
    if (!dataSet) return;
    RepaintHold hold(*this);
    dataSet->placeCurrentAt(dataSet->current());
}

int DBCtrlGrid::scrollBarWidth() const {
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollBar_);
}

int DBCtrlGrid::panelWidth() const {
    return std::max(1, (width() - scrollBarWidth()) / colCount_);
}

int DBCtrlGrid::panelHeight() const {
    return std::max(1, height() / rowCount_);
}

void DBCtrlGrid::setPanelWidth(int width) {
    resize(std::max(1, width) * colCount_ + scrollBarWidth(), height());
}

void DBCtrlGrid::setPanelHeight(int height) {
    resize(width(), std::max(1, height) * rowCount_);
}

void DBCtrlGrid::setRowCount(int rowCount) {
    rowCount_ = std::max(1, rowCount);
    if (dataSource()) dataSource()->addLink(this);  // renews the record window's size
    relayWindow();
    update();
}

void DBCtrlGrid::setColCount(int colCount) {
    colCount_ = std::max(1, colCount);
    if (dataSource()) dataSource()->addLink(this);
    relayWindow();
    update();
}

QRect DBCtrlGrid::panelRect(int panel) const {
    const int w = panelWidth();
    const int h = panelHeight();
    return QRect((panel % colCount_) * w, (panel / colCount_) * h, w, h);
}

int DBCtrlGrid::panelAt(const QPoint& point) const {
    if (point.x() < 0 || point.y() < 0) return -1;
    const int column = point.x() / panelWidth();
    const int row = point.y() / panelHeight();
    if (column >= colCount_ || row >= rowCount_) return -1;
    return row * colCount_ + column;
}

void DBCtrlGrid::setSelectedColor(const QColor& color) {
    selectedColor_ = color;
    update();
}

void DBCtrlGrid::setPanelBorder(PanelBorder border) {
    panelBorder_ = border;
    update();
}

void DBCtrlGrid::setShowFocus(bool showFocus) {
    showFocus_ = showFocus;
    update();
}

DBText& DBCtrlGrid::addText(std::string name) {
    texts_.push_back(std::make_unique<DBText>(std::move(name)));
    return *texts_.back();
}

Bevel& DBCtrlGrid::addBevel(std::string name) {
    bevels_.push_back(std::make_unique<Bevel>(std::move(name)));
    return *bevels_.back();
}

// Every text that has not looked for its field yet does so; the first missing field is the error, after all
// have looked.
void DBCtrlGrid::bindTexts(const data::DataSet& dataSet) {
    std::exception_ptr failure;
    for (const auto& text : texts_) {
        if (text->fieldLookedUp()) continue;
        try {
            text->bindField(dataSet);
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

void DBCtrlGrid::unbindTexts() {
    for (const auto& text : texts_)
        text->unbindField();
}

void DBCtrlGrid::bindFields() {
    unbindTexts();
    if (data::DataSet* dataSet = activeDataSet()) bindTexts(*dataSet);
}

void DBCtrlGrid::dataChanged() {
    std::exception_ptr failure;
    if (data::DataSet* dataSet = activeDataSet()) {
        try {
            bindTexts(*dataSet);
        } catch (...) {
            failure = std::current_exception();
        }
    } else {
        unbindTexts();
    }
    syncScrollBar();
    refresh();
    if (failure) std::rethrow_exception(failure);
}

void DBCtrlGrid::refresh() {
    if (repaintHolds_ > 0)
        repaintPending_ = true;
    else
        repaintPanels();
}

void DBCtrlGrid::repaintPanels() {
    // The scroll bar repaints itself when its position changes.
    repaint(QRect(0, 0, width() - scrollBarWidth(), height()));
}

bool DBCtrlGrid::canInsert(const data::DataSet& dataSet) const {
    return allowInsert_ && dataSet.canModify();
}

bool DBCtrlGrid::canDelete(const data::DataSet& dataSet) const {
    return allowDelete_ && dataSet.canModify();
}

void DBCtrlGrid::act(const std::function<void(data::DataSet&)>& action) {
    guarded([&] {
        data::DataSet* dataSet = activeDataSet();
        if (!dataSet) return;
        RepaintHold hold(*this);
        action(*dataSet);
    });
}

// One record back or forward: the selection moves inside the window, or the window scrolls under the kept panel.
int DBCtrlGrid::step(data::DataSet& dataSet, int distance, bool keepPanel) {
    return keepPanel ? dataSet.scrollBy(distance) : dataSet.moveBy(distance);
}

// A pending blank record is settled first: moving back discards it and moves nothing.
void DBCtrlGrid::priorRecord(data::DataSet& dataSet, bool keepPanel) {
    if (dataSet.state() == data::DataSetState::Insert) {
        dataSet.cancel();
        return;
    }
    step(dataSet, -1, keepPanel);
}

// Past the last record a modifiable dataset starts a blank record. A pending blank record is discarded without a
// move, or kept while the dataset stands at its end (as after a blank record started after the last record).
void DBCtrlGrid::nextRecord(data::DataSet& dataSet, bool keepPanel) {
    if (dataSet.state() == data::DataSetState::Insert) {
        if (!dataSet.eof()) dataSet.cancel();
        return;
    }
    if (step(dataSet, 1, keepPanel) == 0 && canInsert(dataSet)) dataSet.append();
}

void DBCtrlGrid::page(data::DataSet& dataSet, int direction) {
    if (dataSet.state() == data::DataSetState::Insert) {
        if (direction < 0 || !dataSet.eof()) dataSet.cancel();
        return;
    }
    dataSet.scrollBy(direction * pageSize);
}

// The pressed record becomes current. A pending blank record is discarded first, which re-lays the window, so the
// move is counted from where the pressed record stands afterwards.
void DBCtrlGrid::moveToPanel(data::DataSet& dataSet, int panel) {
    if (dataSet.state() == data::DataSetState::Insert) {
        const std::int64_t pressed = dataSet.window()[std::size_t(panel)].id;
        dataSet.cancel();
        const auto& window = dataSet.window();
        const auto found = std::find_if(window.begin(), window.end(), [&](const data::Record& record) {
            return !record.blank && record.id == pressed;
        });
        if (found == window.end()) return;
        panel = int(found - window.begin());
    }
    dataSet.moveBy(panel - dataSet.current());
}

void DBCtrlGrid::keyPressEvent(QKeyEvent* event) {
    // Keys that the list does not use end here, as in any focused control.
    event->accept();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            act([&](data::DataSet& dataSet) { priorRecord(dataSet, false); });
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            act([&](data::DataSet& dataSet) { nextRecord(dataSet, false); });
            break;
        case Qt::Key_PageUp:
            act([&](data::DataSet& dataSet) { page(dataSet, -1); });
            break;
        case Qt::Key_PageDown:
            act([&](data::DataSet& dataSet) { page(dataSet, 1); });
            break;
        case Qt::Key_Home:
            act([](data::DataSet& dataSet) { dataSet.first(); });
            break;
        case Qt::Key_End:
            act([](data::DataSet& dataSet) { dataSet.last(); });
            break;
        case Qt::Key_Insert:
            act([&](data::DataSet& dataSet) {
                if (!canInsert(dataSet)) return;
                ctrl ? dataSet.append() : dataSet.insert();
            });
            break;
        case Qt::Key_Delete:
            act([&](data::DataSet& dataSet) {
                if (ctrl && canDelete(dataSet)) dataSet.deleteRecord();
            });
            break;
        case Qt::Key_Escape:
            act([](data::DataSet& dataSet) { dataSet.cancel(); });
            break;
        default:
            break;
    }
}

void DBCtrlGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int panel = panelAt(event->position().toPoint());
    act([&](data::DataSet& dataSet) {
        if (panel >= 0 && panel < int(dataSet.window().size()) && panel != dataSet.current())
            moveToPanel(dataSet, panel);
    });
    takeFocus();
}

// The second press of a double click does nothing more.
void DBCtrlGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void DBCtrlGrid::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void DBCtrlGrid::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

// The list handles no wheel input, its scroll bar included.
bool DBCtrlGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scrollBar_ && event->type() == QEvent::Wheel) return true;
    return QWidget::eventFilter(watched, event);
}

bool DBCtrlGrid::takeFocus() {
    if (!isVisible() || !isEnabled()) return false;
    setFocus(Qt::MouseFocusReason);
    return true;
}

void DBCtrlGrid::scrollBarAction(int action) {
    // Dragging the thumb acts only when it is released.
    if (action == QAbstractSlider::SliderMove && scrollBar_->isSliderDown()) return;
    if (takeFocus()) {
        switch (action) {
            case QAbstractSlider::SliderSingleStepSub:
                act([&](data::DataSet& dataSet) { priorRecord(dataSet, true); });
                break;
            case QAbstractSlider::SliderSingleStepAdd:
                act([&](data::DataSet& dataSet) { nextRecord(dataSet, true); });
                break;
            case QAbstractSlider::SliderPageStepSub:
                act([&](data::DataSet& dataSet) { page(dataSet, -1); });
                break;
            case QAbstractSlider::SliderPageStepAdd:
                act([&](data::DataSet& dataSet) { page(dataSet, 1); });
                break;
            case QAbstractSlider::SliderToMinimum:
                act([](data::DataSet& dataSet) { dataSet.first(); });
                break;
            case QAbstractSlider::SliderToMaximum:
                act([](data::DataSet& dataSet) { dataSet.last(); });
                break;
            case QAbstractSlider::SliderMove:
                thumbPositioned(scrollBar_->sliderPosition());
                return;
            default:
                break;
        }
    }
    // The slider then takes its position from the slider position set here, which is the dataset's.
    syncScrollBar();
}

// The thumb released at an end moves there; a little above or below the middle, a page.
void DBCtrlGrid::thumbPositioned(int position) {
    if (takeFocus()) {
        if (position <= scrollStart)
            act([](data::DataSet& dataSet) { dataSet.first(); });
        else if (position >= scrollEnd)
            act([](data::DataSet& dataSet) { dataSet.last(); });
        else if (position < scrollMiddle)
            act([&](data::DataSet& dataSet) { page(dataSet, -1); });
        else if (position > scrollMiddle)
            act([&](data::DataSet& dataSet) { page(dataSet, 1); });
    }
    syncScrollBar();
}

void DBCtrlGrid::syncScrollBar() {
    int position = scrollStart;
    if (const data::DataSet* dataSet = activeDataSet())
        position = dataSet->bof() ? scrollStart : dataSet->eof() ? scrollEnd : scrollMiddle;
    syncingScrollBar_ = true;
    scrollBar_->setValue(position);
    scrollBar_->setSliderPosition(position);
    syncingScrollBar_ = false;
}

void DBCtrlGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int barWidth = scrollBarWidth();
    scrollBar_->setGeometry(width() - barWidth, 0, barWidth, height());
}

void DBCtrlGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor listColor = palette().color(QPalette::Window);
    painter.fillRect(rect(), listColor);
    const data::DataSet* dataSet = activeDataSet();
    // An open dataset without records still shows its (empty) current record in the top panel.
    const int records = dataSet ? std::max<int>(1, int(dataSet->window().size())) : 0;
    const int selected = dataSet ? dataSet->current() : -1;
    for (int panel = 0; panel < panelCount(); ++panel) {
        if (panel < records) {
            const auto& window = dataSet->window();
            paintPanel(painter, panel, window.empty() ? noRecord() : window[std::size_t(panel)], panel == selected);
        } else {
            paintFrame(painter, panelRect(panel), listColor);
        }
    }
    if (selected >= 0 && showFocus_ && hasFocus())
        drawFocusRect(painter, panelRect(selected).adjusted(1, 1, -1, -1), palette().color(QPalette::WindowText));
}

void DBCtrlGrid::paintFrame(QPainter& painter, const QRect& rect, const QColor& background) const {
    painter.fillRect(rect, background);
    if (panelBorder_ != PanelBorder::Raised) return;
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), light);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), light);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), shadow);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), shadow);
}

void DBCtrlGrid::paintPanel(QPainter& painter, int panel, const data::Record& record, bool selected) const {
    const QRect rect = panelRect(panel);
    const QColor background = selected ? selectedColor_ : palette().color(QPalette::Window);
    paintFrame(painter, rect, background);
    const QColor windowText = palette().color(QPalette::WindowText);
    for (const auto& text : texts_)
        text->paint(painter, rect.topLeft(), record, background, windowText);
    for (const auto& bevel : bevels_)
        bevel->paint(painter, rect.topLeft(), palette());
}

}  // namespace spravka::widgets
