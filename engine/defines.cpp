/*
 * Holds the program-wide state: the loaded rankings (null until one is set), the week record, save
 * flags, sort and name settings, the era and the file paths.
 */
#include "defines.h"

namespace prognova {

tRankings* Rankings = nullptr;
tQuickRec Quick;
tSaveFlags Flags;
std::int16_t SortCategory = 1;
std::int16_t PrevSortCategory = 1;
std::int32_t NamesLength = 13;
std::int32_t NameStyle = 1;
std::int32_t EraIndex = 0;

std::string ProgramFolder;
std::string DataFolder;
std::string ConfigPath;
std::string StructurePath;
std::string NamesPath;
std::string SchedulePath;

void ClearSeasonStrings()
{
    // Only the program folder and the week record's two strings are emptied; the other paths keep
    // their values.
    ProgramFolder.clear();
    Quick.ArchiveExt.clear();
    Quick.SeasonLabel.clear();
}

}  // namespace prognova
