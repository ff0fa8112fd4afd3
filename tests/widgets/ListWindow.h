#pragma once

#include <QLineEdit>
#include <QWidget>
#include <memory>
#include <string>

#include "data/DataSource.h"
#include "support/MemoryDataSet.h"
#include "widgets/DBCtrlGrid.h"
#include "widgets/DBNavigator.h"
#include "widgets/RecordingPresenter.h"

namespace spravka::test {

// Subscriber rows numbered from 1: telephone "n", owner "Owner n", address "Street n", place "Place n".
std::vector<std::vector<AnsiString>> subscriberRows(int count);

// Lays out a panel as the lookup window does: four data texts and three bevels.
void addSubscriberPanel(widgets::DBCtrlGrid& grid);

// A shown window with the record list of three 465 x 101 panels, the navigator and an editor, all on one data
// source. Boxes are recorded instead of shown.
class ListWindow {
public:
    ListWindow();
    ~ListWindow();

    // Points the source at a new open dataset of `records` subscribers (a table when modifiable, a query otherwise).
    MemoryDataSet& open(int records, bool modifiable = false);
    // Points the source at a closed dataset.
    MemoryDataSet& openClosed();

    // What the list shows, panel by panel, top to bottom: each record's telephone number, the selected panel in
    // brackets ("[2]", "[]" for an empty record), an empty frame as "-". E.g. "1 [2] 3".
    std::string shown() const;

    std::unique_ptr<MemoryDataSet> dataSet;
    data::DataSource source;
    QWidget window;
    widgets::DBCtrlGrid* grid;
    widgets::DBNavigator* navigator;
    QLineEdit* edit;
    widgets::RecordingPresenter boxes;

private:
    void replaceDataSet(std::unique_ptr<MemoryDataSet> next);
};

}  // namespace spravka::test
