/*
 * Checks that ClearSeasonStrings empties the program folder and the archive extension and season
 * label held in Quick.
 */
#include "defines.h"

#include <gtest/gtest.h>

using namespace prognova;

TEST(Defines, ClearSeasonStringsEmptiesPathAndSeasonStrings)
{
    ProgramFolder = "/opt/prognova/";
    Quick.ArchiveExt = ".26";
    Quick.SeasonLabel = "2026-27";
    ClearSeasonStrings();
    EXPECT_TRUE(ProgramFolder.empty());
    EXPECT_TRUE(Quick.ArchiveExt.empty());
    EXPECT_TRUE(Quick.SeasonLabel.empty());
}
