// The font dialog: it opens on the font it is given as that font is drawn,
// gives it back unchanged when nothing was touched, and adds the text colour
// and a Help button to Qt's font choice.
#include "dialogs/fontdlg.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace prognova {
namespace {

QFont FontOf(const char* family, int points, bool bold, bool italic, bool underline)
{
    QFont font(QString::fromLatin1(family), points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

TEST(FontDlg, OpensOnTheFontGivenAndOkUntouchedGivesItBack)
{
    // "Arial" and "Courier" are names the system maps to other faces.
    const QFont fonts[] = {FontOf("Arial", 10, false, false, false), FontOf("Courier", 13, false, true, false),
                           FontOf("DejaVu Serif", 12, true, false, true)};
    for (const QFont& font : fonts) {
        TFontDlg dialog({font, QColor(0, 0, 128)}, QStringLiteral("Font"), 0);
        dialog.show();
        const QFont shown = dialog.FontChooser->currentFont();
        EXPECT_EQ(shown.family(), QFontInfo(font).family()) << font.family().toStdString();
        EXPECT_EQ(shown.pointSize(), font.pointSize()) << font.family().toStdString();
        EXPECT_EQ(shown.bold(), font.bold());
        EXPECT_EQ(shown.italic(), font.italic());
        EXPECT_EQ(shown.underline(), font.underline());
        // Enter presses OK; the font and colour come back as given.
        QTest::keyClick(dialog.FontChooser->focusWidget() ? dialog.FontChooser->focusWidget() : &dialog,
                        Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.Choice(), (tFontChoice{font, QColor(0, 0, 128)})) << font.family().toStdString();
    }
}

// As a user meets it: the dialog is the active window and one of the
// chooser's lists or fields has the focus. Enter presses OK, Esc Cancel, and
// either closes the whole dialog with the font chooser in it.
TEST(FontDlg, EnterAndEscInEveryFieldCloseTheWholeDialog)
{
    const auto fieldsOf = [](TFontDlg& dialog) {
        QList<QWidget*> fields;
        for (QWidget* w : dialog.FontChooser->findChildren<QWidget*>())
            if ((qobject_cast<QAbstractItemView*>(w) || qobject_cast<QLineEdit*>(w)) && w->isVisible() &&
                w->isEnabled())
                fields.append(w);
        return fields;
    };
    for (const auto& [key, result] :
         {std::pair{Qt::Key_Return, QDialog::Accepted}, std::pair{Qt::Key_Enter, QDialog::Accepted},
          std::pair{Qt::Key_Escape, QDialog::Rejected}}) {
        for (int i = 0;; ++i) {
            TFontDlg dialog({FontOf("Arial", 10, false, false, false), Qt::black}, QStringLiteral("Font"), 450);
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            const QList<QWidget*> fields = fieldsOf(dialog);
            ASSERT_GE(fields.size(), 4);
            if (i == fields.size())
                break;
            QWidget* field = fields[i];
            field->setFocus();
            const std::string where = std::string(field->metaObject()->className()) + " " + std::to_string(i);
            QTest::keyClick(field, key);
            EXPECT_FALSE(dialog.isVisible()) << where << " key " << key;
            EXPECT_EQ(dialog.result(), result) << where << " key " << key;
            EXPECT_TRUE(dialog.FontChooser->isVisibleTo(&dialog)) << where << " key " << key;
        }
    }
}

TEST(FontDlg, AChangedFontOrColourIsTheChoice)
{
    const QFont arial = FontOf("Arial", 10, false, false, false);
    TFontDlg dialog({arial, Qt::black}, QStringLiteral("Font"), 450);
    dialog.show();
    // The colour button's own dialog answers dark red.
    dialog.ChooseColor = [](QWidget*, const QColor& start) -> std::optional<QColor> {
        EXPECT_EQ(start, QColor(Qt::black));
        return QColor(128, 0, 0);
    };
    QTest::mouseClick(dialog.ColorBtn, Qt::LeftButton);
    EXPECT_EQ(dialog.Choice(), (tFontChoice{arial, QColor(128, 0, 0)}));

    QFont bigger = dialog.FontChooser->currentFont();
    bigger.setPointSize(16);
    dialog.FontChooser->setCurrentFont(bigger);
    EXPECT_EQ(dialog.Choice().Font.pointSize(), 16);
    EXPECT_EQ(dialog.Choice().Font.family(), QFontInfo(arial).family());

    // Help asks for topic 450; Esc cancels the whole dialog.
    ASSERT_NE(dialog.HelpBtn, nullptr);
    QSignalSpy help(&dialog, &TFontDlg::helpRequested);
    dialog.HelpBtn->click();
    ASSERT_EQ(help.size(), 1);
    EXPECT_EQ(help[0][0].toInt(), 450);
    QTest::keyClick(dialog.FontChooser->focusWidget() ? dialog.FontChooser->focusWidget() : &dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    // Without a help topic there is no Help button.
    EXPECT_EQ(TFontDlg({arial, Qt::black}, QStringLiteral("Select a Font"), 0).HelpBtn, nullptr);
}

}  // namespace
}  // namespace prognova
