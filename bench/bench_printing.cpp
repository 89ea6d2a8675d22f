// Composing and writing 50 pages of table rows to PDF through the page
// printer, against QPainter writing the same text straight to a QPdfWriter,
// in the same run, under a metric locale (C.UTF-8) and a US one
// (en_US.UTF-8). Every length is stated in inches: the page printer is told
// its unit rather than taking it from the locale.
//
// A time counts only for real output: each PDF is read back with pdftotext
// and must hold the expected number of pages, each page the words of the rows
// written on it. Otherwise the benchmark reports an error and the program ends
// with a non-zero status. `--wrong-unit` hands the page printer millimetres
// with the same numbers, to show that check failing.
//
// The last lines printed are the medians of interleaved runs, wall clock and
// processor time, and their ratios per locale (goal: within 1.3).
#include "pageprinter.h"
#include "printerdevice.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

using namespace prognova;

constexpr int Pages = 50;
const char* const Format = "<0.4|<2|>1|>1|>1|>1";
constexpr double MarginInches = 1.0;

// The unit the page printer is given; inches unless `--wrong-unit`.
TMeasureUnit givenUnit = TMeasureUnit::muInches;

struct tLocale {
    const char* name;  // for setlocale and the report
    const char* qt;    // for QLocale
};
const tLocale Locales[] = {{"C.UTF-8", "C"}, {"en_US.UTF-8", "en_US"}};

void UseLocale(const tLocale& locale)
{
    std::setlocale(LC_ALL, locale.name);
    QLocale::setDefault(QLocale(QString::fromLatin1(locale.qt)));
}

const tQtTextMeasurer& Measurer()
{
    static const tQtTextMeasurer measurer;
    return measurer;
}

void SetMargins(TPagePrinter& printer)
{
    printer.SetMarginLeft(MarginInches);
    printer.SetMarginRight(MarginInches);
    printer.SetMarginTop(MarginInches);
    printer.SetMarginBottom(MarginInches);
}

// Rows of the 10-point font on Letter with one-inch margins, and the line
// height, in pixels of the 300-dpi substitute.
struct tRowGeometry {
    int rowsPerPage;
    int lineHeight;
};
tRowGeometry RowGeometry()
{
    static const tRowGeometry geometry = [] {
        tSubstituteDevice substitute(TMeasureUnit::muInches);
        TPagePrinter printer(substitute, Measurer(), TMeasureUnit::muInches);
        SetMargins(printer);
        return tRowGeometry{printer.TextAreaHeight() / printer.LineHeight(), printer.LineHeight()};
    }();
    return geometry;
}

QStringList TableRows()
{
    QStringList rows;
    for (int i = 0; i < Pages * RowGeometry().rowsPerPage; ++i)
        rows << QString("%1|Team number %2|%3|%4|%5|%6")
                    .arg(i % 32 + 1)
                    .arg(i % 32 + 1)
                    .arg(100.0 + i % 97 * 1.5, 0, 'f', 1)
                    .arg(i % 13)
                    .arg(i % 7)
                    .arg(0.25 + (i % 40) / 100.0, 0, 'f', 3);
    return rows;
}

QTemporaryDir& Dir()
{
    static QTemporaryDir dir;
    return dir;
}
QString OursFile()
{
    return Dir().filePath("pageprinter.pdf");
}
QString StraightFile()
{
    return Dir().filePath("straight.pdf");
}

// The program's printer object: one QPrinter for the session, set to PDF.
QPrinter& PdfPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

// The page printer: compose on the substitute, print to a PDF file.
void ComposeAndPrint(const QStringList& rows)
{
    tSubstituteDevice substitute(givenUnit);
    TPagePrinter printer(substitute, Measurer(), givenUnit);
    printer.SetShowProgress(false);
    SetMargins(printer);
    printer.SetLines(rows);
    printer.Compose([](TPagePrinter& p) {
        p.SetTableFormat(Format);
        p.PrintLines(true);
    });
    QPrinter& pdf = PdfPrinter();
    PrepareQtPrinter(pdf, substitute, givenUnit, [](QPrinter& chosen) {
        chosen.setOutputFileName(OursFile());
        return true;
    });
    tQtPrinterDevice target(pdf);
    printer.Print(target);
}

// QPainter straight to a QPdfWriter: the same cells at the same places.
void StraightToPdf(const QStringList& rows)
{
    QPdfWriter writer(StraightFile());
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(300);
    QPainter painter(&writer);
    const QFont font = FontForDevice(QFont(QStringLiteral("Arial"), 10), 300);
    painter.setFont(font);
    const tRowGeometry geometry = RowGeometry();
    const QFontMetrics metrics(font);
    const int margin = static_cast<int>(MarginInches * 300);
    const int widths[] = {120, 600, 300, 300, 300, 300};
    const bool right[] = {false, false, true, true, true, true};
    int y = margin;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i > 0 && i % geometry.rowsPerPage == 0) {
            writer.newPage();
            y = margin;
        }
        const QStringList cells = rows[i].split('|');
        int x = margin;
        for (int c = 0; c < 6 && c < cells.size(); ++c) {
            const int w = metrics.horizontalAdvance(cells[c]);
            const int h = right[c] ? widths[c] - w - 6 : 6;
            painter.drawText(x + h, y + metrics.ascent(), cells[c]);
            x += widths[c];
        }
        y += geometry.lineHeight;
    }
    painter.end();
}

