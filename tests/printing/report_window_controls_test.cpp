// The report window's controls: the tool bar, page keys and typed zoom; font,
// page setup and options stored into the shown kind's layout.
#include "report_window_fixture.h"

using namespace prognova;
using namespace prognova::testing;
using namespace prognova::testing::reportwindow;

namespace {

// ---------------------------------------------------------------- the window

TEST_F(ReportWindow, ShowsItsToolBarAndStartsAtFortyPercent)
{
    tReportIndex index;
    const tReportLines lines = Seasons().Lines(K::Team, index);
    dialogs.ExpectExec("TPrintReportsDlg", [](QDialog& d) {
        auto& window = static_cast<TPrintReportsDlg&>(d);
        // Before composing: the zoom box reads 40%, the page buttons are off.
        EXPECT_EQ(window.windowTitle(), " GRX Prognova: Preview/Print");
        EXPECT_EQ(window.ZoomComboBox->currentText(), "40%");
        // The zoom the box shows and the zoom the preview uses must agree from the start. Both are
        // 40 before any page exists.
        EXPECT_EQ(window.PreviewWidget().ZoomPercent(), 40);
        EXPECT_EQ(window.ZoomComboBox->count(), 10);
        EXPECT_FALSE(window.NextPageBtn->isEnabled());
        // No page is composed when the window opens, and the preview timer is still pending.
        // Composing follows the timer, which the qWaitFor further down waits for.
        EXPECT_EQ(window.PgPrinter().PageCount(), 0);
        EXPECT_TRUE(window.PreviewTimer->isActive());
        // The three arrays run in parallel: index i gives one tool button, its tool tip and its
        // caption. All three have 5 entries, the loop's bound.
        const QToolButton* buttons[] = {window.PageSetupBtn, window.PrintPrefsBtn, window.FontBtn, window.PrintBtn,
                                        window.ExitBtn};
        const char* hints[] = {"Change Page Layout", "Change Preview/Print Options", "Select a Font", "Print",
                               "Exit Print Preview"};
        const char* captions[] = {"&l", "&o", "&f", "&p", "&x"};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(buttons[i]->toolTip(), hints[i]);
            EXPECT_EQ(buttons[i]->text(), captions[i]);
        }
        // Each button must sit left of the next, so the tool bar reads page setup, options, font,
        // print, exit. The checks after it place the zoom box after exit and the margins button
        // after the zoom box.
        for (int i = 1; i < 5; ++i)
            EXPECT_LT(buttons[i - 1]->x(), buttons[i]->x());
        EXPECT_LT(window.ExitBtn->x(), window.ZoomComboBox->x());
        EXPECT_LT(window.ZoomComboBox->x(), window.MarginsBtn->x());
        EXPECT_LT(window.LastPageBtn->x(), window.PagesLabel->x());
        // One report: 1 of 1 with every page button off.
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.PgPrinter().PageCount() == 1; }, 3000));
        EXPECT_EQ(window.PagesLabel->text(), "1 of 1");
        for (QToolButton* b : {window.FirstPageBtn, window.PreviousPageBtn, window.NextPageBtn, window.LastPageBtn})
            EXPECT_FALSE(b->isEnabled());
        window.MarginsBtnClick();
        EXPECT_TRUE(window.PreviewWidget().ShowMargins());
        // Item 6 of the 10 zoom items gives 100%. The resize test below also uses item 6 as the
        // fixed percentage.
        window.ZoomComboBoxClick(6);
        EXPECT_EQ(window.PreviewWidget().ZoomPercent(), 100);
        // The window is closed from inside its own modal run. DialogResult is what the test seam
        // hands back as the exec result.
        window.ExitBtnClick();
        return tTestDialogs::DialogResult;
    });
    state.Prefs.Flyby = true;
    // The dialog expectation is queued before this call because the window only opens and runs
    // inside PrintReports.
    PrintReports(*context, lines, index, ReportsTitle, true);
}

