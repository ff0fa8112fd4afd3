/*
 * Defines the two globals of the lookup window, null and empty at start.
 */
#include "lookup/unitFiz.h"

namespace spravka::lookup {

TfrmFiz* frmFiz = nullptr;
AnsiString addressKey;

}  // namespace spravka::lookup
