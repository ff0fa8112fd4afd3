#include "lookup/TfrmFiz.h"

#include "data/DataSource.h"
#include "data/EngineSettings.h"
#include "data/Query.h"
#include "data/Table.h"
#include "lookup/FrmFizLayout.h"
#include "lookup/unitFiz.h"
#include "widgets/DBCtrlGrid.h"
#include "widgets/DBNavigator.h"

namespace spravka::lookup {

TfrmFiz::TfrmFiz() {
    frmFiz = this;
    try {
        readStoredLayout(*this);
    } catch (...) {
        frmFiz = nullptr;
        throw;
    }
}

TfrmFiz::~TfrmFiz() {
    // The controls are freed with the window's widgets, after these members: let them go of the list source first.
    if (DBCtrlGrid1) DBCtrlGrid1->setDataSource(nullptr);
    if (DBNavigator1) DBNavigator1->setDataSource(nullptr);
    if (frmFiz == this) frmFiz = nullptr;
}

void TfrmFiz::btnExitClick(QObject*) {
    close();
}

}  // namespace spravka::lookup
