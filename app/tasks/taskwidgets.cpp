/*
 * Builds widgets shared by the task dialogs: framed team labels, score combo boxes, a dialog base
 * that ignores Esc, and a table base whose columns fit sample texts. tSimpleComboBox keeps its
 * edit at the top and a list view on the same model always visible below it. It places both again
 * after each size, style or font event and whenever the base moves the edit. tFittedGrid stores
 * base column widths and spreads spare viewport width over its growing columns on every resize.
 * TeamScoreBoxes and EntryPages assemble the two-page entry area that StartChecking flips.
 */
#include "tasks/taskwidgets.h"

#include "tasks/scoreentry.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace prognova {

namespace {

// Rows of a score box's open list.
constexpr int ScoreListRows = 6;

}  // namespace

QLabel* FramedLabel(const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The height is the font height plus 8, and the width fits a fixed sample name plus 8, so
    // typical team names show without clipping.
    label->setMinimumHeight(label->fontMetrics().height() + 8);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral(" San Francisco ")) + 8);
    return label;
}

tSimpleComboBox::tSimpleComboBox(int visibleRows, QWidget* parent)
    : QComboBox(parent), list_(new QListView(this)), visibleRows_(std::max(visibleRows, 1))
{
    setEditable(true);
    // The list takes the height the box is given.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    list_->setObjectName(QStringLiteral("list"));
    // The list shares the box's own model, so items added later with addItem appear in it.
    list_->setModel(model());
    list_->setModelColumn(modelColumn());
    // The keys stay with the edit; the list answers the mouse.
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    // A click on an item makes it the box's item and text, then gives the edit focus with the text
    // selected for replacing.
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) {
        setCurrentIndex(index.row());
        setEditText(itemText(index.row()));
        setFocus(Qt::MouseFocusReason);
        lineEdit()->selectAll();
    });
    connect(this, &QComboBox::editTextChanged, this, &tSimpleComboBox::showTextInList);
    // The filter lets the box undo each move the base makes to its edit.
    lineEdit()->installEventFilter(this);
}

int tSimpleComboBox::editHeight() const
{
    // The base size hint's height is that of the one-line edit.
    return QComboBox::sizeHint().height();
}

int tSimpleComboBox::listHeight() const
{
    // The font height serves as a floor when the list reports no usable row height, for example
    // while it is empty.
    const int row = std::max(list_->sizeHintForRow(0), fontMetrics().height());
    // For example, 6 rows of 18 pixels inside a 1-pixel frame need 110 pixels.
    return visibleRows_ * row + 2 * list_->frameWidth();
}

QSize tSimpleComboBox::sizeHint() const
{
    // The width is the base box's; the height covers the edit and the list.
    return {QComboBox::sizeHint().width(), editHeight() + listHeight()};
}

QSize tSimpleComboBox::minimumSizeHint() const
{
    return {QComboBox::minimumSizeHint().width(), editHeight() + listHeight()};
}

bool tSimpleComboBox::event(QEvent* event)
{
    // The base handles the event first, and the parts are placed over whatever it did.
    const bool done = QComboBox::event(event);
    // The combo box places its edit over its whole height beside a drop-down
    // button whenever its size, font or style changes: the edit goes back on
    // top, the list below it.
    switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Polish:
        case QEvent::StyleChange:
        case QEvent::FontChange:
        case QEvent::LayoutDirectionChange:
            placeParts();
            break;
        default:
            break;
    }
    return done;
}

// The edit within its frame at the top.
QRect tSimpleComboBox::editRect() const
{
    // The edit is inset by the style's frame width on all sides of the top strip.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    return QRect(0, 0, width(), std::min(editHeight(), height())).adjusted(frame, frame, -frame, -frame);
}

bool tSimpleComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // The geometry test keeps the edit's own Move and Resize events from starting an endless loop.
    const bool done = QComboBox::eventFilter(watched, event);
    // The combo box moves its edit again on focus and hover changes too.
    if (watched == lineEdit() && (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
        lineEdit()->geometry() != editRect())
        lineEdit()->setGeometry(editRect());
    return done;
}

