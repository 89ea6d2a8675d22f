/*
 * Checks the built library's exports and its week-count functions through the loaded function
 * pointers. One test lists the library's defined dynamic symbols with nm and compares the sorted
 * names with PigskanExportNames. The others hand a count table to setWGC and read ranges back, and
 * call weekMap before any chooser has run.
 */
#include "pigskanlibrary.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

// The library's dynamic symbol table defines exactly the nine functions.
TEST(PigskanExports, ExactlyTheNineFunctions)
{
    QProcess nm;
    nm.start(QStringLiteral("nm"),
             {QStringLiteral("-D"), QStringLiteral("--defined-only"), QStringLiteral(PIGSKAN_LIBRARY_PATH)});
    ASSERT_TRUE(nm.waitForFinished(30000));
    ASSERT_EQ(nm.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().constData();

    QStringList defined;
    const QStringList lines = QString::fromLocal8Bit(nm.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // Each nm line ends with the symbol name, so the last whitespace-separated field is the
        // name; blank lines give no fields and are skipped.
        const QStringList fields = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (!fields.isEmpty())
            defined << fields.last();
    }
    defined.sort();

    QStringList expected;
    for (const char* name : PigskanExportNames)
        expected << QLatin1String(name);
    expected.sort();
    EXPECT_EQ(defined, expected) << qPrintable(defined.join(QLatin1Char(' ')));
}

TEST_F(PigskanLibraryTest, GameRangesOfTheCountsHandedOver)
{
    // Element 0 is the week count, followed by one game count per week.
    std::int32_t counts[] = {3, 16, 16, 14};
    setWGC(counts, 3);
    counts[3] = 0;  // the library keeps its own copy

    struct Case {
        std::int32_t week;
        std::int32_t ff, fl, sf, sl;
    };
    // Week 3 forecasts games 16 + 16 = 32 up to 46, and each week's scores cover the previous
    // week's games. Week 4 is past the table, so its forecast is 0 to 1 while its scores are week
    // 3's.
    const Case cases[] = {
        {1, 0, 16, 0, 0}, {2, 16, 32, 0, 16}, {3, 32, 46, 16, 32}, {4, 0, 1, 32, 46}, {5, 0, 1, 0, 1}, {0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::int32_t first = -9, last = -9;
        getFGames(c.week, &first, &last);
        EXPECT_EQ(first, c.ff) << "GetFGames " << c.week;
        EXPECT_EQ(last, c.fl) << "GetFGames " << c.week;
        first = last = -9;
        getSGames(c.week, &first, &last);
        EXPECT_EQ(first, c.sf) << "GetSGames " << c.week;
        EXPECT_EQ(last, c.sl) << "GetSGames " << c.week;
    }

    // Null out-pointers and a null table are refused without harm.
    std::int32_t first = -9;
    getFGames(1, &first, nullptr);
    getSGames(1, nullptr, &first);
    // With either out-pointer null, neither function writes, so first keeps -9.
    EXPECT_EQ(first, -9);
    setWGC(nullptr, 3);
    std::int32_t last = -9;
    getFGames(1, &first, &last);
    // After a null table, week 1 is out of range: 0 to 1.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 1);

    const char roundNames[10][21] = {"Wild Card", "Division"};
    setPlayOffNames(roundNames);
    setPlayOffNames(nullptr);
}

TEST_F(PigskanLibraryTest, WeekMapFollowsTheLastChooser)
{
    // Before any chooser there are no regular weeks: rows 0 to 5 only.
    EXPECT_EQ(weekMap(5), 5);
    EXPECT_EQ(weekMap(6), 0);
    EXPECT_EQ(weekMap(-1), 0);
}
