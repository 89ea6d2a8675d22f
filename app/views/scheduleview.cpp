/*
 * Shows the loaded schedule in a grid with a toolbar holding a filter list and print and preview
 * buttons. DrawTheGrid builds the content from the program-wide ScheduleChoice through
 * BuildScheduleView. It refills the filter list and turns the content's rows into grid rows,
 * marking a row as a heading when its Team1 cell is empty. The built content is kept, so printing
 * works from exactly what is on screen. Choosing a filter writes ScheduleChoice, redraws and then
 * fits the window's height to the rows. Printing goes through the two functions handed to
 * SetPrinter.
 */
#include "views/scheduleview.h"

#include "messages.h"
#include "toolglyphs.h"
#include "views/viewmanager.h"
#include "views/viewmodel.h"
#include "views/viewtables.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QMdiArea>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <exception>

namespace prognova {

namespace {

// A 25-pixel, auto-raised tool button showing a glyph, with the hint as both its tooltip and its
// status tip.
QToolButton* GlyphButton(const char* name, tToolGlyph glyph, const QString& hint)
{
    auto* button = new QToolButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(ToolGlyph(glyph));
    button->setToolTip(hint);
    button->setStatusTip(hint);
    button->setFixedSize(25, 25);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

TScheduleForm::TScheduleForm(tViewManager& manager) : TDisplayForm(manager, ViewSchedule)
{
    // The flags include a minimize button but no maximize button, so the user cannot maximize the
    // window; its height is set by fitHeightToRows instead.
    setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    TheToolbar = new QWidget;
    TheToolbar->setObjectName(QStringLiteral("TheToolbar"));
    auto* toolbarLayout = new QHBoxLayout(TheToolbar);
    toolbarLayout->setContentsMargins(4, 2, 4, 2);
    ScheduleTypeCB = new QComboBox;
    ScheduleTypeCB->setObjectName(QStringLiteral("ScheduleTypeCB"));
    ScheduleTypeCB->setMaxVisibleItems(20);
    ScheduleTypeCB->setToolTip(tr("Choose schedule for 1 team or all teams"));
    ScheduleTypeCB->setStatusTip(ScheduleTypeCB->toolTip());
    ScheduleTypeCB->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ShowPrintSBtn = GlyphButton("ShowPrintSBtn", tToolGlyph::Print, tr("Print"));
    ShowPreviewSBtn = GlyphButton("ShowPreviewSBtn", tToolGlyph::PrintPreview, tr("Print Preview"));
    // Printing is offered once a printer is set (SetPrinter, below).
    ShowPrintSBtn->setEnabled(false);
    ShowPreviewSBtn->setEnabled(false);
    toolbarLayout->addWidget(ScheduleTypeCB);
    toolbarLayout->addWidget(ShowPrintSBtn);
    toolbarLayout->addWidget(ShowPreviewSBtn);
    toolbarLayout->addStretch(1);
    SetToolbar(TheToolbar);
    // The toolbar's visibility comes from the preferences, so each new schedule view opens the way
    // ShowHideToolbar last left it.
    TheToolbar->setVisible(State().Prefs.SchedToolbar);

    // activated is emitted only when the user picks an item, so refilling and reselecting the list
    // in DrawTheGrid does not loop back into a redraw.
    connect(ScheduleTypeCB, &QComboBox::activated, this, &TScheduleForm::ScheduleTypeCBChange);
    connect(ShowPrintSBtn, &QToolButton::clicked, this, [this] { PrintSelf(false); });
    connect(ShowPreviewSBtn, &QToolButton::clicked, this, [this] { PrintSelf(true); });

    // The schedule prints through the views' printing when the manager has one.
    if (tViewPrinting* printing = Manager().Printing())
        SetPrinter({[this, printing] { return printing->ChooseScheduleColumns(this); },
                    [this, printing](const tSchedulePrint& print) {
                        // The report window receives the built lines, the mode, the title and the
                        // preview flag, with this view as its owner.
                        printing->PrintSchedule(print.Lines, print.Mode, print.Title, print.Preview, this);
                    }});
}

// Builds the new content in a local first; content_ and the grid change only after a build
// succeeds.
void TScheduleForm::DrawTheGrid(bool resetPosition, bool resetWidths)
{
    tProgramState& state = State();
    tScheduleViewContent content;
    // A failure leaves what is shown as it was.
    if (!BuildScheduleView(state, state.ScheduleChoice, QLocale(), content))
        throw tViewDataError("No schedule is loaded");
    // BuildScheduleView falls back to the complete schedule when the stored choice has no item,
    // for example a team item that the newly loaded schedule lacks; the fallback is written back
    // so every later redraw agrees with it.
    state.ScheduleChoice = content.Choice;

    {
        // The list is refilled and reselected without emitting any signals. Its index equals the
        // choice because the items are in tScheduleItem order.
        const QSignalBlocker blocker(ScheduleTypeCB);
        ScheduleTypeCB->clear();
        for (const std::string& item : content.Items)
            ScheduleTypeCB->addItem(QString::fromStdString(item));
        ScheduleTypeCB->setCurrentIndex(static_cast<int>(content.Choice));
    }
    setWindowTitle(QString::fromStdString(content.Caption));

    tViewRows rows;
    rows.reserve(content.Rows.size());
    // Starts at 1 because row 0 of the content is the header row, which is not a grid row.
    for (std::size_t r = 1; r < content.Rows.size(); ++r) {
        const tScheduleRow& cells = content.Rows[r];
        // Week and round headings sit in the Team2 column, so Team1 is empty for them. " Open
        // Date" and " No Games" sit in Team1, so they stay team rows.
        const bool heading = cells[SchedTeam1].empty();
        rows.push_back(tViewRow{heading ? tRowKind::Heading : tRowKind::Team,
                                std::vector<std::string>(cells.begin(), cells.end())});
    }
    SetGridLook();
    CalcWidest(ViewSchedule);
    if (resetPosition)
        CalcPosition(ViewSchedule);
    if (resetWidths)
        SetColumnWidths(ViewSchedule);
    SetRows(std::move(rows));
    // Kept so that PrintSelf prints the rows and the choice now shown.
    content_ = std::move(content);
}

tCellLook TScheduleForm::CellLook(int gridRow, int) const
{
    // With row highlighting, the week and round headings are banded.
    const tViewRows& rows = Rows();
    // gridRow 0 is the header and grid row n shows rows[n - 1]. Outside that range, or with row
    // highlighting off, the cell takes the default look.
    if (gridRow < 1 || static_cast<std::size_t>(gridRow) > rows.size() || !State().Prefs.GridHighlight)
        return {};
    return {rows[static_cast<std::size_t>(gridRow) - 1].Kind == tRowKind::Heading, {}, {}};
}

void TScheduleForm::ShowHideToolbar()
{
    tPrefsRec& prefs = State().Prefs;
    // Flips the preference rather than only the widget, so the choice carries over to schedule
    // views opened later.
    prefs.SchedToolbar = !prefs.SchedToolbar;
    TheToolbar->setVisible(prefs.SchedToolbar);
}

void TScheduleForm::ScheduleTypeCBChange(int index)
{
    // Written before the redraw because DrawTheGrid reads the choice from the program state. A
    // failed redraw reports the error and leaves the window's size unchanged.
    State().ScheduleChoice = static_cast<tScheduleItem>(index);
    try {
        DrawTheGrid(false, false);
    } catch (const std::exception& failure) {
        SayError(ErrOpenView, failure.what());
        return;
    }
    fitHeightToRows();
}

void TScheduleForm::fitHeightToRows()
{
    // The rows, the header and the toolbar; the window grows up to the space
    // below its top in the main window and shrinks to fit.
    const int toolbar = TheToolbar->sizeHint().height();
    // The height the grid needs: the header, every row, both frame edges, 5 pixels of slack and
    // the toolbar.
    const int needed = Grid()->horizontalHeader()->height() + Model().rowCount() * RowHeight() +
                       2 * Grid()->frameWidth() + 5 + toolbar;
    const int frame = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const int client = height() - titleBar - 2 * frame;
    // When everything fits in the current client area, the window shrinks to exactly the needed
    // height.
    if (needed < client) {
        resize(width(), needed + titleBar + 2 * frame);
        return;
    }
    const int room = Manager().Area()->viewport()->height() - y() - 6;
    // Otherwise the window grows up to the room below its top, and never shrinks below its current
    // height. Example: needed 400, title bar 20, frame 4 gives 428. With room 350 and height 300,
    // the result is max(min(428, 350), 300) = 350.
    resize(width(), std::max(std::min(needed + titleBar + 2 * frame, room), height()));
}

void TScheduleForm::SetPrinter(tSchedulePrinter printer)
{
    printer_ = std::move(printer);
    // Only the Print function decides whether printing is offered. An empty ChooseColumns is
    // accepted and makes the complete schedule print in one column.
    const bool offered = static_cast<bool>(printer_.Print);
    ShowPrintSBtn->setEnabled(offered);
    ShowPreviewSBtn->setEnabled(offered);
}

void TScheduleForm::PrintSelf(bool preview)
{
    if (!printer_.Print)
        return;
    const tProgramState& state = State();
    // Entry 0 of the week table holds the number of regular weeks; a missing table counts as 0
    // weeks.
    const std::int32_t weeks = state.WeekGameCounts.empty() ? 0 : state.WeekGameCounts[0];
    const std::string title = state.Schedule ? state.Schedule->Title : std::string();
    tSchedulePrint print;
    // False when there are no games, the columns question was cancelled, or the build failed. The
    // first and last of these are already reported, so nothing more is said here.
    if (!BuildSchedulePrint(content_, weeks, title, preview, printer_.ChooseColumns, print))
        return;
    try {
        printer_.Print(print);
    } catch (const std::exception& failure) {
        SayError(ErrStringList, failure.what());
    }
}

}  // namespace prognova
