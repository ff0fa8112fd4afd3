#pragma once

namespace spravka::widgets {

// Virtual-key codes of the system the program was written for, as its key handlers compare them.
inline constexpr int vkReturn = 13;

// The virtual-key code of a Qt key (Qt::Key): letters, digits, Enter (both keys), Tab, Escape, arrows, F1 to F12
// and the common editing keys; 0 for a key without one.
int virtualKeyOf(int qtKey);

}  // namespace spravka::widgets
