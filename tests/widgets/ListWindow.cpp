/*
 * This code builds the window that the list and navigator tests share and describes its state as a
 * short string. The constructor lays out the controls and connects the grid and the navigator to
 * one data source, which has no dataset until open or openClosed is called. Both of these hand a
 * new in-memory dataset to the source through replaceDataSet. shown then reads the dataset's
 * window of records and the grid's first text, so tests can compare what is listed without looking
 * at pixels.
 */
#include "ListWindow.h"

#include <QApplication>
#include <QWindow>

namespace spravka::test {

// Counting starts at 1, so a count of 0 gives no rows at all, which is how an open but empty
// dataset is made.
std::vector<std::vector<AnsiString>> subscriberRows(int count) {
    std::vector<std::vector<AnsiString>> rows;
    for (int n = 1; n <= count; ++n) {
        const std::string number = std::to_string(n);
        rows.push_back({number, "Owner " + number, "Street " + number, "Place " + number});
    }
    return rows;
}

void addSubscriberPanel(widgets::DBCtrlGrid& grid) {
    struct TextLayout {
        const char* name;
        const char* field;
        QRect geometry;
        int fontHeight;
        bool bold;
        QColor color;
        bool wordWrap;
    };
    // The telephone text has to stay first, because ListWindow::shown reads the front text as the
    // record's number. Names such as "Vlad" and "place" differ in case from the dataset's columns,
    // which the lookup ignores. The last text has an invalid colour and is therefore drawn in the
    // palette's text colour.
    const TextLayout texts[] = {
        {"DBText1", "NTEL", {8, 16, 105, 17}, 12, true, QColor(0, 128, 0), false},
        {"DBText2", "Vlad", {136, 8, 321, 33}, 11, true, QColor(128, 0, 0), true},
        {"DBText4", "place", {8, 48, 449, 17}, 11, false, QColor(128, 0, 0), false},
        {"DBText3", "ADR", {8, 80, 377, 17}, 12, false, QColor(), false},
    };
    for (const TextLayout& layout : texts) {
        widgets::DBText& text = grid.addText(layout.name);
        text.setDataField(layout.field);
        text.setGeometry(layout.geometry);
        QFont font("MS Sans Serif");
        font.setPixelSize(layout.fontHeight);
        font.setBold(layout.bold);
        text.setFont(font);
        text.setColor(layout.color);
        text.setWordWrap(layout.wordWrap);
    }
    struct BevelLayout {
        const char* name;
        widgets::Bevel::Shape shape;
        QRect geometry;
    };
    // Positions are relative to the panel. In the second panel the line at y 72 therefore appears
    // at y 173.
    const BevelLayout bevels[] = {
        {"Bevel1", widgets::Bevel::Shape::LeftLine, {120, 0, 9, 41}},
        {"Bevel2", widgets::Bevel::Shape::TopLine, {8, 40, 449, 10}},
        {"Bevel3", widgets::Bevel::Shape::TopLine, {8, 72, 449, 10}},
    };
    for (const BevelLayout& layout : bevels) {
        widgets::Bevel& bevel = grid.addBevel(layout.name);
        bevel.setShape(layout.shape);
        bevel.setGeometry(layout.geometry);
    }
}

// The controls are children of the window, which deletes them, so the plain pointers need no
// cleanup.
ListWindow::ListWindow()
    : grid(new widgets::DBCtrlGrid(&window)),
      navigator(new widgets::DBNavigator(&window)),
      edit(new QLineEdit(&window)) {
    window.resize(500, 460);
    grid->setObjectName("DBCtrlGrid1");
    // The height of 303 holds exactly three panels of 101. The width leaves 17 pixels beside the
    // 465 of a panel.
    grid->setGeometry(8, 136, 482, 303);
    grid->setPanelWidth(465);
    grid->setPanelHeight(101);
    addSubscriberPanel(*grid);
    grid->setDataSource(&source);
    navigator->setObjectName("DBNavigator1");
    navigator->setGeometry(328, 16, 104, 25);
    navigator->setDataSource(&source);
    edit->setGeometry(8, 100, 200, 21);
    window.show();
    QApplication::setActiveWindow(&window);
    // Synchronous repaints need the window on screen.
    QCoreApplication::processEvents();
}

// The controls let go of the source before it goes.
ListWindow::~ListWindow() {
    // The members are destroyed after this body in reverse order: first the window with its
    // controls, then the source, and the dataset last.
    grid->setDataSource(nullptr);
    navigator->setDataSource(nullptr);
}

void ListWindow::replaceDataSet(std::unique_ptr<MemoryDataSet> next) {
    // The source is switched while the old dataset is still alive. The assignment after it
    // destroys the old one, so in the other order the source would briefly point to a deleted
    // dataset.
    source.setDataSet(next.get());
    dataSet = std::move(next);
}

MemoryDataSet& ListWindow::open(int records, bool modifiable) {
    auto next = std::make_unique<MemoryDataSet>(modifiable ? "tblLico" : "qryPhone",
                                                std::vector<std::string>{"NTEL", "VLAD", "ADR", "PLACE"},
                                                subscriberRows(records), modifiable);
    // Opened before it is attached, so the controls meet an active dataset from the start. The
    // returned reference is valid until the next open or openClosed.
    next->open();
    replaceDataSet(std::move(next));
    return *dataSet;
}

MemoryDataSet& ListWindow::openClosed() {
    replaceDataSet(std::make_unique<MemoryDataSet>("qryPhone", std::vector<std::string>{"NTEL", "VLAD", "ADR", "PLACE"},
                                                   subscriberRows(3)));
    return *dataSet;
}

std::string ListWindow::shown() const {
    const data::DataSet* shownSet = source.dataSet();
    const bool open = shownSet && shownSet->active();
    // An open dataset without records still occupies one panel, the empty selected one, so 0
    // records give "[] - -". A closed or absent dataset occupies none and gives "- - -".
    const int records = open ? std::max<int>(1, int(shownSet->window().size())) : 0;
    std::string panels;
    for (int panel = 0; panel < grid->panelCount(); ++panel) {
        if (!panels.empty()) panels += ' ';
        if (panel >= records) {
            panels += '-';
            continue;
        }
        const auto& window = shownSet->window();
        // An empty window has no record to read, so the number stays empty. With two records and
        // the second one current, the loop gives "1 [2] -".
        const std::string number =
            window.empty() ? "" : grid->texts().front()->text(window[std::size_t(panel)]).toStdString();
        panels += panel == shownSet->current() ? "[" + number + "]" : number;
    }
    return panels;
}

}  // namespace spravka::test