TEST(ReportWindowZoom, TypedZoomIsAWholeNumberFrom10To900)
{
    // Each case pairs a typed text with what ParseZoomText must return, where nullopt means
    // refused.
    struct Case {
        const char* text;
        std::optional<int> zoom;
    };
    // Traced: "150%" gives 150, and "10" and "900%" are the inclusive ends. "9" and "901" fall
    // outside 10..900. "50%%", "-20" and "1e2" show that only digits with at most one trailing
    // percent sign pass.
    const Case cases[] = {
        {"150%", 150},         {"10", 10},         {"900%", 900},       {"9", std::nullopt},    {"901", std::nullopt},
        {"abc", std::nullopt}, {"", std::nullopt}, {"%", std::nullopt}, {"50%%", std::nullopt}, {"-20", std::nullopt},
        {"1e2", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(ParseZoomText(c.text), c.zoom) << c.text;
}

TEST_F(ReportWindow, EnterInTheZoomBoxZoomsOrSaysMinus47)
{
    tReportIndex index;
    const tReportLines lines = Seasons().Lines(K::Div, index);
    // ExpectPreview waits until the preview timer stops before driving the window, then closes it
    // afterwards.
    ExpectPreview([&](TPrintReportsDlg& window) {
        QLineEdit* edit = window.ZoomComboBox->lineEdit();
        edit->setFocus();
        edit->setText("150%");
        // Return in the zoom box's line edit applies the typed text. 150 lies within 10..900, so
        // it becomes the zoom.
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(window.PreviewWidget().ZoomPercent(), 150);
        // Each bad text must raise exactly one ErrInvalidZoom message and leave the zoom at 150.
        for (const char* bad : {"9", "901", "abc", ""}) {
            // rec gathers the reported messages. Clearing it per case keeps one refusal from being
            // counted in the next.
            rec.Clear();
            edit->setText(bad);
            QTest::keyClick(edit, Qt::Key_Return);
            EXPECT_EQ(rec.ErrorNumbers(), std::vector<int>{ErrInvalidZoom}) << bad;
            EXPECT_EQ(window.PreviewWidget().ZoomPercent(), 150) << bad;
            // The box shows the zoom in force again.
            EXPECT_EQ(edit->text(), "150%") << bad;
        }
        // Emptied here so the deliberate refusals above are not left in rec once the window
        // closes.
        rec.Clear();
    });
    PrintReports(*context, lines, index, ReportsTitle, true);
}

TEST_F(ReportWindow, AZoomTypedKeyByKeyIsTakenAsTyped)
{
    // Typed one key at a time, as a user does: no completion to an item
    // ("10" is not "100%", "12" not "125%").
    tReportIndex index;
    const tReportLines lines = Seasons().Lines(K::Team, index);
    ExpectPreview([&](TPrintReportsDlg& window) {
        QLineEdit* edit = window.ZoomComboBox->lineEdit();
        edit->setFocus();
        const struct {
            const char* typed;
            // 0 can mark a refusal because it lies below 10 and so can never be an accepted zoom.
            int zoom;  // 0: refused with -47, the zoom as it was
        } cases[] = {{"10", 10}, {"12", 12}, {"5", 0}, {"900", 900}, {"50", 50}, {"20%", 20}};
        // zoom follows the value in force: it starts at the opening zoom and changes only on
        // accepted cases. So "5" after "12" must leave 12 and put "12%" back in the box.
        int zoom = window.PreviewWidget().ZoomPercent();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            rec.Clear();
            // Select all then Delete empties the box, so each case is typed into empty text.
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            // keyClicks sends one key per character, the way completion would act on it. The check
            // after it proves "10" was not completed to "100%" nor "12" to "125%".
            QTest::keyClicks(edit, QString::fromLatin1(c.typed));
            EXPECT_EQ(edit->text(), QString::fromLatin1(c.typed));
            QTest::keyClick(edit, Qt::Key_Return);
            if (c.zoom == 0) {
                EXPECT_EQ(rec.ErrorNumbers(), std::vector<int>{ErrInvalidZoom});
                EXPECT_EQ(edit->text(), QString::number(zoom) + "%");
            } else {
                EXPECT_TRUE(rec.errors.empty());
                zoom = c.zoom;
            }
            EXPECT_EQ(window.PreviewWidget().ZoomPercent(), zoom);
        }
        rec.Clear();
    });
    PrintReports(*context, lines, index, ReportsTitle, true);
}

// The page keys page wherever the focus is in the window, as a user moves it
// there: the zoom box (where the other keys still edit), the page after a
// click on it, a tool button.
TEST_F(ReportWindow, ThePageKeysPageFromAnywhereInTheWindow)
{
    // One-column schedule lines. The ASSERT below needs at least three pages so Page Down can move
    // twice before reaching an end.
    const tReportLines lines = schedule::Lines(ScheduleOneColumn);
    ExpectPreview([&](TPrintReportsDlg& window) {
        const int last = window.PgPrinter().PageCount();
        ASSERT_GE(last, 3);
        // Computed once from the page count, so each expected label reads "<page> of <last>".
        const QString of = " of " + QString::number(last);
        // Each place moves the focus the way a user would and returns the widget holding it. The
        // keys are then sent to that widget.
        const struct {
            const char* where;
            std::function<QWidget*()> focus;
        } places[] = {
            {"zoom box", [&] { return window.ZoomComboBox->lineEdit(); }},
            {"page",
             [&] {
                 QWidget* page = window.PreviewWidget().viewport();
                 // A click at the viewport's centre must hand focus to the preview widget itself.
                 // This is checked below only for the page place.
                 QTest::mouseClick(page, Qt::LeftButton, {}, page->rect().center());
                 return QApplication::focusWidget();
             }},
            {"tool button",
             [&] {
                 window.MarginsBtn->setFocus(Qt::TabFocusReason);
                 return QApplication::focusWidget();
             }},
        };
        for (const auto& place : places) {
            SCOPED_TRACE(place.where);
            // Every place starts from page 1, so the expected pages below hold whichever place ran
            // before.
            window.FirstPageBtnClick();
            QWidget* focus = place.focus();
            ASSERT_NE(focus, nullptr);
            if (std::string(place.where) == "page") {
                EXPECT_EQ(focus, &window.PreviewWidget());
            }
            const struct {
                Qt::Key key;
                const char* name;
                int page;
            } keys[] = {{Qt::Key_PageDown, "Page Down", 2}, {Qt::Key_PageDown, "Page Down", 3},
                        {Qt::Key_PageUp, "Page Up", 2},     {Qt::Key_End, "End", last},
                        {Qt::Key_PageDown, "Page Down", last}, {Qt::Key_Home, "Home", 1},
                        {Qt::Key_PageUp, "Page Up", 1}};
            for (const auto& k : keys) {
                QTest::keyClick(focus, k.key);
                EXPECT_EQ(window.PagesLabel->text(), QString::number(k.page) + of) << k.name;
            }
        }
        // The zoom box's own keys still edit its text.
        QLineEdit* edit = window.ZoomComboBox->lineEdit();
        edit->setFocus();
        // After select all, "75" replaces the text. Left puts the cursor between 7 and 5,
        // Backspace removes the 7, and "12" typed before the 5 gives "125".
        edit->selectAll();
        QTest::keyClicks(edit, "75");
        QTest::keyClick(edit, Qt::Key_Left);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, "12");
        EXPECT_EQ(edit->text(), "125");
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(window.PreviewWidget().ZoomPercent(), 125);
    });
    PrintSchedule(*context, lines, ScheduleOneColumn, "GRX Schedule", true);
    // No page key or zoom entry in this test may report an error.
    EXPECT_TRUE(rec.errors.empty());
}

