#pragma once

#include "system/AnsiString.h"

namespace spravka::lookup {

class TfrmFiz;

// The one lookup window, from the moment its construction begins until it is freed.
extern TfrmFiz* frmFiz;

// The address key that the address editors compose; empty until the street editor first changes.
extern AnsiString addressKey;

}  // namespace spravka::lookup
