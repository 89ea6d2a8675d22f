/*
 * Builds the About box: a frameless dialog whose raised panel stacks the product title, an etched
 * rule, the legal, maker and web-site lines, and a right-aligned OK button. reject does nothing,
 * so only OK or Enter ends the box, and every show centres it on the screen.
 */
#include "aboutbox.h"

#include "boxtexts.h"
#include "splashbox.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The box's width in dialog units.
constexpr int BoxWidthUnits = 143;

}  // namespace

AboutBox::AboutBox(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setFont(pigskan::boxFont(9));

    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);

    auto* texts = new QVBoxLayout(panel);
    texts->addWidget(pigskan::createBoxLine(QLatin1String(pigskan::ProductTitle), panel));
    texts->addWidget(pigskan::createEtchedLine(panel), 0, Qt::AlignHCenter);
    texts->addWidget(pigskan::createBoxLine(QLatin1String(pigskan::LegalLine), panel));
    texts->addWidget(pigskan::createBoxLine(QLatin1String(pigskan::MakerLine), panel));
    texts->addWidget(pigskan::createBoxLine(QLatin1String(pigskan::WebSiteLine), panel));
    // Three text lines of space above the button row.
    texts->addSpacing(3 * fontMetrics().height());

    auto* ok = new QPushButton(tr("OK"), panel);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(ok);
    texts->addLayout(buttonRow);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    // Fixed after the layout is filled, so the box is never narrower than its contents or than 143
    // dialog units.
    setFixedWidth(qMax(sizeHint().width(), pigskan::dialogUnitsX(font(), BoxWidthUnits)));
    ok->setFocus();
}

void AboutBox::reject()
{
    // Only OK ends the box.
}

void AboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    pigskan::centreOnScreen(this);
}