// Whole Page, Page Width and Page Height stay in force as the window is
// resized and maximized: the page is fitted again. A percentage stays.
TEST_F(ReportWindow, TheFitsInTheZoomBoxRefitWhenTheWindowResizes)
{
    tReportIndex index;
    const tReportLines lines = Seasons().Lines(K::Team, index);
    ExpectPreview([&](TPrintReportsDlg& window) {
        tPagePreview& preview = window.PreviewWidget();
        // The zoom a fresh fit gives for the window's size now.
        const auto fitted = [&](int item) {
            const TZoomFit fit = preview.ZoomFit();
            const int zoom = preview.ZoomPercent();
            window.ZoomComboBoxClick(item);
            const int fresh = preview.ZoomPercent();
            EXPECT_EQ(preview.ZoomFit(), fit);
            EXPECT_EQ(zoom, fresh);
            return fresh;
        };
        const struct {
            int item;
            bool follows;
        } items[] = {{0, true}, {1, true}, {2, true}, {6, false}};
        for (const auto& item : items) {
            SCOPED_TRACE(window.ZoomComboBox->itemText(item.item).toStdString());
            // Each item starts from a normal 630 by 475 window. The zoom taken at that size is the
            // baseline the larger sizes are compared against.
            window.showNormal();
            window.resize(630, 475);
            QTest::qWait(50);
            // The box is set to the item and the item is applied, so box and preview agree before
            // the window grows.
            window.ZoomComboBox->setCurrentIndex(item.item);
            window.ZoomComboBoxClick(item.item);
            const int small = preview.ZoomPercent();
            // Two growths per item: a plain resize to 1100 by 900, then maximizing.
            for (const bool maximize : {false, true}) {
                if (maximize)
                    window.showMaximized();
                else
                    window.resize(1100, 900);
                // The extra 50 ms after the width grows lets the resize handling run before the
                // zoom is read.
                EXPECT_TRUE(QTest::qWaitFor([&] { return window.width() > 630; }, 2000));
                QTest::qWait(50);
                if (item.follows) {
                    EXPECT_GT(preview.ZoomPercent(), small);
                    fitted(item.item);
                } else {
                    EXPECT_EQ(preview.ZoomPercent(), 100);
                }
            }
        }
    });
    PrintReports(*context, lines, index, ReportsTitle, true);
}

