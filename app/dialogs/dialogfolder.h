// The folder a file dialog opens in to show the data folder, and the note
// the user gets when no dialog can show it.
#pragma once

#include <QString>

#include <string>

namespace prognova {

// folder as a file dialog names it. When Qt cannot spell its bytes (a name
// that is not UTF-8), the user is first told, in an information box under
// caption that names the folder as far as it can be shown, where the files
// are, and the result is empty: the dialog then opens in a folder of its
// own choosing.
QString DialogFolderOrNote(const std::string& folder, const std::string& caption);

}  // namespace prognova
