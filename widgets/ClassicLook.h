#pragma once

namespace spravka::widgets {

// The look the window's stored layout was made for: the classic Windows style of controls, and for
// "MS Sans Serif" a face whose character widths match it, so that the stored sizes hold the texts.
// Call once, after the QApplication exists and before any window is built.
void applyClassicLook();

}  // namespace spravka::widgets
