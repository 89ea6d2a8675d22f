/*
 * Builds the week chooser: a fixed-size dialog stacking two column heads, the given rows in a
 * fixed-pitch list, and OK, Cancel and Help buttons. OK records the list's current row and
 * accepts, or rejects when no row is current, so chosenRow stays -1 on any other ending. The heads
 * have no layout; placeHeads moves them over the list's text on every show and resize. F1 opens
 * the weekly-tasks topic from m_helpFile.
 */
#include "chooseweekdialog.h"

#include "boxtexts.h"
#include "helpwindows.h"
#include "pigskan_api.h"
#include "splashbox.h"
#include "weekrows.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int VisibleRows = 12;

// Font tables do not always flag a fixed-pitch face, so the widths themselves decide.
bool hasFixedPitch(const QFont& font)
{
    // A face counts as fixed-pitch only when the blank and each of the narrow and wide glyphs
    // ".iWm1" share one advance.
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(QLatin1Char(' '));
    for (const QChar c : QStringLiteral(".iWm1"))
        if (metrics.horizontalAdvance(c) != width)
            return false;
    return true;
}

// The system's fixed-pitch font, else the first fixed-pitch face found.
QFont fixedPitchFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (hasFixedPitch(font))
        return font;
    // Tried in order at the system font's size; when none measures fixed-pitch, the system font is
    // used anyway.
    for (const char* family : {"DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono", "Monospace"}) {
        QFont candidate(QLatin1String(family), font.pointSize());
        candidate.setStyleHint(QFont::TypeWriter);
        candidate.setFixedPitch(true);
        if (hasFixedPitch(candidate))
            return candidate;
    }
    return font;
}

}  // namespace

ChooseWeekDialog::ChooseWeekDialog(QWidget* owner, const QStringList& rows, const QString& helpFile)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      m_helpFile(helpFile)
{
    setWindowTitle(QLatin1String(pigskan::ChooseWeekCaption));
    setFont(pigskan::boxFont(10));
    // F1 in the chooser asks the host program's help for the chooser's topic.
    setProperty(PigskanHelpContextProperty, PigskanWeeklyTasksHelpContext);

    auto* layout = new QVBoxLayout(this);
    // The dialog takes its layout's size and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(createHeads());
    layout->addWidget(createList(rows));
    layout->addSpacing(fontMetrics().height());
    layout->addWidget(createButtons());
}

QWidget* ChooseWeekDialog::createHeads()
{
    m_heads = new QWidget(this);
    m_enterHead = new QLabel(tr("Enter"), m_heads);
    m_forecastHead = new QLabel(tr("Forecast"), m_heads);
    // Set by hand because the labels are placed without a layout; the row is one label high.
    m_heads->setFixedHeight(m_enterHead->sizeHint().height());
    return m_heads;
}

QListWidget* ChooseWeekDialog::createList(const QStringList& rows)
{
    m_list = new QListWidget(this);
    m_list->setFont(fixedPitchFont());
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->addItems(rows);
    // Row 0 is current from the start, so OK without a click chooses it; an empty list has no
    // current row, and OK then rejects.
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);

    // Wide enough for the longest row beside the scroll bar, tall enough for a dozen rows.
    const QFontMetrics metrics(m_list->font());
    int textWidth = 0;
    for (const QString& row : rows)
        textWidth = qMax(textWidth, metrics.horizontalAdvance(row));
    const int frame = 2 * m_list->frameWidth();
    // The focus-frame margin plus one on each side, the same inset placeHeads adds before the
    // text.
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_list) + 1);
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    const int rowHeight = qMax(metrics.height(), m_list->sizeHintForRow(0));
    // One average character of slack beyond the longest row.
    m_list->setFixedSize(textWidth + margins + frame + scrollBar + metrics.averageCharWidth(),
                         VisibleRows * rowHeight + frame);
    return m_list;
}

QWidget* ChooseWeekDialog::createButtons()
{
    auto* buttons = new QWidget(this);
    auto* layout = new QHBoxLayout(buttons);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* ok = new QPushButton(tr("OK"), buttons);
    auto* cancel = new QPushButton(tr("Cancel"), buttons);
    auto* help = new QPushButton(tr("Help"), buttons);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &ChooseWeekDialog::chooseRow);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &ChooseWeekDialog::showHelp);

    layout->addStretch(1);
    layout->addWidget(ok);
    layout->addStretch(1);
    layout->addWidget(cancel);
    layout->addStretch(1);
    layout->addWidget(help);
    layout->addStretch(1);
    return buttons;
}

void ChooseWeekDialog::chooseRow()
{
    m_chosenRow = m_list->currentRow();
    if (m_chosenRow < 0)
        reject();
    else
        accept();
}

// The Help button is F1: the host program's help answers it when it has one, so
// both show the same page in the same window; else the key reaches the chooser.
void ChooseWeekDialog::showHelp()
{
    QWidget* target = focusWidget() ? focusWidget() : this;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // Sent at once; a key press that the target ignores goes on to its parents, up to this dialog.
    QCoreApplication::sendEvent(target, &press);
}

void ChooseWeekDialog::keyPressEvent(QKeyEvent* event)
{
    // Only a bare F1 opens help; F1 with any modifier goes to the base class.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        pigskan::openHelpTopic(this, PigskanWeeklyTasksHelpContext, m_helpFile);
        event->accept();
        return;
    }
    // The base class turns Esc into reject and Enter into the default button.
    QDialog::keyPressEvent(event);
}

void ChooseWeekDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Re-placed on each show, since the heads follow the viewport's position inside the dialog.
    placeHeads();
    pigskan::centreOnScreen(this);
    // Focus on the list so the arrow keys move through the rows at once.
    m_list->setFocus();
}

void ChooseWeekDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placeHeads();
}

// Puts each head over the first character of its column in the list.
void ChooseWeekDialog::placeHeads()
{
    if (!m_list || !m_heads)
        return;
    const int textMargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_list) + 1;
    const QPoint viewportLeft = m_list->viewport()->mapTo(this, QPoint(0, 0));
    // In the heads widget's coordinates, since the labels are its children.
    const int textLeft = m_heads->mapFrom(this, viewportLeft).x() + textMargin;
    // Measured as whole runs of blanks: a character's width need not be a whole pixel.
    const QFontMetrics metrics(m_list->font());
    const auto columnOffset = [&metrics](int column) {
        // With a blank of 7.6 pixels, column 10 starts about 76 pixels in, where ten rounded
        // widths of 8 would give 80.
        return metrics.horizontalAdvance(QString(column, QLatin1Char(' ')));
    };

    // Sized to their text here, since no layout sizes them.
    m_enterHead->adjustSize();
    m_forecastHead->adjustSize();
    m_enterHead->move(textLeft + columnOffset(pigskan::EnterColumn), 0);
    m_forecastHead->move(textLeft + columnOffset(pigskan::ForecastColumn), 0);
}
