/*
 * Builds the two-page Preferences dialog and converts between stored preferences and the dialog's
 * choice. ChoiceFromPrefs supplies the starting state, and TPrefsDlg shows it as check boxes and
 * two-button radio groups. Choice reads the widgets back, and ApplyPrefsChoice writes a choice
 * into the preference record while reporting which views must be redrawn and which tool bars
 * changed. Each box, group and page is given a help topic through SetHelpContext, and the Help
 * button picks its topic from the tab on show.
 */
#include "dialogs/prefsdlg.h"

#include "help/helpsystem.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace prognova {

namespace {

// Creates a named check box with its starting state and help topic and appends it to layout.
// addWidget reparents the box to the widget that the layout manages.
QCheckBox* AddBox(QLayout* layout, const char* name, const QString& caption, bool checked, int context)
{
    auto* box = new QCheckBox(caption);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    SetHelpContext(box, context);
    layout->addWidget(box);
    return box;
}

// The two buttons get ids 0 and 1, in the order first, second, and checked selects which one
// starts checked. A checked value other than 0 or 1 leaves both unchecked. The QButtonGroup is a
// plain QObject, so it is parented to owner rather than to the group box. It carries the same
// object name as the box.
QButtonGroup* AddRadioGroup(QWidget* owner, QLayout* layout, const char* name, const QString& title,
                            const QString& first, const QString& second, int checked, int context)
{
    auto* box = new QGroupBox(title);
    box->setObjectName(QString::fromLatin1(name));
    SetHelpContext(box, context);
    auto* inner = new QVBoxLayout(box);
    auto* group = new QButtonGroup(owner);
    group->setObjectName(QString::fromLatin1(name));
    int id = 0;
    for (const QString& caption : {first, second}) {
        auto* button = new QRadioButton(caption);
        button->setChecked(id == checked);
        group->addButton(button, id++);
        inner->addWidget(button);
    }
    layout->addWidget(box);
    return group;
}

}  // namespace

// Copies, one by one, the twelve flags the dialog shows into a fresh choice.
tPrefsChoice ChoiceFromPrefs(const tPrefsRec& prefs)
{
    tPrefsChoice c;
    c.Toolbar = prefs.Toolbar;
    c.StatusLine = prefs.StatusLine;
    c.Flyby = prefs.Flyby;
    c.Welcome = prefs.Welcome;
    c.GridVertLines = prefs.GridVertLines;
    c.GridHorzLines = prefs.GridHorzLines;
    c.GridHighlight = prefs.GridHighlight;
    c.CityNames = prefs.CityNames;
    c.TileVert = prefs.TileVert;
    c.TeamToolbar = prefs.TeamToolbar;
    c.CatToolbar = prefs.CatToolbar;
    c.SchedToolbar = prefs.SchedToolbar;
    return c;
}

tPrefsChange ApplyPrefsChoice(const tPrefsChoice& choice, tPrefsRec& prefs, tNameStyle& nameStyle)
{
    tPrefsChange change;
    // RedrawViews is set when any grid, name or view tool bar flag differs. For example, toggling
    // only the team tool bar also asks for a redraw.
    change.RedrawViews = choice.GridVertLines != prefs.GridVertLines || choice.GridHorzLines != prefs.GridHorzLines ||
                         choice.GridHighlight != prefs.GridHighlight || choice.CityNames != prefs.CityNames ||
                         choice.TeamToolbar != prefs.TeamToolbar || choice.CatToolbar != prefs.CatToolbar ||
                         choice.SchedToolbar != prefs.SchedToolbar;
    // Grid and name flags are copied only here; when none of them differs, they already equal the
    // choice. nameStyle is recomputed only on this path.
    if (change.RedrawViews) {
        prefs.GridVertLines = choice.GridVertLines;
        prefs.GridHorzLines = choice.GridHorzLines;
        prefs.GridHighlight = choice.GridHighlight;
        prefs.CityNames = choice.CityNames;
        nameStyle = NameStyleFor(prefs.CityNames);
    }
    // Each entry holds a reference into prefs, so assigning stored writes straight back to the
    // record. The const array still allows this because the const applies to the reference member,
    // not to what it refers to.
    const struct {
        bool chosen;
        bool& stored;
        TViewKind kind;
    } toolbars[] = {{choice.TeamToolbar, prefs.TeamToolbar, ViewTeamRank},
                    {choice.CatToolbar, prefs.CatToolbar, ViewCategoryRank},
                    {choice.SchedToolbar, prefs.SchedToolbar, ViewSchedule}};
    for (const auto& t : toolbars) {
        if (t.chosen != t.stored) {
            t.stored = t.chosen;
            // ToolbarChanged is indexed by view kind, the same index the caller reads back.
            change.ToolbarChanged[static_cast<std::size_t>(t.kind)] = true;
        }
    }
    // These five flags are written unconditionally and play no part in RedrawViews.
    prefs.Toolbar = choice.Toolbar;
    prefs.StatusLine = choice.StatusLine;
    prefs.Flyby = choice.Flyby;
    prefs.TileVert = choice.TileVert;
    prefs.Welcome = choice.Welcome;
    return change;
}