TEST_F(ReportWindow, FontAndPageSetupGoIntoTheShownKindsLayoutOnly)
{
    tReportIndex index;
    tReportLines lines;
    // A two-kind request: team in slot 1, division in slot 2. NextPageBtnClick therefore reaches
    // the division standings.
    index.Kind[1] = K::Team;
    index.Kind[2] = K::Div;
    index.Count = 2;
    BuildReportLines(Seasons().current.Source(), index, lines);
    // A copy of slot 1's layout, to prove afterwards that the team layout was left untouched.
    const tReportLayoutRec teamBefore = state.Prefs.ReportSettings.Layouts[1];
    QFont chosen(QStringLiteral("Courier New"), 8);
    chosen.setItalic(true);
    // The margin is given in the locale's unit, 0.5 in or 12.7 mm, which is the same length either
    // way.
    const bool inches = MeasureUnitOf(QLocale()) == TMeasureUnit::muInches;
    const double newLeft = inches ? 0.5 : 12.7;

    ExpectPreview([&](TPrintReportsDlg& window) {
        window.NextPageBtnClick();  // the division standings
        window.FontBtnClick();
        EXPECT_EQ(window.PgPrinter().Font().pointSize(), 8);
        window.PageSetupBtnClick();
        EXPECT_NEAR(window.PgPrinter().MarginLeft(), newLeft, 1e-6);
        EXPECT_EQ(window.PgPrinter().Orientation(), TPrinterOrientation::poLandscape);
        // In landscape the shown division standings still fit one page.
        EXPECT_EQ(window.PgPrinter().PageCount(), 1);
    });
    // The answers are queued in the order the window asks: the font for FontBtnClick, then the
    // page setup for PageSetupBtnClick.
    dialogs.ExpectFont(chosen);
    // Edits the printer's layout as a user would in Page Setup: landscape plus a new left margin
    // in the locale's unit, with the other margins kept.
    dialogs.ExpectPageSetup([newLeft, inches](QPrinter& p) {
        QPageLayout page = p.pageLayout();
        page.setOrientation(QPageLayout::Landscape);
        QMarginsF m = page.margins(inches ? QPageLayout::Inch : QPageLayout::Millimeter);
        m.setLeft(newLeft);
        page.setMargins(m);
        p.setPageLayout(page);
    });
    PrintReports(*context, lines, index, ReportsTitle, true);

    // The window's changes land in Layouts[2]: font fields, left margin, Orientation 1 for
    // landscape, and Inches matching the locale.
    const tReportLayoutRec& division = state.Prefs.ReportSettings.Layouts[2];
    EXPECT_EQ(division.FontName, "Courier New");
    EXPECT_EQ(division.FontSize, 8);
    EXPECT_EQ(division.FontStyle, FontItalic);
    EXPECT_NEAR(division.LMargin, newLeft, 1e-6);
    EXPECT_EQ(division.Orientation, 1);
    EXPECT_EQ(division.Inches, inches);
    EXPECT_EQ(state.Prefs.ReportSettings.Layouts[1], teamBefore);

    // The next request shows the division standings in that font and layout.
    tReportIndex divisionOnly;
    // A fresh division-only request must open in the stored font and margin. This shows the layout
    // was kept in state.Prefs, not just in the closed window.
    const tReportLines divisionLines = Seasons().Lines(K::Div, divisionOnly);
    ExpectPreview([&](TPrintReportsDlg& window) {
        EXPECT_EQ(window.PgPrinter().Font().family(), "Courier New");
        EXPECT_EQ(window.PgPrinter().Font().pointSize(), 8);
        EXPECT_NEAR(window.PgPrinter().MarginLeft(), newLeft, 1e-6);
    });
    PrintReports(*context, divisionLines, divisionOnly, ReportsTitle, true);
    EXPECT_TRUE(rec.errors.empty());
}

