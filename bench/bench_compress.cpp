// Compression and expansion of both container kinds next to zlib (deflate
// level 6, inflate) on the same data in the same run. Data: a few megabytes of
// mixed text made here, and the shipped schedule and names files (expanded
// first) when they lie in the bin folder.
//
// Counters: MB/s of the uncompressed bytes, "size%" the compressed size as a
// share of the input, "x_zlib" the speed over zlib's for the same data and
// direction, and "size_vs_zlib" the compressed size over zlib's.
#include "qzcontainer.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace prognova;
using Bytes = std::vector<unsigned char>;

// Appends the characters of w up to, but not including, its terminating zero.
void Word(Bytes& out, const char* w)
{
    while (*w)
        out.push_back(static_cast<unsigned char>(*w++));
}

// A right-aligned number in a field of the given width.
void Number(Bytes& out, unsigned long value, int width)
{
    // 24 characters hold any unsigned long, which has at most 20 decimal digits. Digits are
    // written first, then the spaces go in front: value 7 at width 4 gives three spaces and "7". A
    // number longer than the width is written whole, with no padding.
    char buf[24];
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    for (int pad = width - static_cast<int>(end - buf); pad > 0; --pad)
        out.push_back(' ');
    out.insert(out.end(), buf, end);
}

// Schedule-like lines, prose, a table of little-endian numbers and a little
// noise, repeated with variation up to about 4 MB.
Bytes MixedText()
{
    static const char* const teams[] = {"Green Bay",  "Chicago",   "Dallas",      "Miami",     "New England",
                                        "Pittsburgh", "San Diego", "Kansas City", "Minnesota", "Seattle"};
    static const char* const words[] = {"the ",    "spread ", "rating ", "forecast ", "week ", "home ",
                                        "field ",  "points ", "season ", "division ", "game ", "played ",
                                        "league ", "of ",     "and ",    "a ",        "to ",   "in "};
    // A fixed seed makes every run build the same bytes, so sizes and speeds can be compared
    // between runs.
    std::mt19937 gen(20031);
    Bytes out;
    // 4 << 20 is 4,194,304 bytes.
    const std::size_t target = 4 << 20;
    while (out.size() < target) {
        // Each block is one of four kinds, picked with equal chance, so the data mixes text,
        // binary and noise throughout.
        switch (gen() % 4) {
            case 0:
                // Forty schedule lines: a week of 1 to 21, two teams with scores of 0 to 44, and a
                // spread of 0 to 20 ending ".5" or ".0", closed by CRLF.
                for (int i = 0; i < 40; ++i) {
                    Number(out, gen() % 21 + 1, 4);
                    Word(out, "  ");
                    Word(out, teams[gen() % 10]);
                    Number(out, gen() % 45, 4);
                    Word(out, "  at  ");
                    Word(out, teams[gen() % 10]);
                    Number(out, gen() % 45, 4);
                    Number(out, gen() % 21, 6);
                    Word(out, gen() % 2 ? ".5\r\n" : ".0\r\n");
                }
                break;
            case 1:
                // Four hundred prose words, with a lone carriage return after about one word in
                // twelve.
                for (int i = 0; i < 400; ++i) {
                    const char* w = words[gen() % (sizeof words / sizeof words[0])];
                    while (*w)
                        out.push_back(static_cast<unsigned char>(*w++));
                    if (gen() % 12 == 0)
                        out.push_back('\r');
                }
                break;
            case 2:
                // Three hundred values below 2000, each as four little-endian bytes, so the two
                // high bytes are always zero.
                for (int i = 0; i < 300; ++i) {
                    const std::uint32_t v = gen() % 2000;
                    for (int b = 0; b < 4; ++b)
                        out.push_back(static_cast<unsigned char>(v >> (8 * b)));
                }
                break;
            default:
                // Two hundred random bytes that leave little for any coder to find.
                for (int i = 0; i < 200; ++i)
                    out.push_back(static_cast<unsigned char>(gen()));
                break;
        }
    }
    // The last block runs past the target; this cuts the data to exactly 4,194,304 bytes.
    out.resize(target);
    return out;
}

