#include "data/DataSource.h"
#include "data/Query.h"
#include "data/Table.h"
#include "lookup/TfrmFiz.h"
#include "lookup/unitFiz.h"
#include "system/CodePage.h"
#include "widgets/Application.h"
#include "widgets/CheckBox.h"
#include "widgets/DBNavigator.h"
#include "widgets/Edit.h"
#include "widgets/Focus.h"
#include "widgets/RadioGroup.h"
#include "widgets/VirtualKey.h"

namespace spravka::lookup {

namespace {
bool holds(const AnsiString& text, char c) {
    return text.find(c) != AnsiString::npos;
}
}  // namespace

void TfrmFiz::btnSearchClick(QObject*) {
    switch (RadioGroup1->itemIndex()) {
        case 0:
            if (holds(EditTel->ansiText(), '%') || holds(EditTel->ansiText(), '_')) {
                DataSource1->setDataSet(frmFiz->qryPhone.get());
                SearchNtel();
            } else {
                qryPhone->close();
                DataSource1->setDataSet(tblLico.get());
                tblLico->setIndexName("IND_NTEL");
                if (!tblLico->seekExact({EditTel->ansiText()}))
                    application().messageBox(system::ansiFromUtf8("Нет телефона с таким номером!"));
            }
            break;
        case 1:
            if (holds(EditFam->ansiText(), '%') || holds(EditFam->ansiText(), '_') || CheckBox1->isChecked()) {
                if (CheckBox1->isChecked())
                    EditFam->setAnsiText(AnsiString("%").append(EditFam->ansiText()).append("%"));
                // The typed text comes back whatever happens to the query.
                auto putBack = [this] {
                    if (!CheckBox1->isChecked()) return;
                    AnsiString wrapped = EditFam->ansiText();
                    EditFam->setAnsiText(wrapped.size() >= 2 ? wrapped.substr(1, wrapped.size() - 2) : AnsiString());
                };
                try {
                    DataSource1->setDataSet(frmFiz->qryPhone.get());
                    SearchFam();
                } catch (...) {
                    putBack();
                    throw;
                }
                putBack();
            } else {
                qryPhone->close();
                DataSource1->setDataSet(tblLico.get());
                tblLico->setIndexName("IND_FAM");
                tblLico->seekNearest({EditFam->ansiText()});
            }
            break;
        default:
            break;
    }
}

void TfrmFiz::EditFamKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers) {
    if (Key != vkReturn) return;
    // Focus has already left the editor when the search starts.
    focusControl(DBNavigator1);
    btnSearchClick(Sender);
}

}  // namespace spravka::lookup
