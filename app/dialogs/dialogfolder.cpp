#include "dialogs/dialogfolder.h"

#include "messages.h"
#include "startup.h"

namespace prognova {

QString DialogFolderOrNote(const std::string& folder, const std::string& caption)
{
    QString shown = DialogFolder(folder);
    if (shown.isEmpty() && !folder.empty())
        // The box spells what it can; the bytes it cannot show become marks.
        Messages().ShowInformation(caption, "The file dialog cannot show the data folder \"" + folder +
                                                "\", whose name is not UTF-8 text; the season's archives "
                                                "are kept there.");
    return shown;
}

}  // namespace prognova
