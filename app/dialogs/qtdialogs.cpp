#include "dialogs/qtdialogs.h"

#include "dialogs/fontdlg.h"
#include "help/helpsystem.h"
#include "pigskanlibrary.h"
#include "printerdevice.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

namespace prognova {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("tQtDialogs", text);
}

// Qt sizes the detail columns for short samples ("mp3Folder"), which cut the
// type and date of our files short. Once a folder is read, every column takes
// the width of what it shows, and the dialog widens (within its screen) until
// the list holds them all.
void FitFileColumns(QFileDialog& dialog)
{
    auto* list = dialog.findChild<QTreeView*>(QLatin1String(QtFileListName));
    if (list == nullptr || list->model() == nullptr)
        return;
    const int columns = list->model()->columnCount(list->rootIndex());
    int wanted = 0;
    for (int column = 0; column < columns; ++column) {
        if (list->isColumnHidden(column))
            continue;
        list->resizeColumnToContents(column);
        wanted += list->columnWidth(column);
    }
    const int shown = list->viewport()->width();
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    const int missing = wanted + scrollBar - shown;
    if (missing <= 0)
        return;
    int width = dialog.width() + missing;
    if (const QScreen* screen = dialog.screen())
        width = std::min(width, screen->availableGeometry().width());
    if (width > dialog.width())
        dialog.resize(width, dialog.height());
}

// Qt's widget dialog, matching the name filters with their case-blind patterns.
void PrepareFileDialog(QFileDialog& dialog, const QString& folder, const QString& filter)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.resize(800, 480);
    if (auto* files = dialog.findChild<QFileSystemModel*>())
        QObject::connect(files, &QFileSystemModel::directoryLoaded, &dialog, [&dialog] { FitFileColumns(dialog); });
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    if (!filter.isEmpty())
        dialog.setNameFilters(CaseInsensitiveNameFilters(filter).split(QStringLiteral(";;")));
}

// A save dialog that never returns a name with wildcards. Qt's dialog puts the
// chosen filter's extension ("*") into the typed name when the filter changes,
// and would then save under a name such as "Wild Card.*": the typed name is
// kept instead, and a name with wildcards is refused with a beep.
class tSaveFileDialog : public QFileDialog {
public:
    tSaveFileDialog(QWidget* parent, const QString& caption, const QString& directory = QString(),
                    const QString& filter = QString())
        : QFileDialog(parent, caption, directory, filter)
    {
        setOption(QFileDialog::DontUseNativeDialog, true);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        if (auto* name = findChild<QLineEdit*>(QLatin1String(QtFileNameEditName))) {
            lastName_ = name->text();
            connect(name, &QLineEdit::textChanged, this, [this, name](const QString& text) {
                if (!HasWildcard(text))
                    lastName_ = text;
            });
            connect(this, &QFileDialog::filterSelected, this, [this, name] {
                if (HasWildcard(name->text()))
                    name->setText(lastName_);
            });
        }
    }

    static bool HasWildcard(const QString& name)
    {
        return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
    }

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (!files.isEmpty() && HasWildcard(QFileInfo(files.constFirst()).fileName())) {
            QApplication::beep();
            return;
        }
        QFileDialog::accept();
    }

private:
    QString lastName_;
};

// Qt's own dialog with a Help button, so that the button and F1 reach the
// program's help.
void AddHelpButton(QFileDialog& dialog, int helpContext)
{
    SetHelpContext(&dialog, helpContext);
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        // Qt's caption has no access key: Alt+H would type into the file name.
        buttons->addButton(QDialogButtonBox::Help)->setText(Tr("&Help"));
        QObject::connect(buttons, &QDialogButtonBox::helpRequested, &dialog,
                         [helpContext] { ShowHelpContext(helpContext); });
    }
}

std::optional<QString> ChosenFile(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.front().isEmpty())
        return std::nullopt;
    return files.front();
}

// Qt's page setup widget (in the page setup dialog and the printer's
// properties) opens on the queue's default paper, not the printer's: its paper
// box is set to the paper meant, so that OK with nothing changed keeps it.
void ShowPaper(QWidget& dialog, const QPageSize& paper)
{
    // A queue may list one size under two names ("AnsiA" and "Letter"): the
    // paper's own name first, then the paper's standard name, then any item
    // of its size.
    const QString standard = QPageSize::key(paper.id());
    for (QComboBox* box : dialog.findChildren<QComboBox*>(QLatin1String(QtPaperBoxName))) {
        int equivalent = -1, named = -1, own = -1;
        for (int i = 0; i < box->count(); ++i) {
            const QPageSize item = box->itemData(i).value<QPageSize>();
            if (!item.isValid() || !item.isEquivalentTo(paper))
                continue;
            if (equivalent < 0)
                equivalent = i;
            if (named < 0 && item.key() == standard)
                named = i;
            if (own < 0 && item.key() == paper.key())
                own = i;
        }
        const int chosen = own >= 0 ? own : named >= 0 ? named : equivalent;
        if (chosen >= 0)
            box->setCurrentIndex(chosen);
    }
}

