// Composing and writing 50 pages of table rows to PDF through the page
// printer, against QPainter writing the same text straight to a QPdfWriter,
// in the same run. The page printer measures with QFontMetrics, records each
// page and replays it on a high-resolution QPrinter; the straight writer draws
// each cell at a position it computes itself. The last line printed is the
// ratio of the two (goal: within 1.5).
#include "pageprinter.h"
#include "printerdevice.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using namespace prognova;

constexpr int Pages = 50;
const char* const Format = "<0.4|<2|>1|>1|>1|>1";

void OneInchMargins(TPagePrinter& printer)
{
    printer.SetMarginLeft(1.0);
    printer.SetMarginRight(1.0);
    printer.SetMarginTop(1.0);
    printer.SetMarginBottom(1.0);
}

// Rows of the 10-point font on Letter with one-inch margins, and the line height.
int RowsPerPage()
{
    tSubstituteDevice substitute(TMeasureUnit::muInches);
    TPagePrinter printer(substitute);
    OneInchMargins(printer);
    return printer.TextAreaHeight() / printer.LineHeight();
}
int LineHeight()
{
    tSubstituteDevice substitute(TMeasureUnit::muInches);
    return TPagePrinter(substitute).LineHeight();
}

QStringList TableRows()
{
    QStringList rows;
    for (int i = 0; i < Pages * RowsPerPage(); ++i)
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

// The page printer: compose on the substitute, print to a PDF file.
int ComposeAndPrint(const QStringList& rows)
{
    tSubstituteDevice substitute(TMeasureUnit::muInches);
    TPagePrinter printer(substitute);
    printer.SetShowProgress(false);
    OneInchMargins(printer);
    printer.SetLines(rows);
    printer.Compose([](TPagePrinter& p) {
        p.SetTableFormat(Format);
        p.PrintLines(true);
    });
    QPrinter pdf(QPrinter::HighResolution);
    PrepareQtPrinter(pdf, substitute, TMeasureUnit::muInches, [](QPrinter& chosen) {
        chosen.setOutputFileName(Dir().filePath("pageprinter.pdf"));
        return true;
    });
    tQtPrinterDevice target(pdf);
    printer.Print(target);
    return printer.PageCount();
}

// QPainter straight to a QPdfWriter: the same cells at the same places.
int StraightToPdf(const QStringList& rows)
{
    QPdfWriter writer(Dir().filePath("straight.pdf"));
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(300);
    QPainter painter(&writer);
    const QFont font = FontForDevice(QFont(QStringLiteral("Arial"), 10), 300);
    painter.setFont(font);
    const int rowsPerPage = RowsPerPage();
    const int lineHeight = LineHeight();
    const QFontMetrics metrics(font);
    const int widths[] = {120, 600, 300, 300, 300, 300};
    const bool right[] = {false, false, true, true, true, true};
    int pages = 1;
    int y = 300;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i > 0 && i % rowsPerPage == 0) {
            writer.newPage();
            ++pages;
            y = 300;
        }
        const QStringList cells = rows[i].split('|');
        int x = 300;
        for (int c = 0; c < 6 && c < cells.size(); ++c) {
            const int w = metrics.horizontalAdvance(cells[c]);
            const int h = right[c] ? widths[c] - w - 6 : 6;
            painter.drawText(x + h, y + metrics.ascent(), cells[c]);
            x += widths[c];
        }
        y += lineHeight;
    }
    painter.end();
    return pages;
}

void BM_PagePrinterToPdf(benchmark::State& state)
{
    const QStringList rows = TableRows();
    for (auto _ : state)
        benchmark::DoNotOptimize(ComposeAndPrint(rows));
}
BENCHMARK(BM_PagePrinterToPdf)->Unit(benchmark::kMillisecond);

void BM_QPainterStraightToPdf(benchmark::State& state)
{
    const QStringList rows = TableRows();
    for (auto _ : state)
        benchmark::DoNotOptimize(StraightToPdf(rows));
}
BENCHMARK(BM_QPainterStraightToPdf)->Unit(benchmark::kMillisecond);

// The median of `runs` timings of f, in milliseconds.
template <typename F>
double MedianMs(F f, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const QStringList rows = TableRows();
    const int pages = ComposeAndPrint(rows);
    const double ours = MedianMs([&] { ComposeAndPrint(rows); }, 5);
    const double straight = MedianMs([&] { StraightToPdf(rows); }, 5);
    std::printf("%d pages: page printer %.1f ms, QPainter straight to QPdfWriter %.1f ms, ratio %.2f (goal <= 1.5)\n",
                pages, ours, straight, straight > 0 ? ours / straight : 0.0);
    return 0;
}