// pages_ is created in the initializer as a child of this, so it exists before the tabs below are
// added.
TPrefsDlg::TPrefsDlg(const tPrefsChoice& choice, QWidget* parent) : QDialog(parent), pages_(new QTabWidget(this))
{
    setObjectName(QStringLiteral("TPrefsDlg"));
    setWindowTitle(tr(" GRX Prognova: Preferences"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetHelpContext(this, HelpTopicPreferences);

    auto* general = new QWidget;
    general->setObjectName(QStringLiteral("GeneralPage"));
    SetHelpContext(general, HelpTopicPrefsGeneral);
    auto* generalLayout = new QVBoxLayout(general);
    ToolbarCB = AddBox(generalLayout, "ToolbarCB", tr("Show Main &Toolbar"), choice.Toolbar, HelpTopicToolbars);
    StatusLineCB =
        AddBox(generalLayout, "StatusLineCB", tr("Show Main Status &Line"), choice.StatusLine, HelpTopicStatusLine);
    FlybyCB = AddBox(generalLayout, "FlybyCB", tr("Show &Fly-by Hints"), choice.Flyby, HelpTopicFlybyHints);
    // The Welcome box is given help context 0.
    WelcomeCB = AddBox(generalLayout, "WelcomeCB", tr("Show &Welcome Dialog"), choice.Welcome, 0);
    generalLayout->addStretch();
    pages_->addTab(general, tr("General"));

    auto* windows = new QWidget;
    windows->setObjectName(QStringLiteral("WindowsPage"));
    SetHelpContext(windows, HelpTopicPrefsWindows);
    auto* columns = new QHBoxLayout(windows);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* grids = new QGroupBox(tr(" Grids "));
    auto* gridsLayout = new QVBoxLayout(grids);
    VertLinesCB =
        AddBox(gridsLayout, "VertLinesCB", tr("&Vertical Lines"), choice.GridVertLines, HelpTopicVertGridLines);
    HorzLinesCB =
        AddBox(gridsLayout, "HorzLinesCB", tr("H&orizontal Lines"), choice.GridHorzLines, HelpTopicHorzGridLines);
    HighlightCB =
        AddBox(gridsLayout, "HighlightCB", tr("&Row Highlighting"), choice.GridHighlight, HelpTopicRowHighlighting);
    left->addWidget(grids);
    // Team is id 0 and City is id 1, matching Choice, which reads checkedId() == 1 as city names.
    NamesRGroup = AddRadioGroup(this, left, "NamesRGroup", tr(" Names "), tr("&Team"), tr("&City"),
                                choice.CityNames ? 1 : 0, HelpTopicNames);
    // Horizontal is id 0 and Vertical is id 1, read back the same way for TileVert.
    TileRGroup = AddRadioGroup(this, right, "TileRGroup", tr(" Tile "), tr("Hori&zontal"), tr("Vertica&l"),
                               choice.TileVert ? 1 : 0, HelpTopicTile);
    auto* toolbars = new QGroupBox(tr(" Toolbars "));
    auto* toolbarsLayout = new QVBoxLayout(toolbars);
    TeamToolbarCB =
        AddBox(toolbarsLayout, "TeamToolbarCB", tr("T&eam Rankings"), choice.TeamToolbar, HelpTopicTeamToolbar);
    CatToolbarCB =
        AddBox(toolbarsLayout, "CatToolbarCB", tr("C&ategory Rankings"), choice.CatToolbar, HelpTopicCategoryToolbar);
    SchedToolbarCB =
        AddBox(toolbarsLayout, "SchedToolbarCB", tr("&Schedule"), choice.SchedToolbar, HelpTopicScheduleToolbar);
    right->addWidget(toolbars);
    left->addStretch();
    right->addStretch();
    pages_->addTab(windows, tr(" Windows"));

    // The standard box emits accepted, rejected and helpRequested by button role. The button texts
    // are replaced with the program's own.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKBtn"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelBtn"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    buttons->button(QDialogButtonBox::Help)->setObjectName(QStringLiteral("HelpBtn"));
    buttons->button(QDialogButtonBox::Help)->setText(tr("&Help"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &TPrefsDlg::HelpBtnClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(buttons);
    // The size is fixed at the hint computed once both pages are filled, so it does not change
    // with the tab shown.
    setFixedSize(sizeHint());
}

tPrefsChoice TPrefsDlg::Choice() const
{
    tPrefsChoice c;
    c.Toolbar = ToolbarCB->isChecked();
    c.StatusLine = StatusLineCB->isChecked();
    c.Flyby = FlybyCB->isChecked();
    c.Welcome = WelcomeCB->isChecked();
    c.GridVertLines = VertLinesCB->isChecked();
    c.GridHorzLines = HorzLinesCB->isChecked();
    c.GridHighlight = HighlightCB->isChecked();
    // checkedId() returns -1 when no button is checked, which reads here as false.
    c.CityNames = NamesRGroup->checkedId() == 1;
    c.TileVert = TileRGroup->checkedId() == 1;
    c.TeamToolbar = TeamToolbarCB->isChecked();
    c.CatToolbar = CatToolbarCB->isChecked();
    c.SchedToolbar = SchedToolbarCB->isChecked();
    return c;
}

void TPrefsDlg::HelpBtnClick()
{
    // Tab index 0 opens the General topic; any other index opens the Windows topic.
    ShowHelpContext(pages_->currentIndex() == 0 ? HelpTopicPrefsGeneral : HelpTopicPrefsWindows);
}

}  // namespace prognova
