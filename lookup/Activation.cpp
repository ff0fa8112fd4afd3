#include "data/Table.h"
#include "lookup/TfrmFiz.h"
#include "system/KeyboardState.h"

namespace spravka::lookup {

void TfrmFiz::FormActivate(QObject* Sender) {
    tblLico->setActive(true);
    RadioGroup1Click(Sender);

    system::KeyboardState state;
    // When the state cannot be read there is nothing sound to write back.
    if (!system::keyboard().read(state)) return;
    if (state[system::vkCapital] == 0) state[system::vkCapital] = 1;
    system::keyboard().write(state);
}

}  // namespace spravka::lookup
