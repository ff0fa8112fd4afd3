#include "system/CodePage.h"
