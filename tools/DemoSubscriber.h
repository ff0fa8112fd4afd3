#pragma once

#include "system/AnsiString.h"

namespace spravka::tools {

// One row of the demo directory in the code page, without trailing blanks: the columns of the subscriber table.
struct DemoSubscriber {
    AnsiString ntel, vlad, adr, sadr, ul, dom, kor, kv, place;
};

}  // namespace spravka::tools