// The paper Qt's page setup widget shows: its paper box's item, or the size
// typed for "Custom" (upright, in the widget's unit).
QPageSize PaperShownIn(const QWidget& dialog)
{
    const auto* box = dialog.findChild<QComboBox*>(QLatin1String(QtPaperBoxName));
    if (box == nullptr)
        return QPageSize();
    const QPageSize item = box->currentData().value<QPageSize>();
    if (item.isValid())
        return item;
    const auto* width = dialog.findChild<QDoubleSpinBox*>(QLatin1String(QtPaperWidthName));
    const auto* height = dialog.findChild<QDoubleSpinBox*>(QLatin1String(QtPaperHeightName));
    const auto* unit = dialog.findChild<QComboBox*>(QLatin1String(QtPaperUnitName));
    if (width == nullptr || height == nullptr || unit == nullptr || !unit->currentData().isValid())
        return QPageSize();
    const QSizeF size(std::min(width->value(), height->value()), std::max(width->value(), height->value()));
    return QPageSize(size, static_cast<QPageSize::Unit>(unit->currentData().value<QPageLayout::Unit>()));
}

// Qt's page setup widget offers "Pages per sheet", which reaches the job but
// is not read back when the printer's properties are shown again (they say
// one page per sheet while the printer prints two). A report is laid out for
// its sheet, so the choice is not offered: every job prints one page a sheet.
void HidePagesPerSheet(QWidget& dialog)
{
    for (QWidget* group : dialog.findChildren<QWidget*>(QLatin1String(QtPagesPerSheetName)))
        group->hide();
}

// The paper of Printer Setup: what its properties show for the destination
// picked in it, and what the printer is put on when OK closes it. The paper
// the user chose in the properties, where the destination picked offers it;
// otherwise the paper in force on the destination in force and on a PDF;
// otherwise the default paper of the queue picked. Qt's own dialog shows a
// queue's default paper, and writes the paper of its properties as it closes
// even when they were cancelled or never shown, so neither is taken from it.
class tSetupPaper : public QObject {
public:
    tSetupPaper(QDialog& dialog, const tPrintDestination& inForce, const QPageSize& paperInForce)
        : dialog_(dialog),
          printers_(dialog.findChild<QComboBox*>(QLatin1String(QtPrinterBoxName))),
          inForce_(inForce),
          paperInForce_(paperInForce)
    {
        // Qt makes the properties anew for each destination picked.
        if (printers_ != nullptr)
            connect(printers_, &QComboBox::currentIndexChanged, this, [this] { taken_ = false; });
        qApp->installEventFilter(this);
    }
    ~tSetupPaper() override { qApp->removeEventFilter(this); }

