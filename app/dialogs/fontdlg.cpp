#include "dialogs/fontdlg.h"

#include "help/helpsystem.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace prognova {

namespace {

// Qt's font dialog as a widget. Enter and Esc are left to the dialog around
// it, whose OK and Cancel buttons they press; on its own it would hide itself.
class tFontChooser : public QFontDialog {
public:
    explicit tFontChooser(QWidget* parent) : QFontDialog(parent)
    {
        setWindowFlags(Qt::Widget);
        setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
        setSizeGripEnabled(false);
    }

    // The sample text, the one line edit inside a group box.
    QLineEdit* Sample() const
    {
        for (QLineEdit* edit : findChildren<QLineEdit*>())
            if (qobject_cast<QGroupBox*>(edit->parentWidget()) != nullptr)
                return edit;
        return nullptr;
    }

protected:
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
    // Qt's dialog accepts itself on Enter in its font and style lists, which
    // would leave the dialog around it open and empty: Enter goes on to it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return false;
        }
        return QFontDialog::eventFilter(watched, event);
    }
};

// The font as it is drawn: the face the system gives for its name, and its
// size in points when it was given in pixels.
QFont AsDrawn(const QFont& font)
{
    const QFontInfo info(font);
    QFont shown(font);
    shown.setFamilies({info.family()});
    if (font.pointSize() <= 0)
        shown.setPointSize(info.pointSize());
    return shown;
}

bool SameFont(const QFont& a, const QFont& b)
{
    return a.family().compare(b.family(), Qt::CaseInsensitive) == 0 && a.pointSize() == b.pointSize() &&
           a.bold() == b.bold() && a.italic() == b.italic() && a.underline() == b.underline() &&
           a.strikeOut() == b.strikeOut();
}

}  // namespace

TFontDlg::TFontDlg(const tFontChoice& initial, const QString& caption, int helpContext, QWidget* parent)
    : QDialog(parent), initial_(initial), shown_(AsDrawn(initial.Font)), color_(initial.Color)
{
    setObjectName(QStringLiteral("TFontDlg"));
    setWindowTitle(caption);
    ChooseColor = [](QWidget* owner, const QColor& start) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(start, owner, tr("Color"), QColorDialog::DontUseNativeDialog);
        if (!chosen.isValid())
            return std::nullopt;
        return chosen;
    };

    auto* chooser = new tFontChooser(this);
    FontChooser = chooser;
    sample_ = chooser->Sample();
    FontChooser->setObjectName(QStringLiteral("FontChooser"));
    FontChooser->setCurrentFont(shown_);

    ColorBtn = new QPushButton(tr("&Color..."));
    ColorBtn->setObjectName(QStringLiteral("ColorBtn"));
    ColorBtn->setAutoDefault(false);
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(ColorBtn);
    colorRow->addStretch(1);

    OKBtn = new QPushButton(tr("OK"));
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Cancel"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    if (helpContext != 0) {
        SetHelpContext(this, helpContext);
        HelpBtn = new QPushButton(tr("&Help"));
        HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
        HelpBtn->setAutoDefault(false);
        buttons->addWidget(HelpBtn);
        connect(HelpBtn, &QPushButton::clicked, this, [this, helpContext] { emit helpRequested(helpContext); });
    }

    // The rows below line up with the chooser's own fields.
    if (const QLayout* inner = FontChooser->layout()) {
        const QMargins m = inner->contentsMargins();
        colorRow->setContentsMargins(m.left(), 0, m.right(), 0);
        buttons->setContentsMargins(m.left(), 0, m.right(), 0);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FontChooser);
    layout->addLayout(colorRow);
    layout->addLayout(buttons);

    connect(ColorBtn, &QPushButton::clicked, this, &TFontDlg::ColorBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    SetColor(color_);
}

tFontChoice TFontDlg::Choice() const
{
    const QFont chosen = FontChooser->currentFont();
    return {SameFont(chosen, shown_) ? initial_.Font : chosen, color_};
}

void TFontDlg::SetColor(const QColor& color)
{
    color_ = color;
    // The button shows the colour as a swatch.
    const int side = ColorBtn->fontMetrics().height();
    QPixmap swatch(side * 2 * devicePixelRatio(), side * devicePixelRatio());
    swatch.setDevicePixelRatio(devicePixelRatio());
    swatch.fill(color);
    QPainter p(&swatch);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawRect(0, 0, side * 2 - 1, side - 1);
    p.end();
    ColorBtn->setIcon(QIcon(swatch));
    ColorBtn->setIconSize(QSize(side * 2, side));
    // The sample shows the text in the colour chosen.
    if (sample_ != nullptr) {
        QPalette samplePalette = sample_->palette();
        samplePalette.setColor(QPalette::Text, color);
        sample_->setPalette(samplePalette);
    }
}

void TFontDlg::ColorBtnClick()
{
    if (!ChooseColor)
        return;
    if (const std::optional<QColor> chosen = ChooseColor(this, color_))
        SetColor(*chosen);
}

}  // namespace prognova
