/*
 * Declares the window that looks up subscribers in two ways: index seeks in tblLico and LIKE
 * queries in qryPhone, with DataSource1 pointed at the one that supplies the rows. RadioGroup1
 * picks the mode, the editors hold the key or pattern, and the button or the editors' change
 * handlers start the search. Data and widget classes are only forward-declared, so code that uses
 * a member must include that class's header.
 */
#pragma once

#include <QObject>
#include <memory>

#include "widgets/Form.h"

namespace spravka::data {
class DataSet;
class DataSource;
class EngineSettings;
class Query;
class Table;
struct Field;
}  // namespace spravka::data

namespace spravka::widgets {
class Bevel;
class CheckBox;
class DBCtrlGrid;
class DBNavigator;
class DBText;
class Edit;
class Image;
class Label;
class Panel;
class RadioGroup;
class SpeedButton;
}  // namespace spravka::widgets

namespace spravka::lookup {

using namespace spravka::widgets;
using data::EngineSettings;
using data::Query;
using data::Table;

// The lookup window. Its components come from the stored layout, which names the handler of every bound event;
// the window holds no state of its own but these references.
class TfrmFiz : public widgets::Form {
public:
    // Builds the window by reading its stored layout.
    TfrmFiz();
    // Defined in the source file, where the types behind the unique_ptr members are complete, as
    // deleting them requires.
    ~TfrmFiz() override;

    // Members are destroyed in reverse order, so qryPhone and tblLico are gone before this source
    // is.
    std::unique_ptr<data::DataSource> DataSource1;
    RadioGroup* RadioGroup1 = nullptr;
    std::unique_ptr<Table> tblLico;
    std::unique_ptr<Query> qryPhone;
    DBCtrlGrid* DBCtrlGrid1 = nullptr;
    DBText* DBText1 = nullptr;
    DBText* DBText2 = nullptr;
    widgets::Bevel* Bevel1 = nullptr;
    widgets::Bevel* Bevel2 = nullptr;
    DBText* DBText3 = nullptr;
    SpeedButton* btnSearch = nullptr;
    SpeedButton* btnExit = nullptr;
    Panel* Panel1 = nullptr;
    std::unique_ptr<EngineSettings> AdsSettings1;
    DBNavigator* DBNavigator1 = nullptr;
    widgets::Bevel* Bevel3 = nullptr;
    DBText* DBText4 = nullptr;
    Label* lblAbonSearch = nullptr;
    // SearchFam takes its pattern straight from this editor, so btnSearchClick rewrites the text
    // for the length of a query when CheckBox1 is ticked.
    Edit* EditFam = nullptr;
    Edit* EditNul = nullptr;
    Edit* EditTel = nullptr;
    Label* LblPhone = nullptr;
    Label* lblStreet = nullptr;
    Edit* EditNdom = nullptr;
    Label* lblDom = nullptr;
    Edit* EditNdomd = nullptr;
    Label* lblKor = nullptr;
    Edit* EditNkv = nullptr;
    Label* lblKv = nullptr;
    // When ticked, a name search goes to the query even if the text has no wildcard.
    CheckBox* CheckBox1 = nullptr;
    widgets::Image* Image2 = nullptr;
    const data::Field* tblLicontel = nullptr;
    const data::Field* tblLicoVlad = nullptr;
    const data::Field* tblLicoADR = nullptr;
    const data::Field* tblLicoSadr = nullptr;
    const data::Field* tblLicoPLACE = nullptr;

    void RadioGroup1Click(QObject* Sender);
    void FormActivate(QObject* Sender);
    void EditFamChange(QObject* Sender);
    void EditTelChange(QObject* Sender);
    void EditNulChange(QObject* Sender);
    void EditNdomChange(QObject* Sender);
    void EditNdomdChange(QObject* Sender);
    void EditNkvChange(QObject* Sender);
    void btnSearchClick(QObject* Sender);
    void btnExitClick(QObject* Sender);
    // SearchNtel and SearchFam reopen qryPhone with the editor's text as the pattern. Neither
    // touches DataSource1, so the caller points it at the query beforehand.
    void SearchNtel();
    void SearchFam();
    // Puts up the SQL wait cursor; qryPhoneAfterScroll sets the arrow once the move is done.
    void qryPhoneBeforeScroll(data::DataSet& DataSet);
    void qryPhoneAfterScroll(data::DataSet& DataSet);
    // Acts on Return only, and leaves Key unchanged.
    void EditFamKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
};

}  // namespace spravka::lookup