    // The paper for the destination picked now.
    QPageSize Paper() const
    {
        const tPrintDestination picked = Picked();
        if (chosen_.isValid()) {
            const QPageSize offered = picked.pdf ? chosen_ : QueuePaperLike(picked.queue, chosen_);
            if (offered.isValid())
                return offered;
        }
        if (picked.pdf || picked.queue == inForce_.queue)
            return paperInForce_;
        const QPageSize queuePaper = QueueDefaultPaper(picked.queue);
        return queuePaper.isValid() ? queuePaper : paperInForce_;
    }
    // Whether the properties of the destination picked were closed with OK:
    // their orientation and margins are then the ones chosen.
    bool PropertiesTaken() const { return taken_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched != &dialog_ && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && IsOwnedBy(widget, &dialog_) &&
                widget->findChild<QComboBox*>(QLatin1String(QtPaperBoxName)) != nullptr) {
                ShowPaper(*widget, Paper());
                HidePagesPerSheet(*widget);
                auto* properties = qobject_cast<QDialog*>(widget);
                if (properties != nullptr && !properties->property(WatchedProperty).toBool()) {
                    properties->setProperty(WatchedProperty, true);
                    connect(properties, &QDialog::accepted, this, [this, properties] { Take(*properties); });
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr char WatchedProperty[] = "prognovaPaperWatched";

    tPrintDestination Picked() const
    {
        if (printers_ == nullptr)
            return inForce_;
        const QString item = printers_->currentText();
        return item == QtPdfItemText() ? tPrintDestination{true, QString(), QString()}
                                       : tPrintDestination{false, item, QString()};
    }

    // OK in the properties: a paper other than the one shown is the user's
    // choice from now on.
    void Take(const QWidget& properties)
    {
        taken_ = true;
        const QPageSize paper = PaperShownIn(properties);
        if (paper.isValid() && !paper.isEquivalentTo(Paper()))
            chosen_ = paper;
    }

    static bool IsOwnedBy(const QObject* object, const QObject* owner)
    {
        for (const QObject* o = object->parent(); o != nullptr; o = o->parent())
            if (o == owner)
                return true;
        return false;
    }

    QDialog& dialog_;
    QComboBox* printers_;
    tPrintDestination inForce_;
    QPageSize paperInForce_;
    QPageSize chosen_;
    bool taken_ = false;
};

// Opens the printer dialog on the destination in force: its queue, or
// "Print to File (PDF)" with the file, as the dialog shows.
class tChoiceInForce : public QObject {
public:
    tChoiceInForce(QDialog& dialog, const tPrintDestination& destination) : dialog_(dialog), destination_(destination)
    {
        dialog_.installEventFilter(this);
    }
    ~tChoiceInForce() override { dialog_.removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &dialog_ && event->type() == QEvent::Show && !done_) {
            done_ = true;
            Show();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Show()
    {
        auto* printers = dialog_.findChild<QComboBox*>(QLatin1String(QtPrinterBoxName));
        if (printers == nullptr)
            return;
        const int index = printers->findText(destination_.pdf ? QtPdfItemText() : destination_.queue);
        if (index >= 0)
            printers->setCurrentIndex(index);
        if (destination_.pdf && !destination_.file.isEmpty())
            if (auto* file = dialog_.findChild<QLineEdit*>(QLatin1String(QtPdfFileEditName)))
                file->setText(destination_.file);
    }

    QDialog& dialog_;
    tPrintDestination destination_;
    bool done_ = false;
};

}  // namespace

QString QtPdfItemText()
{
    return QCoreApplication::translate(QtPdfItemContext, QtPdfItemSource);
}

QString CaseInsensitivePattern(const QString& pattern)
{
    QString result;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('[')) {
            // A bracket expression already chooses its characters: copied up
            // to its closing bracket ("[]...]" and "[!]...]" take a first ']').
            qsizetype end = i + 1;
            if (end < pattern.size() && pattern[end] == QLatin1Char('!'))
                ++end;
            if (end < pattern.size() && pattern[end] == QLatin1Char(']'))
                ++end;
            end = pattern.indexOf(QLatin1Char(']'), end);
            if (end >= 0) {
                result += pattern.mid(i, end - i + 1);
                i = end;
                continue;
            }
            result += c;  // no closing bracket: a plain character
            continue;
        }
        const QChar upper = c.toUpper();
        const QChar lower = c.toLower();
        if (c.isLetter() && upper != lower) {
            result += QLatin1Char('[');
            result += upper;
            result += lower;
            result += QLatin1Char(']');
        } else {
            result += c;
        }
    }
    return result;
}

