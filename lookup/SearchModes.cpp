/*
 * Switches the window between search by phone, by name and by address when RadioGroup1 is clicked.
 * It first drops any query result and goes back to tblLico with empty editors, then shows the
 * chosen mode's controls, hides those of the others and sets the index that the mode's seeks
 * depend on.
 */
#include "data/DataSource.h"
#include "data/Query.h"
#include "data/Table.h"
#include "lookup/TfrmFiz.h"
#include "widgets/CheckBox.h"
#include "widgets/Edit.h"
#include "widgets/Label.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpeedButton.h"

namespace spravka::lookup {

namespace {
void showControls(std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls)
        control->setVisible(true);
}
void hideControls(std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls)
        control->setVisible(false);
}
}  // namespace

void TfrmFiz::RadioGroup1Click(QObject*) {
    qryPhone->close();
    DataSource1->setDataSet(tblLico.get());
    // The texts are cleared while the previous mode's index is still set; the new one comes only
    // in the switch below.
    for (Edit* editor : {EditTel, EditFam, EditNul, EditNdom, EditNdomd, EditNkv})
        editor->setAnsiText("");
    // Cleared in every mode, so that a hidden tick cannot turn a later name search into a pattern
    // query.
    CheckBox1->setChecked(false);

    switch (RadioGroup1->itemIndex()) {
        case 0:
            btnSearch->setEnabled(true);
            showControls({EditTel});
            hideControls({EditFam, EditNul, EditNdom, EditNdomd, EditNkv, CheckBox1});
            tblLico->setIndexName("IND_NTEL");
            showControls({LblPhone});
            hideControls({lblAbonSearch, lblStreet, lblDom, lblKor, lblKv});
            break;
        case 1:
            btnSearch->setEnabled(true);
            showControls({EditFam});
            hideControls({EditTel, EditNul, EditNdom, EditNdomd, EditNkv});
            showControls({CheckBox1});
            tblLico->setIndexName("IND_VLAD");
            hideControls({LblPhone});
            showControls({lblAbonSearch});
            hideControls({lblStreet, lblDom, lblKor, lblKv});
            break;
        case 2:
            // btnSearchClick has no branch for item 2, so the button is off here; items 0 and 1
            // turn it on again.
            btnSearch->setEnabled(false);
            showControls({EditNul, EditNdom, EditNdomd, EditNkv});
            hideControls({EditFam, EditTel, CheckBox1});
            tblLico->setIndexName("IND_ADR");
            hideControls({LblPhone, lblAbonSearch});
            showControls({lblStreet, lblDom, lblKor, lblKv});
            break;
        // With no known item selected, the visible controls and the index stay as they were,
        // though the reset above has been done.
        default:
            break;
    }
}

}  // namespace spravka::lookup
