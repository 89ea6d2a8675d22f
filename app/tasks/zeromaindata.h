// Zeroing the main data for a new season: a season data file (main data or
// archive, version 5.1 to 5.9) becomes the new season's main data file, every
// team's results set to zero and its ratings either kept or set to the
// average ratings, week code 1 and the season label moved on by a year.
#pragma once

#include <string>
#include <string_view>

namespace prognova {

struct tLeagueStructure;

// The outcome of building the new file's text: Number 0 and Text on success,
// else the error number (ErrDataFileVersion, ErrArchiveInvalid for the wrong
// kind, ErrZeroReadWrite for anything else the data-file reader refuses) and
// a detail that names the line and the field.
struct tZeroResult {
    int Number = 0;
    std::string Detail;
    std::string Text;
};

// The new main data file's text from the text of a data file, read by the
// data-file reader against structure's eras and written by the data-file
// writer.
tZeroResult ZeroMainDataText(std::string_view input, bool keep, const tLeagueStructure& structure);

// "2011-12" -> "2012-13", "1999-00" -> "2000-01"; false when the label does
// not split into a year, "-" and two digits.
bool NextSeasonLabel(std::string_view label, std::string& next);

// The file work of zeroing, in the input file's folder: refuses a missing
// input (ErrChosenFileMissing) and the temporary file itself as input; writes
// the new file completely as "tempfile.grx" first, so a season that cannot be
// written changes nothing; keeps the current "MAIN-DTA.GRX" as "MAIN-DTA.OLD"
// (a failure stops here, ErrZeroDeleteOld or ErrZeroReadWrite, so the old
// season is never lost); then writes the new season over "MAIN-DTA.GRX"
// atomically, like every save, and removes "tempfile.grx". Each failure names
// its step and file (a write that fails, a full disk, is ErrZeroReadWrite
// "Writing ..."; a failed rename ErrZeroRenameTemp); "tempfile.grx" and
// "MAIN-DTA.OLD" are written as plain files, never through a link. On success
// written is the path of the new main data file.
bool UpdateMainData(const std::string& inputPath, bool keep, const tLeagueStructure& structure, std::string& written);

}  // namespace prognova
