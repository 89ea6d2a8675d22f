// The reference of the start-up benchmark: a bare Qt program with a main
// window holding a maximized MDI area, shown as the program shows its own.
// With --menu the window also has a menu bar with one menu and a status line,
// the least a window needs that shows text when it first appears.
#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt Start-up"));
    window.setCentralWidget(new QMdiArea);
    if (argc > 1 && std::strcmp(argv[1], "--menu") == 0) {
        window.menuBar()
            ->addMenu(QStringLiteral("&File"))
            ->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
        window.statusBar();
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
