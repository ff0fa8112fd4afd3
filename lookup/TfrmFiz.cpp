/*
 * Ties the global frmFiz to the window's lifetime and fills the window from its stored layout.
 */
#include "lookup/TfrmFiz.h"

#include "data/DataSource.h"
#include "data/EngineSettings.h"
#include "data/Query.h"
#include "data/Table.h"
#include "lookup/FrmFizLayout.h"
#include "lookup/unitFiz.h"

namespace spravka::lookup {

TfrmFiz::TfrmFiz() {
    // Set before the layout is read, so code that runs during loading can already use frmFiz.
    frmFiz = this;
    try {
        readStoredLayout(*this);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the pointer is cleared here.
        frmFiz = nullptr;
        throw;
    }
}

TfrmFiz::~TfrmFiz() {
    if (frmFiz == this) frmFiz = nullptr;
}

void TfrmFiz::btnExitClick(QObject*) {
    close();
}

}  // namespace spravka::lookup