// The words of each page as pdftotext reads them, sorted.
std::vector<QStringList> WordsPerPage(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, "-"});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();  // after the last page's form feed
    std::vector<QStringList> words;
    for (const QString& page : pages) {
        QStringList list = page.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        list.sort();
        words.push_back(list);
    }
    return words;
}

QStringList WordsOf(const QString& row)
{
    return QString(row).replace('|', ' ').split(' ', Qt::SkipEmptyParts);
}

// Empty when `pdf` holds `Pages` pages, each with exactly the words of its
// rows; otherwise what is wrong.
QString CheckOutput(const QString& pdf, const QStringList& rows)
{
    const std::vector<QStringList> pages = WordsPerPage(pdf);
    const int perPage = RowGeometry().rowsPerPage;
    if (pages.size() != static_cast<std::size_t>(Pages)) {
        qsizetype words = 0, expected = 0;
        for (const QStringList& page : pages)
            words += page.size();
        for (const QString& row : rows)
            expected += WordsOf(row).size();
        return QStringLiteral("%1: %2 pages holding %3 words, %4 pages of %5 words expected")
            .arg(pdf)
            .arg(pages.size())
            .arg(words)
            .arg(Pages)
            .arg(expected);
    }
    for (int p = 0; p < Pages; ++p) {
        QStringList expected;
        for (int r = p * perPage; r < (p + 1) * perPage && r < rows.size(); ++r)
            expected << WordsOf(rows[r]);
        expected.sort();
        if (pages[static_cast<std::size_t>(p)] != expected)
            return QStringLiteral("%1: page %2 holds %3 words, %4 expected (first: \"%5\")")
                .arg(pdf)
                .arg(p + 1)
                .arg(pages[static_cast<std::size_t>(p)].size())
                .arg(expected.size())
                .arg(pages[static_cast<std::size_t>(p)].value(0));
    }
    return {};
}

bool outputFailed = false;

template <void (*Write)(const QStringList&), QString (*File)()>
void BM_ToPdf(benchmark::State& state, const tLocale* locale)
{
    UseLocale(*locale);
    const QStringList rows = TableRows();
    for (auto _ : state)
        Write(rows);
    const QString failure = CheckOutput(File(), rows);
    if (!failure.isEmpty()) {
        outputFailed = true;
        static std::string message;  // kept until the report is written
        message = failure.toStdString();
        state.SkipWithError(message.c_str());
    }
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
double CpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}
// Wall and processor time of runs of one writer, in milliseconds.
struct tTimes {
    std::vector<double> wall, cpu;
    template <typename F>
    void Run(F f)
    {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = CpuMs();
        f();
        cpu.push_back(CpuMs() - cpuStart);
        wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--wrong-unit") == 0)
            givenUnit = TMeasureUnit::muMillimeters;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (const tLocale& locale : Locales) {
        benchmark::RegisterBenchmark((std::string("PagePrinterToPdf/") + locale.name).c_str(),
                                     BM_ToPdf<ComposeAndPrint, OursFile>, &locale)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("QPainterStraightToPdf/") + locale.name).c_str(),
                                     BM_ToPdf<StraightToPdf, StraightFile>, &locale)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    for (const tLocale& locale : Locales) {
        UseLocale(locale);
        const QStringList rows = TableRows();
        tTimes ours, straight;
        for (int run = 0; run < 9; ++run) {  // interleaved, so both share the machine's load
            ours.Run([&] { ComposeAndPrint(rows); });
            straight.Run([&] { StraightToPdf(rows); });
        }
        const QString failure = CheckOutput(OursFile(), rows) + CheckOutput(StraightFile(), rows);
        if (!failure.isEmpty()) {
            std::printf("%s: output check failed: %s\n", locale.name, qPrintable(failure));
            outputFailed = true;
            continue;
        }
        const double a = Median(ours.wall), b = Median(straight.wall);
        const double ac = Median(ours.cpu), bc = Median(straight.cpu);
        std::printf(
            "%s: %d pages checked; medians of 9: page printer %.1f ms (cpu %.1f), QPainter straight to "
            "QPdfWriter %.1f ms (cpu %.1f), ratio %.2f (cpu %.2f; goal <= 1.3)\n",
            locale.name, Pages, a, ac, b, bc, a / b, ac / bc);
    }
    return outputFailed ? 1 : 0;
}
