#include "lookup/FrmFizLayout.h"

#include <QAbstractButton>
#include <QRadioButton>

#include "data/DataSource.h"
#include "data/EngineSettings.h"
#include "data/Query.h"
#include "data/Table.h"
#include "lookup/Images.h"
#include "lookup/TfrmFiz.h"
#include "system/CodePage.h"
#include "widgets/Bevel.h"
#include "widgets/Binding.h"
#include "widgets/CheckBox.h"
#include "widgets/DBCtrlGrid.h"
#include "widgets/DBNavigator.h"
#include "widgets/DBText.h"
#include "widgets/Edit.h"
#include "widgets/Image.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpeedButton.h"
#include "widgets/WindowFont.h"

namespace spravka::lookup {

namespace {

// The layout's texts are Unicode; the window holds them in the ANSI code page.
AnsiString text(const char* utf8) {
    return system::ansiFromUtf8(utf8);
}

QColor clMaroon{0x80, 0x00, 0x00};
QColor clGreen{0x00, 0x80, 0x00};

// Position and size in the layout's own units, relative to the parent; they pass through
// form.scaled before they reach a control.
struct Bounds {
    int left, top, width, height;
};

// Returns the control under its concrete type, so that creating, naming, placing and storing it
// fit into one statement. The parent is already given to the constructor.
template <class Control>
Control* place(TfrmFiz& form, Control* control, const char* name, Bounds b) {
    control->setObjectName(name);
    control->setGeometry(form.scaled(b.left), form.scaled(b.top), form.scaled(b.width), form.scaled(b.height));
    return control;
}

// The height is in pixels and must come in already scaled, as this function has no form to scale
// it with.
QFont panelFont(int pixelHeight, bool bold) {
    QFont font = windowFont();
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

Label* label(TfrmFiz& form, const char* name, Bounds b, const char* caption) {
    auto* control = place(form, new Label(form.Panel1), name, b);
    control->setCaption(text(caption));
    return control;
}

// The handler receives the editor itself as Sender. Qt sends textChanged for changes made by code
// as well as for typing, so setting an editor's text inside one handler can run another editor's
// handler. The form is captured by reference and must outlive the connection.
Edit* editor(TfrmFiz& form, const char* name, Bounds b, void (TfrmFiz::*onChange)(QObject*)) {
    auto* control = place(form, new Edit(form.Panel1), name, b);
    bind(control, &QLineEdit::textChanged, [&form, control, onChange] { (form.*onChange)(control); });
    return control;
}

SpeedButton* speedButton(TfrmFiz& form, const char* name, Bounds b, const char* hint, const QPixmap& glyph,
                         void (TfrmFiz::*onClick)(QObject*)) {
    auto* control = place(form, new SpeedButton(form.Panel1), name, b);
    control->setHint(text(hint));
    control->setGlyph(glyph.toImage(), 2);
    bind(control, &QAbstractButton::clicked, [&form, control, onClick] { (form.*onClick)(control); });
    return control;
}

void readWindow(TfrmFiz& f) {
    f.setCaption(text("Владельцы телефонов г. Велемирска - версия август 2007"));
    f.setStoredBounds(f.scaled(369), f.scaled(174), f.scaled(514), f.scaled(487));
    f.setCentredAtFirstShow(true);
    f.onActivate = [&f] { f.FormActivate(&f); };
}

void readDataComponents(TfrmFiz& f) {
    f.DataSource1 = std::make_unique<data::DataSource>();

    f.RadioGroup1 = place(f, new RadioGroup(f.client()), "RadioGroup1", {8, 88, 473, 41});
    f.RadioGroup1->setCaption(text("Поиск по:"));
    f.RadioGroup1->setColumns(3);
    f.RadioGroup1->setItems({text("Телефону"), text("Ф.И.О. (наименованию)"), text("Адресу")});
    // Set before the handler is bound, so this first choice cannot run RadioGroup1Click while
    // tblLico does not exist yet. FormActivate calls that method later.
    f.RadioGroup1->setItemIndex(0);
    bind(f.RadioGroup1, &RadioGroup::itemChosen, [&f] { f.RadioGroup1Click(f.RadioGroup1); });

    f.tblLico = std::make_unique<data::Table>("tblLico");
    f.tblLico->setDatabaseName("DBphone");
    f.tblLico->setTableName("abon.adt");
    // The table starts in the order of the telephone index, in line with the radio item chosen
    // above.
    f.tblLico->setIndexName("IND_NTEL");
    using data::FieldType;
    // The widths of UL, DOM, KOR and KV add up to that of SADR: 35 + 3 * 5 = 50. This is also the
    // length of a full address key, so a change to one of them affects the key layout too.
    f.tblLico->setStoredDefinitions({{"NTEL", FieldType::String, 20},
                                     {"VLAD", FieldType::String, 80},
                                     {"ADR", FieldType::String, 120},
                                     {"SADR", FieldType::String, 50},
                                     {"UL", FieldType::String, 35},
                                     {"DOM", FieldType::String, 5},
                                     {"KOR", FieldType::String, 5},
                                     {"KV", FieldType::String, 5},
                                     {"PLACE", FieldType::String, 60}},
                                    {{"IND_NTEL", "NTEL"}, {"IND_ADR", "SADR"}, {"IND_FAM", "FAM"}});
    f.tblLico->addFieldObject("ntel", 20);
    f.tblLico->addFieldObject("Vlad", 80);
    f.tblLico->addFieldObject("ADR", 120);
    f.tblLico->addFieldObject("Sadr", 50);
    f.tblLico->addFieldObject("PLACE", 60);
    // The pointers are taken by position, so the order of the addFieldObject calls above decides
    // which field each one gets: index 2 is ADR. A field put in between would shift those after
    // it.
    const auto& fields = f.tblLico->fields();
    f.tblLicontel = &fields[0];
    f.tblLicoVlad = &fields[1];
    f.tblLicoADR = &fields[2];
    f.tblLicoSadr = &fields[3];
    f.tblLicoPLACE = &fields[4];

    f.qryPhone = std::make_unique<data::Query>("qryPhone");
    f.qryPhone->setDatabaseName("DBphone");
    f.qryPhone->BeforeScroll = [&f](data::DataSet& dataSet) { f.qryPhoneBeforeScroll(dataSet); };
    f.qryPhone->AfterScroll = [&f](data::DataSet& dataSet) { f.qryPhoneAfterScroll(dataSet); };

    // The data source gets a plain pointer; the form keeps ownership of the table.
    f.DataSource1->setDataSet(f.tblLico.get());
}

// The texts and lines are laid out within one record panel of 465 by 101. The rightmost end at 457
// and the lowest text at 80 + 17 = 97, so a smaller panel would cut them off.
void readRecordList(TfrmFiz& f) {
    f.DBCtrlGrid1 = place(f, new DBCtrlGrid(f.client()), "DBCtrlGrid1", {8, 136, 482, 303});
    f.DBCtrlGrid1->setDataSource(f.DataSource1.get());
    f.DBCtrlGrid1->setPanelWidth(f.scaled(465));
    f.DBCtrlGrid1->setPanelHeight(f.scaled(101));
    f.DBCtrlGrid1->setSelectedColor(QColor(219, 219, 213));

    // The font height is scaled here, as panelFont expects. The item is created by the grid, and
    // the form stores its address.
    auto dataText = [&f](const char* name, const char* field, Bounds b, int height, bool bold, QColor colour) {
        DBText& t = f.DBCtrlGrid1->addText(name);
        t.setDataField(field);
        t.setGeometry(QRect(f.scaled(b.left), f.scaled(b.top), f.scaled(b.width), f.scaled(b.height)));
        t.setFont(panelFont(f.scaled(height), bold));
        t.setColor(colour);
        return &t;
    };
    auto bevel = [&f](const char* name, widgets::Bevel::Shape shape, Bounds b) {
        widgets::Bevel& line = f.DBCtrlGrid1->addBevel(name);
        line.setShape(shape);
        line.setGeometry(QRect(f.scaled(b.left), f.scaled(b.top), f.scaled(b.width), f.scaled(b.height)));
        return &line;
    };
    f.DBText1 = dataText("DBText1", "NTEL", {8, 16, 105, 17}, 12, true, clGreen);
    f.DBText2 = dataText("DBText2", "Vlad", {136, 8, 321, 33}, 11, true, clMaroon);
    // At 33 units high with a font of 11, this text has room for more than one line.
    f.DBText2->setWordWrap(true);
    f.Bevel1 = bevel("Bevel1", widgets::Bevel::Shape::LeftLine, {120, 0, 9, 41});
    f.Bevel2 = bevel("Bevel2", widgets::Bevel::Shape::TopLine, {8, 40, 449, 10});
    // QColor() is Qt's invalid colour, so this text names no colour of its own.
    f.DBText3 = dataText("DBText3", "ADR", {8, 80, 377, 17}, 12, false, QColor());
    f.Bevel3 = bevel("Bevel3", widgets::Bevel::Shape::TopLine, {8, 72, 449, 10});
    f.DBText4 = dataText("DBText4", "place", {8, 48, 449, 17}, 11, false, clMaroon);
}

void readSearchPanel(TfrmFiz& f) {
    // Panel1 has to be created first, because the label, editor and button helpers use it as the
    // parent.
    f.Panel1 = place(f, new Panel(f.client()), "Panel1", {8, 8, 473, 81});
    f.Panel1->setBevelOuter(Panel::Bevel::Lowered);
    f.Panel1->setBevelInner(Panel::Bevel::Raised);

    f.btnSearch = speedButton(f, "btnSearch", {290, 16, 31, 25}, "Поиск", searchGlyph(), &TfrmFiz::btnSearchClick);
    f.btnExit = speedButton(f, "btnExit", {440, 16, 25, 25}, "Выход", exitGlyph(), &TfrmFiz::btnExitClick);
    f.lblAbonSearch = label(f, "lblAbonSearch", {16, 4, 187, 13}, "Ф.И.О. (наименование организации)");
    f.LblPhone = label(f, "LblPhone", {8, 4, 45, 13}, "Телефон");
    f.lblStreet = label(f, "lblStreet", {8, 4, 32, 13}, "Улица");
    f.lblDom = label(f, "lblDom", {176, 4, 23, 13}, "Дом");
    f.lblKor = label(f, "lblKor", {208, 28, 5, 13}, "/");
    f.lblKv = label(f, "lblKv", {256, 4, 16, 13}, "Кв.");
    f.Image2 = place(f, new widgets::Image(f.Panel1), "Image2", {8, 48, 73, 25});
    f.Image2->setPicture(logoBitmap().toImage());
    f.Image2->setTransparent(true);
    f.DBNavigator1 = place(f, new DBNavigator(f.Panel1), "DBNavigator1", {328, 16, 104, 25});
    f.DBNavigator1->setDataSource(f.DataSource1.get());
    // EditFam, EditNul and EditTel all begin at 8, 20 and so overlap; they belong to different
    // kinds of search. The number editors lie to the right of EditNul, which ends at 161, but
    // under EditFam, which reaches 281. Which of them are visible is not set here.
    f.EditFam = editor(f, "EditFam", {8, 20, 273, 21}, &TfrmFiz::EditFamChange);
    // The key is passed by reference, so the handler can change it for the code that called it.
    f.EditFam->setOnKeyDown([&f](int& key, Qt::KeyboardModifiers shift) { f.EditFamKeyDown(f.EditFam, key, shift); });
    f.EditNul = editor(f, "EditNul", {8, 20, 153, 21}, &TfrmFiz::EditNulChange);
    f.EditTel = editor(f, "EditTel", {8, 20, 137, 21}, &TfrmFiz::EditTelChange);
    f.EditNdom = editor(f, "EditNdom", {168, 20, 33, 21}, &TfrmFiz::EditNdomChange);
    f.EditNdomd = editor(f, "EditNdomd", {216, 20, 25, 21}, &TfrmFiz::EditNdomdChange);
    f.EditNkv = editor(f, "EditNkv", {248, 20, 33, 21}, &TfrmFiz::EditNkvChange);
    f.CheckBox1 = place(f, new CheckBox(f.Panel1), "CheckBox1", {328, 48, 121, 17});
    f.CheckBox1->setCaption(text("Контекстный поиск"));
}

// Each container's children by their tab order, every container followed by its own children.
void readTabOrder(TfrmFiz& f) {
    std::vector<QWidget*> order;
    for (int i = 0; i < f.RadioGroup1->count(); ++i)
        order.push_back(f.RadioGroup1->button(i));
    // The order is written out because it differs from the order of creation. The two speed
    // buttons are not part of this chain.
    for (QWidget* w : std::initializer_list<QWidget*>{f.DBCtrlGrid1, f.DBNavigator1, f.EditFam, f.EditNul, f.EditTel,
                                                      f.EditNdom, f.EditNdomd, f.EditNkv, f.CheckBox1})
        order.push_back(w);
    // Each step links a widget to the one before it, hence the start at 1. The pairs must run from
    // front to back, as Qt builds the chain link by link; three radio buttons and nine controls
    // give eleven links.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace

void readStoredLayout(TfrmFiz& form) {
    readWindow(form);
    readDataComponents(form);
    readRecordList(form);
    readSearchPanel(form);
    readTabOrder(form);
    // Called once all controls are placed, so that it works with their final bounds.
    form.fitClientToControls();
    // The table is configured by now but not opened by this function; FormActivate sets it active
    // after these settings are made.
    form.AdsSettings1 = std::make_unique<data::EngineSettings>();
    form.AdsSettings1->setDateFormat("DD.MM.CCYY");
    form.AdsSettings1->setNumDecimals(2);
    form.AdsSettings1->setShowDeleted(true);
    form.AdsSettings1->setServerTypes(data::EngineSettings::localServer);
    form.AdsSettings1->setNumCachedTables(0);
    form.AdsSettings1->setNumCachedCursors(25);
}

}  // namespace spravka::lookup
