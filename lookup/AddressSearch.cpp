/*
 * Moves the table along while an address is typed. The street handler builds addressKey anew, and
 * each number handler writes its part into that same key and seeks with it, so a new house number
 * also zeroes the building and apartment positions.
 */
#include "data/Table.h"
#include "lookup/AddressKey.h"
#include "lookup/TfrmFiz.h"
#include "lookup/unitFiz.h"
#include "widgets/Edit.h"

namespace spravka::lookup {

namespace {
void searchWithNumber(Table& table, AddressPart part, const AnsiString& number) {
    addressKey = addressKeyWithNumber(addressKey, part, number);
    table.seekNearest({addressKey});
}
}  // namespace

void TfrmFiz::EditNulChange(QObject*) {
    addressKey = addressKeyResetValue();
    // Each number editor that held text searches with the reset key as it is emptied.
    EditNdom->setAnsiText("");
    EditNdomd->setAnsiText("");
    EditNkv->setAnsiText("");
    AnsiString street = EditNul->ansiText();
    addressKey = addressKeyWithStreet(street);
    // The seek takes the bare street; the padded key waits for the number editors.
    tblLico->seekNearest({street});
}

void TfrmFiz::EditNdomChange(QObject*) {
    searchWithNumber(*tblLico, AddressPart::House, EditNdom->ansiText());
}

void TfrmFiz::EditNdomdChange(QObject*) {
    searchWithNumber(*tblLico, AddressPart::Building, EditNdomd->ansiText());
}

void TfrmFiz::EditNkvChange(QObject*) {
    searchWithNumber(*tblLico, AddressPart::Apartment, EditNkv->ansiText());
}

}  // namespace spravka::lookup
