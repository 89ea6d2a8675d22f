/*
 * Builds the File Locations dialog. Rows turns the program state into eight caption and value
 * pairs, and the constructor lays them out as a grid of bold captions beside selectable values,
 * above a Close button. Each path is a folder joined to a file name, or "Unknown" when the folder
 * is empty. The dialog is fixed at its size hint, but never smaller than 467 by 201.
 */
#include "dialogs/locationsdlg.h"

#include "defines.h"
#include "help/helpsystem.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace prognova {

namespace {

// The folder and name are joined as plain text, with no separator added between them. An empty
// folder gives "Unknown" whatever name is.
QString PathOrUnknown(const std::string& folder, const std::string& name = std::string())
{
    return folder.empty() ? QObject::tr("Unknown") : QString::fromStdString(folder + name);
}

}  // namespace

QList<QPair<QString, QString>> TLocationsDlg::Rows(const tProgramState& state, const QString& program)
{
    const std::string archive =
        "WEEK-??" + (state.Quick.ArchiveExt.empty() ? std::string(".xx") : state.Quick.ArchiveExt);
    return {
        {tr("Program:"), program.isEmpty() ? tr("Unknown") : program},
        {tr("Schedule:"), PathOrUnknown(state.SchedulePath)},
        {tr("Names:"), PathOrUnknown(state.NamesPath)},
        {tr("League:"), PathOrUnknown(state.StructurePath)},
        {tr("Help:"), PathOrUnknown(state.ProgramFolder, HelpFileName)},
        {tr("Configuration:"), PathOrUnknown(state.ConfigPath)},
        {tr("Main Data:"), PathOrUnknown(state.DataFolder, MainDataFileName)},
        {tr("Weekly Archive:"), PathOrUnknown(state.DataFolder, archive)},
    };
}

TLocationsDlg::TLocationsDlg(const tProgramState& state, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TLocationsDlg"));
    setWindowTitle(tr(" File Locations"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetHelpContext(this, HelpTopicFileLocations);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    setFont(font);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    int row = 0;
    // Pairs are placed in the order Rows returns them, one grid row each, with the caption in
    // column 0 and the value in column 1.
    for (const auto& [caption, value] : Rows(state, QCoreApplication::applicationFilePath())) {
        auto* name = new QLabel(caption);
        QFont bold = font;
        // Captions are one pixel smaller than the dialog's 12-pixel font, and bold.
        bold.setPixelSize(11);
        bold.setBold(true);
        name->setFont(bold);
        auto* path = new QLabel(value);
        path->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(name, row, 0, Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(path, row, 1, Qt::AlignLeft | Qt::AlignTop);
        ++row;
    }
    auto* CloseBtn = new QPushButton(tr("Close"));
    CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    CloseBtn->setDefault(true);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(CloseBtn, 0, Qt::AlignHCenter);
    // expandedTo keeps the larger of each dimension. For example, a hint of 500 by 180 becomes 500
    // by 201.
    setFixedSize(sizeHint().expandedTo(QSize(467, 201)));
}

}  // namespace prognova
