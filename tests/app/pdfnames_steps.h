// The names the PDF question offers over a run of print requests, for the
// test programs without a printer (app_tests) and with printer queues and PDF
// chosen in Printer Setup (cups_tests): each PDF under the name of what it
// saves, in the folder of the last PDF written; a file named in Printer Setup
// for the next request after that Setup; a saved PDF's name never offered for
// another document.
#pragma once

#include "categoryschedule_fixture.h"
#include "testdialogs.h"
#include "viewsfixture.h"

#include "printchoicedlg.h"
#include "printdlg.h"
#include "reports/printcommands.h"
#include "views/sixweeksdlg.h"
#include "views/viewmanager.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace prognova::testing {

inline void ExpectEachPdfOfferedUnderItsOwnName(tProgramState& state, const QString& folder)
{
    tTestDialogs dialogs;
    tPrintCommands commands(state, dialogs, nullptr);
    const QString named = folder + QStringLiteral("/setup/Named.pdf");
    const QString saved = folder + QStringLiteral("/saved");
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/setup")));
    ASSERT_TRUE(QDir().mkpath(saved));

    // Printer Setup: PDF with `file`, or Cancel.
    const auto setup = [&](const std::optional<QString>& file) {
        if (file)
            dialogs.ExpectPrinterSetup([file](QPrinter& p) {
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setOutputFileName(*file);
            });
        else
            dialogs.ExpectPrinterSetupCancel();
        commands.PrinterSetupClick();
    };
    // The print dialog, then the PDF question: saved as `save`, or cancelled.
    const auto print = [&](const std::optional<QString>& save) {
        dialogs.ExpectExec("TMyPrintDialog", [](QDialog& d) {
            QTest::mouseClick(static_cast<TMyPrintDialog&>(d).PrintBtn, Qt::LeftButton);
            return tTestDialogs::DialogResult;
        });
        if (save)
            dialogs.ExpectSave(*save);
        else
            dialogs.ExpectSaveCancel();
    };
    // File|Print of the team report (or of every report offered); the name
    // the PDF question offered.
    const auto reports = [&](bool teamOnly, const std::optional<QString>& save) {
        dialogs.ExpectExec("TPrintChoiceDlg", [teamOnly](QDialog& d) {
            auto& dialog = static_cast<TPrintChoiceDlg&>(d);
            for (int b = 0; b < NumChoiceBoxes; ++b) {
                QCheckBox* box = dialog.box(static_cast<tChoiceBox>(b));
                box->setChecked(box->isEnabled() && (!teamOnly || static_cast<tChoiceBox>(b) == tChoiceBox::TeamRank));
            }
            QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
            return tTestDialogs::DialogResult;
        });
        print(save);
        commands.PrintOrPreviewClick(false);
        EXPECT_EQ(dialogs.Pending(), 0u);
        return dialogs.Asked().back().preset;
    };
    // Tasks|Seasonal|Print Schedule in one column.
    const auto schedule = [&](const std::optional<QString>& save) {
        tViewDesk desk(state);
        RegisterViewKinds(*desk.manager);
        desk.manager->SetPrinting(&commands);
        dialogs.ExpectExec("TSixWeeksDlg", [](QDialog& d) {
            static_cast<TSixWeeksDlg&>(d).ContinuousRB->setChecked(true);
            return static_cast<int>(QDialog::Accepted);
        });
        print(save);
        commands.SchedulePrintClick(*desk.manager, false);
        EXPECT_EQ(dialogs.Pending(), 0u);
        return dialogs.Asked().back().preset;
    };

    setup(named);
    EXPECT_EQ(reports(true, saved + QStringLiteral("/W.pdf")), named);
    EXPECT_EQ(schedule(std::nullopt), saved + QStringLiteral("/GRX 2026-27 Schedule.pdf"));
    EXPECT_EQ(reports(false, saved + QStringLiteral("/All.pdf")), saved + QStringLiteral("/Reports.pdf"));
    // A Setup cancelled names no file.
    setup(std::nullopt);
    EXPECT_EQ(reports(true, std::nullopt), saved + QStringLiteral("/Team Rankings.pdf"));
    // Named again: offered until a request takes a file.
    setup(named);
    EXPECT_EQ(schedule(std::nullopt), named);
    EXPECT_EQ(reports(true, named), named);
    EXPECT_EQ(reports(true, std::nullopt), folder + QStringLiteral("/setup/Team Rankings.pdf"));
}

}  // namespace prognova::testing
