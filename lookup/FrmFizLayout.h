#pragma once

namespace spravka::lookup {

class TfrmFiz;

// Creates every component of the lookup window with its stored properties and binds the stored events to the
// window's handlers, in the stored order.
void readStoredLayout(TfrmFiz& form);

}  // namespace spravka::lookup
