#include "captionfit.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace prognova {
namespace {

struct tCaptionCase {
    const char* name;
    bool fixedLayout;
    const char* caption;
};

// A narrow dialog with a long caption is widened about its centre as it shows, whether its layout fixes
// its size or not; a dialog that is wide enough is left as it is.
TEST(CaptionFit, ANarrowDialogIsWidenedAboutItsCentreUntilItsCaptionFits)
{
    TCaptionFit fit;
    qApp->installEventFilter(&fit);
    const tCaptionCase cases[] = {
        {"fixed layout", true, " GRX Prognova: Weekly Tasks: Choose Week"},
        {"free layout", false, " GRX Prognova: Weekly Tasks: Choose Week"},
        {"wide enough", true, "OK?"},
    };
    for (const tCaptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        QDialog dialog;
        dialog.setWindowTitle(QString::fromLatin1(c.caption));
        auto* layout = new QVBoxLayout(&dialog);
        auto* button =
            new QPushButton(QString::fromLatin1(c.fixedLayout && c.caption[0] == 'O'
                                                    ? "A wide button to leave room for the caption and its buttons"
                                                    : "OK"),
                            &dialog);
        layout->addWidget(button);
        if (c.fixedLayout)
            layout->setSizeConstraint(QLayout::SetFixedSize);
        dialog.adjustSize();
        dialog.move(400, 300);
        const QRect placed = dialog.geometry();
        const int buttonWidth = button->sizeHint().width();
        const bool narrow = placed.width() < TCaptionFit::CaptionWidth(dialog);

        dialog.show();
        if (narrow) {
            EXPECT_GE(dialog.width(), TCaptionFit::CaptionWidth(dialog));
        } else {
            EXPECT_EQ(dialog.size(), placed.size());
        }
        // Its frame moves left by half of what it gained, so its centre stays.
        EXPECT_EQ(dialog.pos(), QPoint(400 - (dialog.width() - placed.width()) / 2, 300));
        if (c.fixedLayout) {
            EXPECT_EQ(button->width(), buttonWidth);
        }
        dialog.hide();
        // Shown again, it keeps the width it was given.
        const int widened = dialog.width();
        dialog.show();
        EXPECT_EQ(dialog.width(), widened);
    }
    qApp->removeEventFilter(&fit);
}

}  // namespace
}  // namespace prognova
