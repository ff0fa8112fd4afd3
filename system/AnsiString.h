#pragma once

#include <string>

namespace spravka {

// Single-byte text in the Windows-1251 code page: what every editor, key, field value and SQL text of the
// program holds. Lengths and positions count bytes, which are characters.
using AnsiString = std::string;

}  // namespace spravka