// Without a printer the pages are Letter or A4 by the locale, whatever paper
// the printer object last held: Page Setup opens on that paper.
TEST_F(ReportWindow, WithoutAPrinterPageSetupOpensOnThePaperThePagesPrintOn)
{
    tReportIndex index;
    const tReportLines lines = Seasons().Lines(K::Team, index);
    // The printer is set to A5 first. Page Setup must still open on the locale's Letter or A4, not
    // on the printer's last paper.
    printer.setPageSize(QPageSize(QPageSize::A5));
    const QPageSize::PageSizeId expected =
        MeasureUnitOf(QLocale()) == TMeasureUnit::muInches ? QPageSize::Letter : QPageSize::A4;
    // Custom is the starting value, so shown stays unequal to expected if the page setup callback
    // never runs.
    QPageSize::PageSizeId shown = QPageSize::Custom;
    ExpectPreview([&](TPrintReportsDlg& window) { window.PageSetupBtnClick(); });
    dialogs.ExpectPageSetup([&shown](QPrinter& p) { shown = p.pageLayout().pageSize().id(); });
    PrintReports(*context, lines, index, ReportsTitle, true);
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(rec.errors.empty());
}

// The font dialog starts on the font and colour the page is composed in; OK
// untouched changes no layout, a colour chosen colours the page's text and is
// stored in the shown kind's layout.
TEST_F(ReportWindow, TheFontDialogStartsOnThePagesFontAndItsColourIsStored)
{
    tReportIndex index;
    const tReportLines lines = Seasons().Lines(K::Div, index);
    // Division layout copy, compared after the untouched OK and used to rebuild the font the
    // second dialog hands back.
    const tReportLayoutRec before = state.Prefs.ReportSettings.Layouts[2];
    QFont pageFont;
    QColor pageColor;
    ExpectPreview([&](TPrintReportsDlg& window) {
        // The page's font and colour are read before any dialog opens, to compare with what the
        // font dialog was opened on.
        pageFont = window.PgPrinter().Font();
        pageColor = window.PgPrinter().FontColor();
        // The first click meets ExpectFontUntouched: an OK with no change must leave Layouts[2]
        // equal to before.
        window.FontBtnClick();
        EXPECT_EQ(state.Prefs.ReportSettings.Layouts[2], before);
        // The second click gets the layout's own font in green. The colour changes, while the page
        // font stays equal to pageFont.
        window.FontBtnClick();
        EXPECT_EQ(window.PgPrinter().FontColor(), QColor(0, 0x80, 0));
        EXPECT_EQ(window.PgPrinter().Font(), pageFont);
    });
    dialogs.ExpectFontUntouched();
    // The returned font is rebuilt from the layout's name, size and style with the Clamped size
    // rule, so only the colour differs from the page's.
    dialogs.ExpectFont(LayoutFont(before.FontName, before.FontSize, before.FontStyle, tFontSizeRule::Clamped),
                       QColor(0, 0x80, 0));
    PrintReports(*context, lines, index, ReportsTitle, true);

    // Asked lists what each font dialog was opened with; entry 1 is the second opening.
    const auto& asked = dialogs.Asked();
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked[1].font, pageFont);
    EXPECT_EQ(asked[1].font.family(), QString::fromStdString(before.FontName));
    EXPECT_EQ(asked[1].font.pointSize(), before.FontSize);
    EXPECT_EQ(asked[1].color, pageColor);
    // QColor(0, 0x80, 0) is stored as 0x008000: the green value 0x80 in the middle byte, red and
    // blue zero.
    EXPECT_EQ(state.Prefs.ReportSettings.Layouts[2].FontColor, 0x008000);
    EXPECT_TRUE(rec.errors.empty());
}

