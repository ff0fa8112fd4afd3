#pragma once

namespace spravka::widgets {

// Screen pointer ids, numbered as in the class library the program was written for.
inline constexpr int crDefault = 0;  // no screen pointer: every control shows its own
inline constexpr int crArrow = -2;
inline constexpr int crHourGlass = -11;
inline constexpr int crSQLWait = -17;

}  // namespace spravka::widgets
