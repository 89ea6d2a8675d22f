/*
 * Holds one factory and at most one live window per view kind, both indexed by the kind's number.
 * openView either finishes a window (added to the MDI area, FormCreate, caption, shown, active) or
 * removes it and hands back the reason. closeView deletes a window at once so its slot is free.
 * Opening a layout sets the z-order list, closes everything and opens the listed kinds bottom up.
 * Loading data closes all views, frees the rankings, loads, then opens the default layout and
 * checks the required views. Any failure rolls back to no views.
 */
#include "views/viewmanager.h"

#include "dialogs/dialogfolder.h"
#include "dialogs/dialogseam.h"
#include "dialogs/optionscommands.h"
#include "help/helpsystem.h"
#include "maincaption.h"
#include "messages.h"
#include "reportlayout.h"
#include "seasonstate.h"
#include "startup.h"
#include "views/displayform.h"
#include "views/viewrows.h"
#include "views/viewtables.h"
#include "views/windowlayouts.h"
#include "waitcursor.h"

#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <exception>
#include <memory>

namespace prognova {

namespace {

}  // namespace

// RegisterViewKinds runs here, so every program kind has a factory before any view can be opened.
// The first view font is the MDI area's.
tViewManager::tViewManager(tProgramState& state, QMdiArea* area, QObject* parent)
    : QObject(parent), state_(state), area_(area), viewFont_(area->font())
{
    RegisterViewKinds(*this);
}

tViewManager::~tViewManager()
{
    // data() is null for a form already deleted elsewhere, and deleting null does nothing.
    for (QPointer<TDisplayForm>& form : forms_)
        delete form.data();
}

void tViewManager::RegisterKind(TViewKind kind, tViewFactory factory)
{
    // Kinds outside the valid range are ignored. Registering a kind again replaces its factory.
    if (IsViewKind(kind))
        factories_[static_cast<std::size_t>(kind)] = std::move(factory);
}

bool tViewManager::KindRegistered(TViewKind kind) const
{
    return IsViewKind(kind) && static_cast<bool>(factories_[static_cast<std::size_t>(kind)]);
}

TDisplayForm* tViewManager::CreateView(TViewKind kind)
{
    std::string failure;
    TDisplayForm* form = openView(kind, failure);
    // An unregistered kind leaves failure empty, so it gives null without a message.
    if (form == nullptr && !failure.empty())
        SayError(ErrOpenView, failure);
    return form;
}

TDisplayForm* tViewManager::openView(TViewKind kind, std::string& failure)
{
    if (!KindRegistered(kind))
        return nullptr;
    // One window per kind: an open one comes to the front instead.
    if (TDisplayForm* open = View(kind)) {
        area_->setActiveSubWindow(open);
        return open;
    }
    // A view is made whole, drawn and captioned, or not at all: one that
    // fails on the way goes without having been counted open.
    std::unique_ptr<TDisplayForm> form;
    try {
        form.reset(factories_[static_cast<std::size_t>(kind)](*this));
        // A factory that returns null is turned into a failure with its own message instead of a
        // silent null.
        if (form == nullptr)
            throw tViewDataError("No window of this kind");
        area_->addSubWindow(form.get());
        form->FormCreate();
        if (form->CaptionFromData())
            form->setWindowTitle(QString::fromStdString(ViewCaption(state_, kind)));
    } catch (const std::exception& e) {
        failure = e.what();
        // The window is taken off the MDI area before the unique_ptr deletes it on return.
        if (form != nullptr)
            area_->removeSubWindow(form.get());
        return nullptr;
    }
    form->FitCaption();
    // The slot is filled only after every step that can throw, so View never returns a half-made
    // form.
    forms_[static_cast<std::size_t>(kind)] = form.get();
    form->show();
    area_->setActiveSubWindow(form.get());
    // From here the form lives as a sub-window of the MDI area; the manager keeps only the
    // QPointer in forms_.
    return form.release();
}

TDisplayForm* tViewManager::View(TViewKind kind) const
{
    // A window closed by the user is gone for the program even before Qt deletes it.
    TDisplayForm* form = IsViewKind(kind) ? forms_[static_cast<std::size_t>(kind)].data() : nullptr;
    return form != nullptr && form->IsOpen() ? form : nullptr;
}

TDisplayForm* tViewManager::ActiveView() const
{
    QMdiSubWindow* window = area_->activeSubWindow();
    // currentSubWindow is the fallback when no sub-window is active, for example while the MDI
    // area lacks focus. A sub-window that is not a TDisplayForm gives null.
    if (window == nullptr)
        window = area_->currentSubWindow();
    return qobject_cast<TDisplayForm*>(window);
}

QFont tViewManager::ViewFont() const
{
    return viewFont_;
}

void tViewManager::SetViewFont(const QFont& font)
{
    viewFont_ = font;
}

QColor tViewManager::ViewColor() const
{
    // An invalid colour, whether never set or set to QColor(), means the area's palette text
    // colour.
    return viewColor_.isValid() ? viewColor_ : area_->palette().color(QPalette::Text);
}

void tViewManager::SetViewColor(const QColor& color)
{
    viewColor_ = color;
}

void tViewManager::closeView(TViewKind kind)
{
    QPointer<TDisplayForm> form = forms_[static_cast<std::size_t>(kind)];
    // A null QPointer means there is no window of this kind, or it was already deleted.
    if (form.isNull())
        return;
    // close() lets the window run its close handling before it is deleted.
    form->close();
    // Gone now, not later: a view of the same kind may be opened next.
    delete form.data();
    forms_[static_cast<std::size_t>(kind)] = nullptr;
}

void tViewManager::CloseAllViews(bool freeRankings)
{
    // The rankings are freed before any window closes. The views then close kind by kind in
    // AllViewKinds order.
    if (freeRankings)
        state_.Rankings.reset();
    for (TViewKind kind : AllViewKinds)
        closeView(kind);
}

void tViewManager::RedrawChildren(bool resetPosition, bool resetWidths)
{
    // Every view redraws even when one cannot; the first failure is passed on.
    std::exception_ptr failure;
    const QList<QMdiSubWindow*> windows = area_->subWindowList(QMdiArea::CreationOrder);
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        auto* form = qobject_cast<TDisplayForm*>(*it);
        // Sub-windows that are not views are skipped, and so are views closed but not yet deleted.
        if (form == nullptr || !form->IsOpen())
            continue;
        try {
            form->DrawTheGrid(resetPosition, resetWidths);
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

void tViewManager::RestoreDefaultLayout(tFontMode fontMode)
{
    restoreDefaultLayout(fontMode, nullptr);
}

void tViewManager::restoreDefaultLayout(tFontMode fontMode, std::string* failure)
{
    // The default list overwrites the first 14 entries of ZOrder, so the layout's list itself is
    // replaced, not only the windows.
    for (std::size_t i = 0; i < DefaultWindowList.size(); ++i)
        state_.WinLayout.ZOrder[i] = DefaultWindowList[i];
    CloseAllViews(false);
    OpenViewsFromLayout(true, fontMode, failure);
}

void tViewManager::OpenViewsFromLayout(bool isDefault, tFontMode fontMode, std::string* failure)
{
    tWinLayoutRec& layout = state_.WinLayout;
    // Only a saved layout is read from the configuration; the default one is already in WinLayout.
    if (!isDefault)
        LoadWinLayout(state_.ConfigPath, layout, state_.NamesLength);
    // Entry 0 holds the count, capped at the number of entries after it. With the default list,
    // entry 0 is 6, so entries 1..6 are read.
    const int count = std::min<int>(layout.ZOrder[0], static_cast<int>(layout.ZOrder.size()) - 1);
    if (count <= 0) {
        SayError(ErrLayoutNoViews);
        return;
    }

    // FontModeCurrent leaves the font and colour as they are.
    if (fontMode == FontModeDefault) {
        SetViewFont(LayoutFont("Arial", DefaultLayoutFontSize, 0, tFontSizeRule::PositiveAsStored));
        SetViewColor(LayoutColor(0));
    } else if (fontMode == FontModeLayout) {
        SetViewFont(LayoutFont(layout.FontName, layout.FontSize, layout.FontStyle, tFontSizeRule::PositiveAsStored));
        SetViewColor(LayoutColor(layout.FontColor));
    }

    // Views that cannot open are told once, by the first one's failure.
    std::string firstFailure;
    const auto open = [this, &firstFailure](TViewKind kind) {
        std::string why;
        if (openView(kind, why) == nullptr && firstFailure.empty())
            firstFailure = why;
    };
    // Without rankings only the schedule can open; every other kind is skipped below.
    const tRankings* rankings = state_.Rankings.get();
    // The first entry is opened last, so it ends on top and active.
    for (int i = count; i >= 1; --i) {
        // With a count of 6, entry 6 opens first and entry 1 opens last.
        const std::optional<TViewKind> listed = ViewKindOf(layout.ZOrder[static_cast<std::size_t>(i)]);
        // A hand-edited list may repeat a kind; its window is already open.
        if (!listed || View(*listed) != nullptr)
            continue;
        const TViewKind kind = *listed;
        if (kind != ViewSchedule && rankings == nullptr)
            continue;
        switch (kind) {
            case ViewCategoryRank:
                // Only the default layout resets the names length; a saved layout keeps the length
                // loaded with it.
                if (isDefault)
                    state_.NamesLength = DefaultNamesLength;
                open(kind);
                break;
            case ViewSpreads:
                // The spreads view opens only for main data, and only when SpreadsForecast holds
                // for the quick state.
                if (rankings->Kind == KindMain && SpreadsForecast(state_.Quick))
                    open(kind);
                break;
            case ViewArchiveSpreads:
            case ViewArchiveScores:
                if (rankings->Kind == KindArchive)
                    open(kind);
                break;
            default:
                open(kind);
                break;
        }
    }
    // The saved arrangement is applied after all the windows exist, so it can place each one.
    if (!isDefault)
        ApplyUserLayout(*this);
    // When an out-parameter is given, the caller reports; an empty string there means no open
    // failed.
    if (failure != nullptr)
        *failure = firstFailure;
    else if (!firstFailure.empty())
        SayError(ErrOpenView, firstFailure);
}

void tViewManager::ResortRankings(SortKey sortKey)
{
    // Invalid keys change nothing, not even PrevSortCategory.
    if (!IsSortKey(sortKey))
        return;
    // PrevSortCategory is updated even when the key repeats, so after a repeat both fields hold
    // the same key.
    state_.PrevSortCategory = state_.SortCategory;
    state_.SortCategory = sortKey;
    if (state_.PrevSortCategory == state_.SortCategory)
        return;
    emit SortCategoryChanged(sortKey);
    // Only the team and division views are redrawn, keeping their position and column widths.
    for (TViewKind kind : {ViewTeamRank, ViewDivisionRank})
        if (TDisplayForm* form = View(kind))
            form->DrawTheGrid(false, false);
}

void tViewManager::EditCopyClick()
{
    if (TDisplayForm* form = ActiveView())
        form->CopyToClipboard();
}

void tViewManager::OptionsFont()
{
    // Without a dialog seam there is no font dialog.
    if (dialogs_ == nullptr)
        return;
    const tFontChoice current{ViewFont(), ViewColor()};
    const std::optional<tFontChoice> chosen = dialogs_->ChooseFont(area_->window(), current, tr("Font"), HelpTopicFont);
    // Cancel, or OK with the same font and colour, leaves the preferences untouched and skips the
    // redraw.
    if (!chosen || *chosen == current)
        return;
    SetViewFont(chosen->Font);
    SetViewColor(chosen->Color);
    StoreFontInPrefs(*chosen, state_.Prefs);
    // Widths are recomputed because a new font changes text widths.
    RedrawChildren(false, true);
}

bool tViewManager::ViewLoadDataClick(tDataKind kind)
{
    if (kind != KindMain && kind != KindArchive)
        return false;
    // Only Cancel stops the load; any other answer, or no prompt set, goes on.
    if (DataUnsaved(state_) && promptToSave_ && promptToSave_() == IdCancel)
        return false;

    std::string path;
    if (kind == KindArchive) {
        if (dialogs_ == nullptr)
            return false;
        const QString title = tr(" GRX Prognova: Load Archive Data File");
        // The dialog starts in the folder of the last archive chosen, or else in the data folder.
        const QString folder = archiveFile_.isEmpty() ? DialogFolderOrNote(state_.DataFolder, title.toStdString())
                                                      : QFileInfo(archiveFile_).absolutePath();
        const std::optional<QString> chosen =
            dialogs_->OpenFileNameWithHelp(area_->window(), title, folder, archiveFile_,
                                           tr("Weekly files (week*.*);;All files (*.*)"), HelpTopicLoadArchive);
        // Cancel or an empty name stops before anything is closed.
        if (!chosen || chosen->isEmpty())
            return false;
        archiveFile_ = QFileInfo(*chosen).absoluteFilePath();
        path = FileSystemPath(*chosen, state_.DataFolder);
    } else {
        path = state_.DataFolder + MainDataFileName;
    }

    // From here on, the old views and rankings are gone whether or not the load succeeds.
    CloseAllViews(true);
    emit LayoutCommandsOffered(false);
    // The current key is kept because the load can bring its own key into SortCategory.
    const SortKey saved = state_.SortCategory;
    state_.Quick.WeekNumber = WeekNone;

    bool loaded = false;
    {
        tWaitCursor wait;
        // CloseAllViews(true) has just reset Rankings, so a fresh one is made here and marked
        // KindNone until the file fills it.
        if (!state_.Rankings)
            state_.Rankings = std::make_unique<tRankings>();
        state_.Rankings->Kind = KindNone;
        loaded = LoadDataFile(state_, path, kind);
    }

    bool viewsOpen = true;
    std::string viewFailure;
    if (loaded) {
        // The failure is collected rather than reported here; it goes out below as
        // ErrShowRankings.
        restoreDefaultLayout(FontModeCurrent, &viewFailure);
        // Every view of the data must have opened (kinds this program has).
        for (TViewKind required :
             {ViewTeamRank, ViewDivisionRank, ViewCategoryRank, ViewArchiveSpreads, ViewArchiveScores}) {
            // Archive views are required only for archive data, and a kind without a factory is
            // never required.
            if ((required == ViewArchiveSpreads || required == ViewArchiveScores) && kind != KindArchive)
                continue;
            if (KindRegistered(required) && View(required) == nullptr)
                viewsOpen = false;
        }
    }

    if (loaded && viewsOpen) {
        emit MainCaptionChanged(LoadedFileCaption(state_.Rankings->FileName));
        emit LayoutCommandsOffered(true);
        // The file's sort key becomes the program's, with the menu and buttons.
        const SortKey fileKey = state_.SortCategory;
        // Putting the old key back first lets ResortRankings see a change. For example, with old
        // key 3 and file key 5, SortCategory returns to 3, then ResortRankings(5) records 3 as
        // previous, signals 5 and redraws.
        state_.SortCategory = saved;
        ResortRankings(fileKey);
        return true;
    }

    // Every failure ends with no views, no rankings and the no-file caption.
    CloseAllViews(true);
    if (loaded)
        state_.SortCategory = saved;  // the sort menu still shows the old key
    emit MainCaptionChanged(NoFileLoadedCaption());
    if (loaded)
        SayError(ErrShowRankings, viewFailure);
    return false;
}

}  // namespace prognova