QString CaseInsensitiveNameFilters(const QString& filters)
{
    QStringList result;
    for (const QString& filter : filters.split(QStringLiteral(";;"))) {
        // The patterns are the last group in parentheses, or the whole filter.
        QString patterns = filter.trimmed();
        const qsizetype close = patterns.lastIndexOf(QLatin1Char(')'));
        const qsizetype open = close > 0 ? patterns.lastIndexOf(QLatin1Char('('), close) : -1;
        if (close == patterns.size() - 1 && open >= 0)
            patterns = patterns.mid(open + 1, close - open - 1);
        QStringList blind;
        for (const QString& pattern : patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            blind << CaseInsensitivePattern(pattern);
        result << filter.trimmed() + QStringLiteral(" (") + blind.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return result.join(QStringLiteral(";;"));
}

int tQtDialogs::Exec(QDialog& dialog)
{
    return dialog.exec();
}

bool tQtDialogs::ChooseWeek(const tPigskanLibrary& library, QWidget* owner, std::int32_t weeks, std::int32_t& row)
{
    if (!library.IsBound() || library.ShowGetWeekDlg == nullptr)
        return false;
    std::int32_t chosen = row;
    // The fourth argument, the era's playoff row, is not read by the library.
    if (library.ShowGetWeekDlg(owner, &weeks, &chosen, nullptr) == 0)
        return false;
    row = chosen;
    return true;
}

std::optional<QString> tQtDialogs::OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                                const QString& filter)
{
    QFileDialog dialog(parent, caption);
    PrepareFileDialog(dialog, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return ChosenFile(dialog);
}

std::optional<QString> tQtDialogs::OpenFileNameWithHelp(QWidget* parent, const QString& caption, const QString& folder,
                                                        const QString& preset, const QString& filter, int helpContext)
{
    QFileDialog dialog(parent, caption);
    PrepareFileDialog(dialog, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!preset.isEmpty())
        dialog.selectFile(preset);
    AddHelpButton(dialog, helpContext);
    return ChosenFile(dialog);
}

std::optional<QString> tQtDialogs::SaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                                const QString& preset, const QString& filter)
{
    tSaveFileDialog dialog(parent, caption);
    PrepareFileDialog(dialog, folder, filter);
    if (!preset.isEmpty())
        dialog.selectFile(preset);
    return ChosenFile(dialog);
}

std::optional<QString> tQtDialogs::SaveFileNameWithHelp(QWidget* parent, const QString& caption, const QString& folder,
                                                        const QString& preset, const QString& filter, int helpContext)
{
    tSaveFileDialog dialog(parent, caption);
    PrepareFileDialog(dialog, folder, filter);
    if (!preset.isEmpty())
        dialog.selectFile(preset);
    AddHelpButton(dialog, helpContext);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<tFontChoice> tQtDialogs::ChooseFont(QWidget* parent, const tFontChoice& initial, const QString& caption,
                                                  int helpContext)
{
    TFontDlg dialog(initial, caption, helpContext, parent);
    QObject::connect(&dialog, &TFontDlg::helpRequested, &dialog, [](int context) { ShowHelpContext(context); });
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Choice();
}

bool tQtDialogs::PageSetup(QPrinter& printer, QWidget* parent)
{
    QPageSetupDialog dialog(&printer, parent);
    ShowPaper(dialog, printer.pageLayout().pageSize());
    HidePagesPerSheet(dialog);
    // Without a printer queue the pages are on the fixed Letter or A4 sheet of
    // the locale: the paper shows but cannot be changed there. (A PDF chosen
    // in Printer Setup while queues exist is on the paper chosen here.)
    if (printer.outputFormat() == QPrinter::PdfFormat && !AnyPrinterInstalled())
        for (QComboBox* box : dialog.findChildren<QComboBox*>(QLatin1String(QtPaperBoxName)))
            box->setEnabled(false);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (accepted)
        UseStandardPaperName(printer);
    return accepted;
}

bool tQtDialogs::PrinterSetup(QPrinter& printer, QWidget* parent)
{
    // Qt's dialog changes the printer it is given as soon as it is built (a
    // PDF choice becomes the default queue, still holding the file name) and
    // keeps the change on Cancel. It works on a copy of the choice in force,
    // which comes back to the program's printer only on OK.
    QPrinter choice(QPrinter::HighResolution);
    CopyPrinterChoice(printer, choice);
    QPrintDialog dialog(&choice, parent);
    CopyPrinterChoice(printer, choice);
    dialog.setWindowTitle(Tr(" GRX Prognova: Printer Setup"));
    // The printer (or a PDF file), its paper and properties: a print range
    // and copies belong to the print dialog of each request, so the range,
    // copies and options part stays closed and its button hidden.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    SetHelpContext(&dialog, HelpTopicPrinterSetup);
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
            ok->setText(Tr("OK"));
        for (QAbstractButton* button : box->buttons())
            if (box->standardButton(button) == QDialogButtonBox::NoButton)
                button->hide();
    }
    const QPageLayout before = printer.pageLayout();
    const tPrintDestination inForce = DestinationOf(printer);
    const tSetupPaper paper(dialog, inForce, before.pageSize());
    const tChoiceInForce shown(dialog, inForce);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The paper the dialog showed, with the orientation and margins of the
    // properties taken with OK, otherwise those in force.
    QPageLayout layout = paper.PropertiesTaken() ? choice.pageLayout() : before;
    if (const QPageSize shown = paper.Paper(); !(layout.pageSize() == shown))
        layout.setPageSize(shown, layout.minimumMargins());
    choice.setPageLayout(layout);
    CopyPrinterChoice(choice, printer);
    return true;
}

}  // namespace prognova
