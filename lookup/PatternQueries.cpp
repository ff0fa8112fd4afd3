#include "data/Query.h"
#include "lookup/TfrmFiz.h"
#include "widgets/Application.h"
#include "widgets/CursorId.h"
#include "widgets/Edit.h"

namespace spravka::lookup {

namespace {

// Lists every subscriber whose column matches the editor's text under LIKE. The pattern travels as a parameter,
// so that quotes and colons in it are only characters of the pattern. A result that is read to its end at once is
// read whole; any other is read as the list asks for its records.
void runPatternQuery(Query& query, const char* column, Edit& editor, bool readToTheEnd) {
    Application& app = application();
    int saved = app.cursor();
    app.setCursor(crHourGlass);
    try {
        query.close();
        query.clearSql();
        query.addSql("SELECT * FROM ABON");
        query.addSql(std::string("WHERE ") + column + " LIKE :pattern");
        query.paramByName("pattern").value = editor.ansiText();
        query.setFetchMode(readToTheEnd ? data::FetchMode::All : data::FetchMode::OnDemand);
        query.open();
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
