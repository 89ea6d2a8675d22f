// The report window tests' common ground: the PDF tools, the expected lines
// of a report page, the shipped season with three weeks entered and its
// archive, the window fixture answering every modal step through the test
// seam, and the shipped schedule's print lines.
#pragma once

#include "reportwindow.h"

#include "datafile.h"
#include "inifile.h"
#include "messagerecorder.h"
#include "printdlg.h"
#include "report_fixture.h"
#include "reportoptionsdlg.h"
#include "schedulelines.h"
#include "tempfolder.h"
#include "testdialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <memory>

using namespace prognova;
using namespace prognova::testing;

namespace prognova::testing::reportwindow {

using K = TReportKind;
constexpr K AllKinds[] = {
    K::Team,         K::Div, K::Cat, K::SpreadsPlain, K::SpreadsGrid, K::ArchiveSpreadsPlain, K::ArchiveSpreadsGrid,
    K::ArchiveScores};

// ---------------------------------------------------------------- helpers

inline QString RunTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int PdfPages(const QString& path)
{
    const QString info = RunTool(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text of pages first..last (all when 0) in reading layout.
inline QString PdfText(const QString& path, int first = 0, int last = 0)
{
    QStringList args{QStringLiteral("-layout")};
    if (first > 0)
        args << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l") << QString::number(last);
    args << path << QStringLiteral("-");
    return RunTool(QStringLiteral("pdftotext"), args);
}

inline QStringList Words(const QString& text)
{
    QString plain = text;
    plain.replace(QStringLiteral("{$B}"), QString());
    plain.replace(QLatin1Char('|'), QLatin1Char(' '));
    return plain.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// Each expected line's words stand together in the text, the lines in order.
inline ::testing::AssertionResult HoldsLinesInOrder(const QString& text, const QStringList& lines)
{
    const QStringList words = Words(text);
    qsizetype at = 0;
    for (const QString& line : lines) {
        const QStringList want = Words(line);
        if (want.isEmpty())
            continue;
        bool found = false;
        for (qsizetype i = at; i + want.size() <= words.size() && !found; ++i) {
            if (words.mid(i, want.size()) == want) {
                at = i + want.size();
                found = true;
            }
        }
        if (!found)
            return ::testing::AssertionFailure()
                   << "line not found in order: \"" << line.toStdString() << "\"\n--- text ---\n"
                   << text.toStdString();
    }
    return ::testing::AssertionSuccess();
}

// The lines a report page shows in order: the title row, the heading, the
// rows and what follows them, as the layout writes them.
inline QStringList ExpectedPageLines(const tReportLines& lines, TReportKind kind, SortKey sortCategory,
                                     const tReportLayoutRec& layout)
{
    const auto line = [&lines](std::size_t i) { return QString::fromStdString(lines[i]); };
    QStringList expected;
    expected << ReportTitleText(layout, QDate::currentDate()) + "|" + ReportText(ReportTitleEntry(kind)) + "|" +
                    line(0);
    const QString heading = ReportHeadingLine(kind, sortCategory, QString::fromStdString(layout.Initials));
    if (!heading.isEmpty())
        expected << heading;
    const std::size_t last = lines.size() - 1;
    switch (kind) {
        case K::SpreadsGrid:
        case K::ArchiveSpreadsGrid:
            for (std::size_t i = 1; i < last; ++i)
                expected << line(i);
            expected << ReportText(14) + "|" + line(last).trimmed() + "|" + line(last).trimmed() << ReportText(15)
                     << ReportText(16) << ReportText(17);
            break;
        case K::ArchiveSpreadsPlain:
        case K::ArchiveScores:
            for (std::size_t i = 1; i <= last; ++i)
                if (line(i) != "-")
                    expected << line(i);
            break;
        default:
            for (std::size_t i = 1; i <= last; ++i)
                expected << line(i);
            break;
    }
    return expected;
}

// ---------------------------------------------------------------- seasons

// The shipped season with three weeks entered, and the archive of its third
// week as the program writes and reads it back.
struct tSeasons {
    tShippedSeason current;
    tShippedSeason archive;

    tSeasons()
    {
        current.LoadStarter();
        current.EnterWeeks(3);
        archive.LoadStarter();
        archive.EnterWeeks(3);
        tTempFolder folder;
        const std::string path = folder.PathOf("WEEK-03.26");
        tRecordedMessages rec;
        EXPECT_TRUE(WriteDataFile(WriteModeArchive, path, archive.Rankings, archive.Quick, archive.Flags,
                                  archive.SortCategory, archive.EraIndex, archive.Schedule, archive.League));
        archive.Load(path, KindArchive);
    }

    tShippedSeason& For(TReportKind kind)
    {
        return kind == K::ArchiveSpreadsPlain || kind == K::ArchiveSpreadsGrid || kind == K::ArchiveScores ? archive
                                                                                                           : current;
    }

    // The lines and one-slot index of a report kind.
    tReportLines Lines(TReportKind kind, tReportIndex& index)
    {
        index = tReportIndex{};
        index.Kind[1] = kind;
        index.Count = 1;
        tReportLines lines;
        BuildReportLines(For(kind).Source(), index, lines);
        return lines;
    }
};

inline tSeasons& Seasons()
{
    static tSeasons seasons;
    return seasons;
}

// ---------------------------------------------------------------- fixture

struct ReportWindow : ::testing::Test {
    tTempFolder folder;
    tRecordedMessages rec;
    tTestDialogs dialogs;
    tProgramState state;
    QPrinter printer{QPrinter::HighResolution};
    std::unique_ptr<tReportWindowContext> context;

    void SetUp() override
    {
        FirstStartPrefs();
        // The machine has no printer for the tests: output goes to PDF files.
        printer.setOutputFormat(QPrinter::PdfFormat);
        context = std::make_unique<tReportWindowContext>(
            tReportWindowContext{state, PrintDialogStepsOf(dialogs), nullptr, &printer});
    }

    // The layouts of a first start in the default locale's unit: an empty
    // preferences file read.
    void FirstStartPrefs()
    {
        tNameStyle nameStyle{};
        const tIniFile empty(folder.PathOf("Pigskan.cfg"));
        ReadPrefsFromIni(empty, MeasureUnitOf(QLocale()) == TMeasureUnit::muInches, state.Prefs,
                         state.SchedPrintLayouts, nameStyle);
    }

    // The print dialog answered with OK after `change`.
    void ExpectPrintDialog(std::function<void(TMyPrintDialog&)> change = {})
    {
        dialogs.ExpectExec("TMyPrintDialog", [change](QDialog& d) {
            auto& dialog = static_cast<TMyPrintDialog&>(d);
            if (change)
                change(dialog);
            QTest::mouseClick(dialog.PrintBtn, Qt::LeftButton);
            return tTestDialogs::DialogResult;
        });
    }
    // The PDF file chosen for one print job.
    void ExpectPdf(const QString& path) { dialogs.ExpectSave(path); }
    // The preview window: waits for its composition, then runs `drive`.
    void ExpectPreview(std::function<void(TPrintReportsDlg&)> drive)
    {
        dialogs.ExpectExec("TPrintReportsDlg", [drive](QDialog& d) {
            auto& window = static_cast<TPrintReportsDlg&>(d);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !window.PreviewTimer->isActive(); }, 3000));
            drive(window);
            window.ExitBtnClick();
            return tTestDialogs::DialogResult;
        });
    }
};

// ---------------------------------------------------------------- schedules

namespace schedule {

// The rows the schedule view shows for the complete shipped schedule: a
// heading row per week, then its games; then the playoff rounds, each headed
// by its round title.
inline tScheduleGrid ShippedGrid()
{
    tShippedSeason& season = Seasons().current;
    const QLocale locale;
    tScheduleGrid grid;
    grid.push_back({"Team 1", "", "Team 2", "Day", "Date", "Time"});
    const auto name = [&season](std::int32_t key) {
        return " " + NameOfRow(season.Names, season.NameStyle, FindNameRow(season.NamesIndex, key));
    };
    const auto gameRow = [&](const tGameRec& rec) {
        const QDateTime when =
            QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addSecs(static_cast<qint64>(std::llround(rec.Date * 86400.0)));
        return tScheduleRow{name(rec.Team1),
                            " at",
                            name(rec.Team2),
                            locale.dayName(when.date().dayOfWeek(), QLocale::ShortFormat).toStdString(),
                            locale.toString(when.date(), QStringLiteral("MMM d")).toStdString(),
                            locale.toString(when.time(), QStringLiteral("h:mm AP")).toStdString()};
    };
    std::size_t game = 0;
    for (int w = 1; w <= season.RegularWeeks; ++w) {
        grid.push_back({"", "", " Week " + std::to_string(w), "", "", ""});
        const auto games = static_cast<std::size_t>(season.WeekGameCounts.at(static_cast<std::size_t>(w)));
        for (std::size_t g = 0; g < games; ++g, ++game)
            grid.push_back(gameRow(season.Schedule.Games.at(game)));
    }
    int lastRound = 0;
    for (; game < season.Schedule.Games.size(); ++game) {
        const tGameRec& rec = season.Schedule.Games[game];
        const int round = GameRound(rec.Flags);
        if (round != 0 && round != lastRound)
            grid.push_back({"", "", " " + season.Schedule.RoundTitles.at(static_cast<std::size_t>(round)), "", "", ""});
        lastRound = round;
        grid.push_back(gameRow(rec));
    }
    return grid;
}

inline tReportLines Lines(const tSchedulePrintMode& mode)
{
    const tScheduleGrid grid = ShippedGrid();
    tReportLines lines;
    if (mode.Layout != tScheduleLayout::OneColumn) {
        BuildMultiColumnLines(grid, mode, lines);
    } else {
        std::string title = "GRX Schedule";
        BuildOneColumnLines(grid, mode.Filter, Seasons().current.RegularWeeks, "", title, lines);
    }
    return lines;
}

// Cancels when the given sheet is about to be sent.
class tCancelAt : public tPrintProgress {
public:
    explicit tCancelAt(int sheet) : sheet_(sheet) {}
    void Show(const tPrintProgressState& state) override { sent_ = state.position; }
    bool ProcessEvents() override { return sent_ + 1 >= sheet_; }

private:
    int sheet_;
    int sent_ = 0;
};

}  // namespace schedule

}  // namespace prognova::testing::reportwindow
