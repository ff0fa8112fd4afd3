#pragma once

namespace spravka::widgets {

// The toolkit's own texts in the window's language: the editors' and the scroll bars' menus and the standard
// buttons speak Russian, whatever the desktop's language. Call after the QApplication exists and before any window
// is built. Answers false when the toolkit's Russian translations are not installed; the texts then stay English.
bool installToolkitTranslations();

}  // namespace spravka::widgets
