/*
 * Every change to the phone or surname box sends its whole text to tblLico's nearest-key seek,
 * under the index last set there.
 */
#include "data/Table.h"
#include "lookup/TfrmFiz.h"
#include "widgets/Edit.h"

namespace spravka::lookup {

void TfrmFiz::EditTelChange(QObject*) {
    tblLico->seekNearest({EditTel->ansiText()});
}

void TfrmFiz::EditFamChange(QObject*) {
    tblLico->seekNearest({EditFam->ansiText()});
}

}  // namespace spravka::lookup