// Reads the whole file from PROGNOVA_BIN_DIR and expands it. It returns empty if the file cannot
// be opened or QzExpand does not report QzOk, and main skips an empty result.
Bytes ShippedFile(const char* name)
{
    const std::filesystem::path path = std::filesystem::path(PROGNOVA_BIN_DIR) / name;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    const Bytes container((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Bytes expanded;
    if (QzExpand(container, expanded) != QzOk)
        return {};
    return expanded;
}

Bytes Pack(const Bytes& input, TCompressMode mode)
{
    Bytes out;
    QzCompress(input, mode, out);
    return out;
}

Bytes Deflate(const Bytes& input)
{
    // compressBound is zlib's worst-case output size, so the buffer is always big enough.
    // compress2 then sets n to the bytes it wrote, and the resize keeps only those.
    uLongf n = compressBound(static_cast<uLong>(input.size()));
    Bytes out(n);
    compress2(out.data(), &n, input.data(), static_cast<uLong>(input.size()), 6);
    out.resize(n);
    return out;
}

// size is the expected uncompressed length. uncompress sets n to the bytes it actually produced.
Bytes Inflate(const Bytes& packed, std::size_t size)
{
    Bytes out(size);
    uLongf n = static_cast<uLongf>(size);
    uncompress(out.data(), &n, packed.data(), static_cast<uLong>(packed.size()));
    out.resize(n);
    return out;
}

enum class tOp { LzrwCompress, LzrwExpand, LzhCompress, LzhExpand, ZlibDeflate, ZlibInflate };

// The input and its three compressed forms, made once by MakeData. Expand runs start from ready
// data, and the size counters read these lengths without compressing again.
struct tData {
    Bytes raw;
    Bytes fast;
    Bytes good;
    Bytes zlib;
};

void RunOp(tOp op, const tData& d)
{
    Bytes out;
    switch (op) {
        case tOp::LzrwCompress:
            out = Pack(d.raw, TCompressMode::Fast);
            break;
        case tOp::LzhCompress:
            out = Pack(d.raw, TCompressMode::Good);
            break;
        case tOp::LzrwExpand:
            QzExpand(d.fast, out);
            break;
        case tOp::LzhExpand:
            QzExpand(d.good, out);
            break;
        case tOp::ZlibDeflate:
            out = Deflate(d.raw);
            break;
        case tOp::ZlibInflate:
            out = Inflate(d.zlib, d.raw.size());
            break;
    }
    // These keep the compiler from dropping the work, since the result is otherwise never used.
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
}

void Register(const std::string& dataName, const tData& data)
{
    struct tEntry {
        const char* name;
        tOp op;
    };
    // zlib first: the reporter compares each coder with zlib's row of the same run.
    static const tEntry entries[] = {
        {"zlib6_compress", tOp::ZlibDeflate},    {"zlib_expand", tOp::ZlibInflate},
        {"lzrw1kh_compress", tOp::LzrwCompress}, {"lzrw1kh_expand", tOp::LzrwExpand},
        {"lzhuf_compress", tOp::LzhCompress},    {"lzhuf_expand", tOp::LzhExpand},
    };
    auto* d = new tData(data);  // lives as long as the registered benchmarks
    for (const auto& e : entries) {
        benchmark::RegisterBenchmark(
            (dataName + "/" + e.name).c_str(),
            [d, e](benchmark::State& state) {
                for (auto _ : state)
                    RunOp(e.op, *d);
                // With kIsRate, the counter value is divided by the run's elapsed time. For
                // example, 100 iterations over 4.19 MB in 1 s give 419 MB/s.
                const double mb = static_cast<double>(d->raw.size()) / 1e6;
                state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * d->raw.size()));
                state.counters["MB/s"] =
                    benchmark::Counter(static_cast<double>(state.iterations()) * mb, benchmark::Counter::kIsRate);
                const bool fast = e.op == tOp::LzrwCompress || e.op == tOp::LzrwExpand;
                const bool zlib = e.op == tOp::ZlibDeflate || e.op == tOp::ZlibInflate;
                // zlib rows use zlib's output, lzrw1kh rows the Fast form and lzhuf rows the Good
                // form. So a coder's compress and expand rows show the same sizes. For example,
                // 1,048,576 packed bytes of 4,194,304 give size% 25.
                const double packed = static_cast<double>((zlib ? d->zlib : fast ? d->fast : d->good).size());
                state.counters["size%"] = 100.0 * packed / static_cast<double>(d->raw.size());
                state.counters["size_vs_zlib"] = packed / static_cast<double>(d->zlib.size());
            })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.5);
    }
}

// x_zlib: a coder's MB/s over zlib's for the same data and direction in this
// run, known here because zlib's rows run first.
class tReporter : public benchmark::ConsoleReporter {
public:
    // The runs arrive const, so a copy is made to carry the added x_zlib counter.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        std::vector<Run> copy = runs;
        for (auto& r : copy) {
            const auto mbs = r.counters.find("MB/s");
            if (mbs == r.counters.end())
                continue;
            // Names look like "<data>/<coder>_<compress|expand>/min_time:...".
            const std::string name = r.benchmark_name();
            // For "mixed/lzrw1kh_compress/min_time:0.500", the key becomes "mixed" plus
            // "_compress", which is "mixed_compress". "mixed/zlib6_compress/..." gives the same
            // key, so each coder meets zlib's row for the same data and direction.
            const auto slash = name.find('/');
            const auto under = name.find('_', slash);
            const auto end = name.find('/', slash + 1);
            if (slash == std::string::npos || under == std::string::npos || end == std::string::npos)
                continue;
            const std::string key = name.substr(0, slash) + name.substr(under, end - under);
            // zlib's own rows store their speed, so they show x_zlib 1.
            if (name.compare(slash + 1, 4, "zlib") == 0)
                Zlib[key] = mbs->second.value;
            // A coder gets x_zlib only if zlib's row with the same key has already been reported,
            // which relies on zlib's entries being registered first.
            const auto z = Zlib.find(key);
            if (z != Zlib.end() && z->second > 0)
                r.counters["x_zlib"] = mbs->second.value / z->second;
        }
        ConsoleReporter::ReportRuns(copy);
    }

private:
    // Kept across ReportRuns calls, keyed by data name plus direction.
    std::map<std::string, double> Zlib;
};

tData MakeData(Bytes raw)
{
    tData d;
    // The three packed forms are made before raw is moved into d, because the move leaves the
    // local raw unusable.
    d.fast = Pack(raw, TCompressMode::Fast);
    d.good = Pack(raw, TCompressMode::Good);
    d.zlib = Deflate(raw);
    d.raw = std::move(raw);
    return d;
}

}  // namespace

int main(int argc, char** argv)
{
    // The generated data is always measured, while the shipped files are measured only when they
    // can be read and expanded.
    Register("mixed", MakeData(MixedText()));
    for (const char* name : {"GRXSchedule.qzs", "GRXNames.qzn"}) {
        Bytes raw = ShippedFile(name);
        if (raw.empty()) {
            std::fprintf(stderr, "%s not found in %s: skipped\n", name, PROGNOVA_BIN_DIR);
            continue;
        }
        Register(name, MakeData(std::move(raw)));
    }
    benchmark::Initialize(&argc, argv);
    tReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
