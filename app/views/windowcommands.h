// The Window menu's arrangement commands over the MDI area: cascade, tile
// (side by side or one above another), next and previous, and the list of open
// view windows at the end of the menu; Ctrl+F4 closes the active view window.
#pragma once

#include <QList>
#include <QObject>
#include <QRect>

class QAction;
class QMdiArea;
class QMenu;

namespace prognova {

class tWindowCommands : public QObject {
    Q_OBJECT

public:
    tWindowCommands(QMdiArea* area, QMenu* windowMenu, QObject* parent = nullptr);

    // Vertical tiling puts the windows side by side.
    void SetTileVertical(bool vertical) { tileVertical_ = vertical; }

    void Cascade();
    void Tile();
    void Next();
    void Previous();
    // Lays the bars of the minimized windows in rows along the bottom of the
    // area, above the other windows, and returns the room above them.
    static QRect ArrangeMinimized(QMdiArea& area);
    // Lists the open view windows below the menu's own items, the current one
    // checked; choosing one brings it to the front.
    void UpdateWindowList();

private:
    QMdiArea* area_;
    QMenu* menu_;
    QList<QAction*> listActions_;
    bool tileVertical_ = false;
};

}  // namespace prognova
