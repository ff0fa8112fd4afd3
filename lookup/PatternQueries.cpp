#include "data/Query.h"
#include "lookup/PatternQuery.h"
#include "lookup/TfrmFiz.h"
#include "widgets/Application.h"
#include "widgets/CursorId.h"
#include "widgets/Edit.h"

namespace spravka::lookup {

namespace {

// Lists every subscriber whose column matches the editor's text, under the hourglass; a result read to its end at
// once then stands on its last record and comes back to the first.
void runPatternQuery(Query& query, const char* column, Edit& editor, bool readToTheEnd) {
    Application& app = application();
    int saved = app.cursor();
    app.setCursor(crHourGlass);
    try {
        openPatternQuery(query, column, editor.ansiText(), readToTheEnd);
        if (readToTheEnd) {
            query.last();
            query.first();
        }
    } catch (...) {
        app.setCursor(saved);
        throw;
    }
    app.setCursor(saved);
}

}  // namespace

void TfrmFiz::SearchNtel() {
    runPatternQuery(*qryPhone, "NTEL", *EditTel, false);
}

void TfrmFiz::SearchFam() {
    runPatternQuery(*qryPhone, "VLAD", *EditFam, true);
}

void TfrmFiz::qryPhoneBeforeScroll(data::DataSet&) {
    application().setCursor(crSQLWait);
}

void TfrmFiz::qryPhoneAfterScroll(data::DataSet&) {
    application().setCursor(crArrow);
}

}  // namespace spravka::lookup
