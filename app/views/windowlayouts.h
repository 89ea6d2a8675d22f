// Window layouts: Save Layout stores the view font, each open view's bounds,
// state and columns, and the stacking order in WinLayout and the preferences
// file; Restore User Layout closes the views and reopens the saved ones with
// their arrangement. The default layouts are the view manager's
// (RestoreDefaultLayout); it calls ApplyUserLayout after opening the views of
// a saved list.
#pragma once

#include "views/viewtables.h"
#include "winlayout.h"

#include <QRect>
#include <QSize>

namespace prognova {

class TDisplayForm;
class tViewManager;

// Copies one open view's bounds, column order, widths and headings, and
// window state into its window record of layout.
void StoreViewLayout(const TDisplayForm& view, TViewKind kind, tWinLayoutRec& layout);
// The bounds wanted, moved and made smaller only as far as it takes for the
// whole window to lie inside an MDI area of size area; no smaller than minimum.
QRect InsideArea(const QRect& wanted, const QSize& area, const QSize& minimum);

// Applies a view's window record to it (position, size, state): bounds that
// fit the MDI area exactly as they are, others moved and made smaller until
// the whole view lies inside it. A record the layout
// reader found unfit is not applied (the view keeps its own arrangement); a
// column order is applied only to kinds whose columns move.
void ApplyViewLayout(TDisplayForm& view, TViewKind kind, const tWinLayoutRec& layout);

// Window|Save Layout: the view font, every open view and the stacking order
// from the top down, written to the preferences file. Offered only while
// season data is loaded.
void smWindowSaveLayoutClick(tViewManager& manager);
// Window|Restore User Layout and the restore button: closes every view (the
// data stay) and reopens the saved layout with its font. Offered only while
// season data is loaded.
void smWindowRestoreLayoutClick(tViewManager& manager);

// After the views of a saved list are open: gives each open view of the list
// its record from the layout they were opened from (WinLayout), the lowest first, redrawing the
// views after each; the first entry of the list ends active.
void ApplyUserLayout(tViewManager& manager);

}  // namespace prognova