void tSimpleComboBox::placeParts()
{
    // On a box shorter than the edit, the edit takes the whole height and the list gets none.
    const int edit = std::min(editHeight(), height());
    if (lineEdit() != nullptr)
        lineEdit()->setGeometry(editRect());
    list_->setGeometry(0, edit, width(), height() - edit);
    // The item in the edit stays in the middle of the list as its room changes.
    if (list_->currentIndex().isValid())
        list_->scrollTo(list_->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void tSimpleComboBox::paintEvent(QPaintEvent*)
{
    // The edit's frame alone: a simple combo box has no drop-down button.
    QPainter painter(this);
    QStyleOptionFrame panel;
    panel.initFrom(this);
    panel.rect = QRect(0, 0, width(), std::min(editHeight(), height()));
    panel.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, this);
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
}

void tSimpleComboBox::showTextInList(const QString& text)
{
    // findText matches the whole text, so "1" highlights only the item "1". With no match, the
    // list's selection is cleared.
    const int row = findText(text);
    if (row < 0) {
        list_->clearSelection();
        return;
    }
    const QModelIndex index = model()->index(row, modelColumn(), rootModelIndex());
    list_->setCurrentIndex(index);
    list_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

QComboBox* ScoreBox(const char* name)
{
    auto* box = new tSimpleComboBox(ScoreListRows);
    box->setObjectName(QString::fromLatin1(name));
    // Typed text never becomes a new list item.
    box->setInsertPolicy(QComboBox::NoInsert);
    // No completion: typing "1" must not become "10".
    box->setCompleter(nullptr);
    // At most two characters can be typed; ResetScoreBoxes relies on the list holding 0 to
    // MaxScore in value order.
    box->lineEdit()->setMaxLength(2);
    for (int score = 0; score <= MaxScore; ++score)
        box->addItem(QString::number(score));
    return box;
}

QPushButton* Button(const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

void tTaskDialog::keyPressEvent(QKeyEvent* event)
{
    // Esc is accepted and dropped, so QDialog never rejects on it; the buttons and the close
    // button stay the only exits.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void tTaskDialog::ResizeWithinScreen(QSize size)
{
    // The screen and frame are taken from the owner's window, or from the dialog itself when it
    // has no parent.
    const QWidget* owner = parentWidget() ? parentWidget()->window() : this;
    if (const QScreen* screen = owner->screen()) {
        // The frame as the platform tells it before the dialog is shown, else
        // as its owner has one.
        winId();
        QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        // A platform that reports no frame before showing falls back to the owner's frame.
        if (frame.isNull() && owner->windowHandle())
            frame = owner->windowHandle()->frameMargins();
        // For example, an available area of 1280 by 800 with frame margins of 8, 31, 8 and 8
        // bounds the size to 1264 by 761.
        size = size.boundedTo(screen->availableGeometry().size().shrunkBy(frame));
    }
    // The minimum size hint wins even over the screen bound.
    resize(size.expandedTo(minimumSizeHint()));
}

int DrawnColumnWidth(const QTableView& view, const QString& sample)
{
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.widget = &view;
    option.font = view.font();
    option.fontMetrics = QFontMetrics(view.font());
    option.text = sample;
    option.features = QStyleOptionViewItem::HasDisplay;
    // The style measures the cell as it would draw the sample; one pixel is added for the grid
    // line when lines are shown.
    const QSize cell = view.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &view);
    return cell.width() + (view.showGrid() ? 1 : 0);
}

int DrawnHeaderWidth(const QTableView& view, const QString& text)
{
    const QHeaderView* header = view.horizontalHeader();
    QStyleOptionHeader option;
    option.initFrom(header);
    option.text = text;
    option.fontMetrics = QFontMetrics(header->font());
    // The header section is measured with the header's own font and style.
    return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
}

void tFittedGrid::SetColumnWidths(const QList<int>& widths, const QList<int>& growing)
{
    widths_ = widths;
    growing_ = growing;
    fitColumns();
}

int tFittedGrid::ColumnsWidth() const
{
    // Both frame sides and a vertical scroll bar's width are always counted, whether the bar is
    // shown or not.
    int width = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    for (const int column : widths_)
        width += column;
    return width;
}

QSize tFittedGrid::sizeHint() const
{
    return {ColumnsWidth(), QTableWidget::sizeHint().height()};
}

void tFittedGrid::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    fitColumns();
}

void tFittedGrid::fitColumns()
{
    // Spare is the viewport width left after the base widths; it can be negative, and then no
    // column grows.
    int spare = viewport()->width();
    for (const int column : widths_)
        spare -= column;
    const int growing = static_cast<int>(growing_.size());
    // Columns without a base width keep whatever width they have.
    for (int column = 0; column < std::min(columnCount(), static_cast<int>(widths_.size())); ++column) {
        int width = widths_[column];
        const int share = growing_.indexOf(column);
        if (spare > 0 && share >= 0)
            width += spare / growing + (share < spare % growing ? 1 : 0);
        // Widths are set only when they differ, so fitting causes no needless relayout.
        if (columnWidth(column) != width)
            setColumnWidth(column, width);
    }
}

tTeamScoreBoxes TeamScoreBoxes(const QString& caption1, const QString& caption2)
{
    tTeamScoreBoxes result;
    result.TeamLabel1 = FramedLabel("TeamLabel1");
    result.TeamLabel2 = FramedLabel("TeamLabel2");
    result.ScoresCombo1 = ScoreBox("ScoresCombo1");
    result.ScoresCombo2 = ScoreBox("ScoresCombo2");
    result.Boxes = new QWidget;
    auto* boxesLayout = new QHBoxLayout(result.Boxes);
    boxesLayout->setContentsMargins(0, 0, 0, 0);
    // The captions are held by reference; both parameters outlive the loop.
    const struct {
        const char* name;
        const QString& caption;
        QLabel* label;
        QComboBox* combo;
    } groups[] = {{"GroupBox1", caption1, result.TeamLabel1, result.ScoresCombo1},
                  {"GroupBox2", caption2, result.TeamLabel2, result.ScoresCombo2}};
    for (const auto& group : groups) {
        auto* box = new QGroupBox(group.caption);
        box->setObjectName(QString::fromLatin1(group.name));
        auto* layout = new QVBoxLayout(box);
        layout->addWidget(group.label);
        // The combo box gets the group box's extra height, which lengthens its visible list.
        layout->addWidget(group.combo, 1);
        boxesLayout->addWidget(box);
    }
    return result;
}

tEntryPages EntryPages(QWidget* entry, const QString& heading, const QList<QLabel*>& lines)
{
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("AllOKPanel"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* panelLayout = new QVBoxLayout(panel);
    auto* headingLabel = new QLabel(heading);
    QFont bold = headingLabel->font();
    bold.setBold(true);
    headingLabel->setFont(bold);
    headingLabel->setWordWrap(true);
    panelLayout->addWidget(headingLabel);
    for (QLabel* line : lines)
        panelLayout->addWidget(line);
    panelLayout->addStretch();

    auto* pages = new QStackedWidget;
    // The entry widget is page 0 and the panel page 1, the order StartChecking relies on.
    pages->addWidget(entry);
    pages->addWidget(panel);
    return {pages, panel};
}

}  // namespace prognova
