// TDisplayForm's drawing: the grid's font, row height and lines, its rows,
// the column widths from their samples, and the window's default place and
// size, its height fitted to the rows and its width to the caption.
#include "views/displayform.h"

#include "views/viewmanager.h"
#include "views/viewmodel.h"
#include "views/viewtables.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMdiArea>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTableView>

#include <algorithm>
#include <string_view>

namespace prognova {

namespace {

// Pixel width a sample stands for: its text, the text's indent and a grid line.
int SampleWidth(const QFontMetrics& metrics, const char* sample)
{
    return metrics.horizontalAdvance(QString::fromLatin1(sample)) + CellTextIndent + 1;
}

bool IsNameSample(const char* sample)
{
    return std::string_view(sample) == "--";
}

}  // namespace

void TDisplayForm::DrawTheGrid(bool resetPosition, bool resetWidths)
{
    tViewRows rows = BuildRows();
    SetGridLook();
    CalcWidest(kind_);
    if (resetPosition)
        CalcPosition(kind_);
    if (resetWidths)
        SetColumnWidths(kind_);
    SetRows(std::move(rows));
}

void TDisplayForm::SetGridLook()
{
    // The view font and colour are the grid's and its header's alone: the
    // title bar and the tool bar keep the desktop's, so a large font neither
    // cuts the caption nor the tool bar's labels.
    const QFont font = manager_.ViewFont();
    DisplayGrid->setFont(font);
    header_->setFont(font);
    const QColor color = manager_.ViewColor();
    QPalette gridColors = DisplayGrid->palette();
    gridColors.setColor(QPalette::Text, color);
    DisplayGrid->setPalette(gridColors);
    QPalette headerColors = header_->palette();
    headerColors.setColor(QPalette::ButtonText, color);
    header_->setPalette(headerColors);
    rowHeight_ = QFontMetrics(font).height() + 4;
    DisplayGrid->verticalHeader()->setDefaultSectionSize(rowHeight_);
    header_->setFixedHeight(rowHeight_ + 4);
    DisplayGrid->viewport()->update();
    header_->viewport()->update();
}

bool TDisplayForm::HorzLines() const
{
    return State().Prefs.GridHorzLines;
}

bool TDisplayForm::VertLines() const
{
    return State().Prefs.GridVertLines;
}

void TDisplayForm::CalcWidest(TViewKind kind)
{
    const QFontMetrics metrics(manager_.ViewFont());
    const tProgramState& state = State();
    int widest = 0;
    if (state.NameStyle >= 0 && static_cast<std::size_t>(state.NameStyle) < state.NamesLists.size()) {
        for (const std::string& name : state.NamesLists[static_cast<std::size_t>(state.NameStyle)]) {
            QString text = QString::fromStdString(name);
            if (kind == ViewCategoryRank)
                text.truncate(std::max(state.NamesLength, 0));
            widest = std::max(widest, metrics.horizontalAdvance(text));
        }
    }
    if (kind == ViewDivisionRank)
        for (const std::string& name : state.LeagueStructure.DivisionNames)
            widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(name)));
    widestName_ = widest;
}

void TDisplayForm::SetColumnWidths(TViewKind kind)
{
    if (!IsViewKind(kind))
        return;
    const QFontMetrics metrics(manager_.ViewFont());
    for (int L = 0; L < std::min(ColumnCount(kind), model_->columnCount()); ++L) {
        const char* sample = ColSamples[static_cast<std::size_t>(kind)][static_cast<std::size_t>(L)];
        header_->resizeSection(L, SampleWidth(metrics, sample) + (IsNameSample(sample) ? widestName_ : 0));
    }
}

void TDisplayForm::CalcPosition(TViewKind kind)
{
    int total = 0;
    if (IsViewKind(kind)) {
        const QFontMetrics metrics(manager_.ViewFont());
        for (int L = 0; L < ColumnCount(kind); ++L) {
            const char* sample = ColSamples[static_cast<std::size_t>(kind)][static_cast<std::size_t>(L)];
            total += SampleWidth(metrics, sample);
            if (kind == ViewCategoryRank ? L >= 1 : IsNameSample(sample))
                total += widestName_;
        }
    }
    const tViewKindInfo& info = KindInfo(kind);
    const int left = IsViewKind(kind) ? info.Left : 1;
    const int top = IsViewKind(kind) ? info.Top : 1;
    const QSize client = manager_.Area()->viewport()->size();
    const int frame = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    int width = total + 2 * frame + 2 * DisplayGrid->frameWidth() + scrollBar + 10;
    if (width >= client.width() - left)
        width = client.width() - left - 10;
    const int height = client.height() - top - 6;
    setGeometry(left, top, std::max(width, 60), std::max(height, 60));
}

void TDisplayForm::FitCaption()
{
    // The title bar's label is what is left beside its buttons; the caption
    // is measured in the bold face some styles draw it in.
    QStyleOptionTitleBar option;
    option.initFrom(this);
    option.rect = QRect(0, 0, width(), style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, this));
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = windowFlags();
    option.titleBarState = windowState();
    option.text = windowTitle();
    const int label = style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, this).width();
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int missing = metrics.horizontalAdvance(windowTitle()) + metrics.averageCharWidth() - label;
    if (missing <= 0)
        return;
    // Within the area, as the default width is.
    const int room = manager_.Area()->viewport()->width() - x() - 10;
    if (room > width())
        resize(std::min(width() + missing, room), height());
}

void TDisplayForm::MaybeResetHeight(int extra)
{
    const int rows = model_->rowCount();
    int needed = header_->height() + rows * rowHeight_ + 2 * DisplayGrid->frameWidth() + 5;
    if (extra > 0)
        needed += extra;
    const int frame = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const int client = height() - titleBar - 2 * frame;
    if (needed < client)
        resize(width(), needed + titleBar + 2 * frame);
}

void TDisplayForm::SetRows(tViewRows rows)
{
    for (tViewRow& row : rows)
        row.Cells.resize(static_cast<std::size_t>(model_->columnCount()));
    model_->SetRows(std::move(rows));
    DisplayGrid->viewport()->update();
    header_->viewport()->update();
}

const tViewRows& TDisplayForm::Rows() const
{
    return model_->Rows();
}

tCellLook TDisplayForm::CellLook(int, int) const
{
    return {};
}

}  // namespace prognova
