/*
 * Builds the start-up splash as a raised, frameless frame that stays on top, lets mouse clicks
 * through and takes no focus. It stacks centred plain-text lines and an etched rule in a vertical
 * layout. The box is then sized to at least a fixed width in dialog units and centred on its
 * owner's screen. Centring must come last, after the size is final, because it moves the whole
 * frame by its geometry.
 */
#include "splashbox.h"

#include "boxtexts.h"

#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace pigskan {

namespace {

constexpr int SplashWidthUnits = 143;
constexpr int EtchedLineUnits = 67;

}  // namespace

QLabel* createBoxLine(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    // Plain text, so every character of a line is shown as it is and never read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QFrame* createEtchedLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // A fixed width from the parent's font keeps the rule the same length whatever the layout
    // offers, so parent must not be null.
    line->setFixedWidth(dialogUnitsX(parent->font(), EtchedLineUnits));
    return line;
}

void centreOnScreen(QWidget* window)
{
    // The owner's screen is used so the splash appears where the main window is; a box without a
    // parent uses its own screen.
    QScreen* screen = window->parentWidget() ? window->parentWidget()->screen() : window->screen();
    if (!screen)
        return;
    // frameGeometry includes the window frame, so centring it centres the whole box.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

QWidget* createSplashBox(QWidget* owner)
{
    // Kept above its owner: a window manager would otherwise stack the main window, maximized as it
    // first shows, over the splash for the whole time it is up.
    auto* splash = new QFrame(owner, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    splash->setFrameStyle(QFrame::Panel | QFrame::Raised);
    splash->setLineWidth(2);
    splash->setFont(boxFont(9));
    splash->setAttribute(Qt::WA_TransparentForMouseEvents);
    splash->setFocusPolicy(Qt::NoFocus);

    auto* layout = new QVBoxLayout(splash);
    layout->addWidget(createBoxLine(QLatin1String(ProductTitle), splash));
    layout->addWidget(createEtchedLine(splash), 0, Qt::AlignHCenter);
    layout->addWidget(createBoxLine(QLatin1String(MakerLine), splash));
    layout->addWidget(createBoxLine(QLatin1String(WebSiteLine), splash));
    layout->addWidget(createBoxLine(QLatin1String(LegalLine), splash));
    layout->addSpacing(splash->fontMetrics().height());
    layout->addWidget(createBoxLine(QLatin1String(LoadingLine), splash));

    // The wider of the layout's natural width and 143 dialog units: long lines widen the box, but
    // short text never makes it narrow.
    splash->setFixedWidth(qMax(splash->sizeHint().width(), dialogUnitsX(splash->font(), SplashWidthUnits)));
    // Fixes the height for that width before centreOnScreen reads the geometry.
    splash->adjustSize();
    centreOnScreen(splash);
    return splash;
}

}  // namespace pigskan
