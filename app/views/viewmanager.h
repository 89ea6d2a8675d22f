// The view manager: creates the view windows by kind, keeps the one window of
// each kind, closes and redraws them all, opens the default list of views,
// changes the ranking sort key, copies the active view, runs the view font
// dialog, and loads the main data file or an archive to look at. The
// main window owns one and connects its View, Edit and Window commands to it;
// tasks and dialogs reach it through tViewHost.
#pragma once

#include "programstate.h"
#include "views/viewhost.h"
#include "views/viewprinting.h"
#include "views/viewtables.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <string>

class QMdiArea;

namespace prognova {

class tDialogSeam;
class TDisplayForm;

// Makes the (not yet drawn) window of one kind.
using tViewFactory = std::function<TDisplayForm*(class tViewManager&)>;

// The default list of views: the count, then the kinds from the top of the
// window stack down.
inline constexpr std::array<std::int32_t, 14> DefaultWindowList = {6, 6, 7, 5, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0};

class tViewManager : public QObject, public tViewHost {
    Q_OBJECT

public:
    tViewManager(tProgramState& state, QMdiArea* area, QObject* parent = nullptr);
    ~tViewManager() override;

    tProgramState& State() const { return state_; }
    QMdiArea* Area() const { return area_; }
    // The seam through which the file and font dialogs run.
    void SetDialogs(tDialogSeam* dialogs) { dialogs_ = dialogs; }
    // Asked before loading over unsaved data: IdYes, IdNo or IdCancel.
    void SetPromptToSaveChanges(std::function<int()> prompt) { promptToSave_ = std::move(prompt); }
    // Where the views print; without it they offer no printing.
    void SetPrinting(tViewPrinting* printing) { printing_ = printing; }
    tViewPrinting* Printing() const { return printing_; }

    // The kind's window maker; RegisterViewKinds registers the program's.
    void RegisterKind(TViewKind kind, tViewFactory factory);
    bool KindRegistered(TViewKind kind) const;

    // Creates, draws and shows the view of kind, gives it its caption and
    // makes it active; an open view of the kind is made active instead. Null
    // when the kind is not known, or, after ErrOpenView with why, when the
    // view could not be made (data it cannot show): nothing of it is left.
    TDisplayForm* CreateView(TViewKind kind);
    // The open window of kind; null when none is open (also for a window
    // closed and waiting to be deleted).
    TDisplayForm* View(TViewKind kind) const;
    template <typename T>
    T* ViewAs(TViewKind kind) const
    {
        return qobject_cast<T*>(View(kind));
    }
    // The active view window; null when none.
    TDisplayForm* ActiveView() const;

    // The font of every view's grid and its header (the main window's view
    // font); the rest of a view (title bar, tool bar) keeps the desktop's.
    // A change shows at the views' next draw.
    QFont ViewFont() const;
    void SetViewFont(const QFont& font);
    // The colour of the grids' text; the desktop's text colour until set.
    QColor ViewColor() const;
    void SetViewColor(const QColor& color);

    // tViewHost
    void CloseAllViews(bool freeRankings) override;
    void RedrawChildren(bool resetPosition, bool resetWidths) override;
    void RestoreDefaultLayout(tFontMode fontMode) override;

    // Opens the views of the layout's list (the default list, or the saved
    // one when isDefault is false), the first entry last so it ends on top;
    // kinds the loaded data do not allow are skipped. A saved list's views
    // then get their saved arrangement (ApplyUserLayout). Views that cannot
    // open are reported once, by the first one's failure (ErrOpenView), or,
    // with failure given, that failure is put there ("" when all opened).
    void OpenViewsFromLayout(bool isDefault, tFontMode fontMode, std::string* failure = nullptr);

    // Sets the ranking sort key 1..8; when it changed, the Edit|Sort check
    // and the team view's sort buttons follow and the team and division views
    // redraw.
    void ResortRankings(SortKey sortKey);
    // Edit|Copy: the active view's CopyToClipboard.
    void EditCopyClick();
    // Options|Font and the views' popup: the font dialog, starting on the view
    // font and colour; a font or colour changed there becomes the views' and
    // the preferences', and every view redraws with its widths recomputed.
    // OK with nothing changed changes nothing.
    void OptionsFont();

    // View|Current (KindMain) and View|Archive (KindArchive): loads the data
    // file for viewing and opens the default views. True when the file
    // loaded and its views opened.
    bool ViewLoadDataClick(tDataKind kind);

signals:
    // The sort key changed to sortKey.
    void SortCategoryChanged(SortKey sortKey);
    // The main window's caption.
    void MainCaptionChanged(const QString& caption);
    // The layout commands (Restore User Layout, the two default restores and
    // the restore button) are offered or not.
    void LayoutCommandsOffered(bool offered);

private:
    void closeView(TViewKind kind);
    // CreateView without the report: null with failure set when the view
    // could not be made.
    TDisplayForm* openView(TViewKind kind, std::string& failure);
    void restoreDefaultLayout(tFontMode fontMode, std::string* failure);

    tProgramState& state_;
    QMdiArea* area_;
    QFont viewFont_;
    QColor viewColor_;
    tDialogSeam* dialogs_ = nullptr;
    std::function<int()> promptToSave_;
    tViewPrinting* printing_ = nullptr;
    std::array<tViewFactory, NumViewKinds + 1> factories_{};
    std::array<QPointer<TDisplayForm>, NumViewKinds + 1> forms_{};
    QString archiveFile_;  // the open dialog starts on the last file chosen
};

// Registers the window makers of the program's view kinds.
void RegisterViewKinds(tViewManager& manager);

}  // namespace prognova