TEST_F(ReportWindow, OptionsAreStoredAndRecomposeTheReport)
{
    tReportIndex index;
    const tReportLines lines = Seasons().Lines(K::SpreadsGrid, index);
    ExpectPreview([&](TPrintReportsDlg& window) {
        // The options button shows for this kind; the checks after the click prove the options
        // reached the composed page.
        EXPECT_TRUE(window.PrintPrefsBtn->isVisible());
        window.PrintPrefsBtnClick();
        // Page 1's texts are joined with spaces. The new initials and title must both appear,
        // proving the report was composed again after OK.
        const QString texts = window.PgPrinter().Pages().Page(1).Texts().join(" ");
        EXPECT_TRUE(texts.contains("XYZ")) << texts.toStdString();
        EXPECT_TRUE(texts.contains("Office Pool")) << texts.toStdString();
    });
    dialogs.ExpectExec("TPrintPrefsDlg", [](QDialog& d) {
        auto& dialog = static_cast<TPrintPrefsDlg&>(d);
        // For this kind the options dialog shows the initials edit and hides the vertical lines
        // check box.
        EXPECT_TRUE(dialog.SpreadsInitialsEdit->isVisible());
        EXPECT_FALSE(dialog.VertLinesCB->isVisible());
        dialog.SpreadsInitialsEdit->setText("XYZ");
        dialog.DateTitleCB->setChecked(false);
        dialog.ReportTitleEdit->setText("Office Pool");
        // OK is clicked with the mouse, so the values go through the dialog's own accept path.
        QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
        return tTestDialogs::DialogResult;
    });
    PrintReports(*context, lines, index, ReportsTitle, true);
    // After the window closes, the three options stay stored in the spreads grid's layout, slot 5.
    EXPECT_EQ(state.Prefs.ReportSettings.Layouts[5].Initials, "XYZ");
    EXPECT_EQ(state.Prefs.ReportSettings.Layouts[5].Title, "Office Pool");
    EXPECT_FALSE(state.Prefs.ReportSettings.Layouts[5].DateTitle);
}

}  // namespace
