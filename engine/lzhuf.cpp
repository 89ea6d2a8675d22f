#include "lzhuf.h"

#include <algorithm>
#include <cstring>

namespace prognova {

namespace {

constexpr std::size_t ProgressStep = 32768;

// Prefix code for a distance's high six bits u: codes are
// 3 bits (u = 0), 4 bits (1-3), 5 bits (4-11), 6 bits (12-23), 7 bits (24-47)
// and 8 bits (48-63), consecutive values in increasing order of u.
struct tDistanceCode {
    unsigned char Code[64];  // left-aligned in a byte
    unsigned char Length[64];
    unsigned char DecodeU[256];       // u whose code starts byte b
    unsigned char DecodeLength[256];  // that code's length
};

constexpr tDistanceCode MakeDistanceCode()
{
    tDistanceCode t{};
    constexpr int groups[6][2] = {{3, 1}, {4, 3}, {5, 8}, {6, 12}, {7, 24}, {8, 16}};
    unsigned code = 0;
    int previous = 3;
    int u = 0;
    for (const auto& g : groups) {
        code <<= (g[0] - previous);
        previous = g[0];
        for (int n = 0; n < g[1]; ++n, ++u, ++code) {
            const unsigned aligned = code << (8 - g[0]);
            t.Code[u] = static_cast<unsigned char>(aligned);
            t.Length[u] = static_cast<unsigned char>(g[0]);
            for (unsigned b = aligned; b < aligned + (1u << (8 - g[0])); ++b) {
                t.DecodeU[b] = static_cast<unsigned char>(u);
                t.DecodeLength[b] = static_cast<unsigned char>(g[0]);
            }
        }
    }
    return t;
}

constexpr tDistanceCode DistanceCode = MakeDistanceCode();
static_assert(DistanceCode.Code[63] == 0xFF && DistanceCode.Length[63] == 8);
static_assert(DistanceCode.Code[4] == 0x50 && DistanceCode.Length[4] == 5);

// Past the end of the input it reads zero bits and counts them, so the
// decoder can tell a stream that needed bits it does not have.
class tBitReader {
public:
    explicit tBitReader(std::span<const unsigned char> in) : In(in.data()), Size(in.size()) {}
    unsigned Bit()
    {
        if (Count == 0)
            Refill();
        const unsigned b = static_cast<unsigned>(Buffer >> 63);
        Buffer <<= 1;
        --Count;
        return b;
    }
    unsigned Bits8()
    {
        if (Count < 8)
            Refill();
        const unsigned b = static_cast<unsigned>(Buffer >> 56);
        Buffer <<= 8;
        Count -= 8;
        return b;
    }
    // Bytes taken from the input so far, the zero bytes past its end included.
    std::size_t Position() const { return Pos; }
    bool Overrun() const { return Pos > Size && (Pos - Size) * 8 > Count; }
    // True while a whole input byte has not been touched by the bits taken.
    bool WholeByteLeft() const { return (Pos * 8 - Count) + 8 <= Size * 8; }

private:
    void Refill()
    {
        while (Count <= 56) {
            const std::uint64_t byte = Pos < Size ? In[Pos] : 0;
            ++Pos;
            Buffer |= byte << (56 - Count);
            Count += 8;
        }
    }
    const unsigned char* In;
    std::size_t Size;
    std::size_t Pos = 0;
    std::uint64_t Buffer = 0;
    unsigned Count = 0;
};

}  // namespace

// Most significant bit first, padded with zero bits at the end.
class TLzhCoder::tBitSink {
public:
    explicit tBitSink(std::vector<unsigned char>& out) : Out(out) {}
    // Appends the low n bits of value (n at most 56).
    void Put(unsigned n, std::uint64_t value)
    {
        Buffer = (Buffer << n) | (value & ((std::uint64_t{1} << n) - 1));
        Count += n;
        while (Count >= 8) {
            Count -= 8;
            Out.push_back(static_cast<unsigned char>(Buffer >> Count));
        }
    }
    void Flush()
    {
        if (Count > 0)
            Out.push_back(static_cast<unsigned char>(Buffer << (8 - Count)));
        Count = 0;
    }

private:
    std::vector<unsigned char>& Out;
    std::uint64_t Buffer = 0;
    unsigned Count = 0;
};

// Every operation sets up the tables it uses.
TLzhCoder::TLzhCoder() = default;

void TLzhCoder::HuffStart()
{
    for (int c = 0; c < NChar; ++c) {
        Freq[c] = 1;
        Son[c] = c + T;
        Parent[c + T] = c;
    }
    int i = 0;
    for (int j = NChar; j < T; ++j, i += 2) {
        Freq[j] = Freq[i] + Freq[i + 1];
        Son[j] = i;
        Parent[i] = Parent[i + 1] = j;
    }
    Freq[T] = 0xFFFF;
    Parent[R] = 0;
}

void TLzhCoder::HuffRebuild()
{
    // Leaves first, their counts halved (rounding up), in their present order.
    int j = 0;
    for (int i = 0; i < T; ++i) {
        if (Son[i] >= T) {
            Freq[j] = (Freq[i] + 1) / 2;
            Son[j] = Son[i];
            ++j;
        }
    }
    // Inner nodes, each inserted where its count keeps the order.
    int i = 0;
    for (j = NChar; j < T; ++j, i += 2) {
        const std::uint32_t f = Freq[i] + Freq[i + 1];
        int e = j - 1;
        while (f < Freq[e])
            --e;
        const int k = e + 1;
        const int moved = j - k;
        std::memmove(&Freq[k + 1], &Freq[k], sizeof(Freq[0]) * static_cast<std::size_t>(moved));
        std::memmove(&Son[k + 1], &Son[k], sizeof(Son[0]) * static_cast<std::size_t>(moved));
        Freq[k] = f;
        Son[k] = i;
    }
    for (i = 0; i < T; ++i) {
        const int k = Son[i];
        Parent[k] = i;
        if (k < T)
            Parent[k + 1] = i;
    }
}

// Adds one to node k and its ancestors, swapping to keep the order.
inline __attribute__((always_inline)) void TLzhCoder::HuffIncrement(int k)
{
    do {
        const std::uint32_t f = ++Freq[k];
        if (f > Freq[k + 1]) {
            // Swap with the last node still below f so the order holds. The
            // counts after k are sorted, so a galloping search finds the same
            // node as a scan would (long runs of equal counts are common
            // while the tree is young).
            int l = k + 1;
            if (f > Freq[l + 1]) {
                int lo = l + 1;  // Freq[lo] < f
                int hi = lo;
                for (int step = 1;; step <<= 1) {
                    hi = lo + step;
                    if (hi >= T) {
                        hi = T;  // the stop value
                        break;
                    }
                    if (Freq[hi] >= f)
                        break;
                    lo = hi;
                }
                l = static_cast<int>(std::lower_bound(Freq + lo + 1, Freq + hi, f) - Freq) - 1;
            }
            Freq[k] = Freq[l];
            Freq[l] = f;
            const int i = Son[k];
            Parent[i] = l;
            if (i < T)
                Parent[i + 1] = l;
            const int j = Son[l];
            Son[l] = i;
            Parent[j] = k;
            if (j < T)
                Parent[j + 1] = k;
            Son[k] = j;
            k = l;
        }
        k = Parent[k];
    } while (k != 0);
}

void TLzhCoder::HuffUpdate(int c)
{
    if (Freq[R] == MaxFreq)
        HuffRebuild();
    HuffIncrement(Parent[c + T]);
}

void TLzhCoder::TreeInit()
{
    std::fill(std::begin(RightLink), std::end(RightLink), Nil);
    std::fill(std::begin(LeftLink), std::end(LeftLink), Nil);
    std::fill(std::begin(UpLink), std::end(UpLink), Nil);
}

void TLzhCoder::TreeInsert(int r)
{
    const unsigned char* key = &Ring[r];
    int p = N + 1 + key[0];
    int cmp = 1;
    RightLink[r] = LeftLink[r] = Nil;
    MatchLength = 0;
    for (;;) {
        if (cmp >= 0) {
            if (RightLink[p] == Nil) {
                RightLink[p] = r;
                UpLink[r] = p;
                return;
            }
            p = RightLink[p];
        } else {
            if (LeftLink[p] == Nil) {
                LeftLink[p] = r;
                UpLink[r] = p;
                return;
            }
            p = LeftLink[p];
        }
        int i = 1;
        cmp = 0;
        for (; i < F; ++i) {
            cmp = int{key[i]} - int{Ring[p + i]};
            if (cmp != 0)
                break;
        }
        if (i > Threshold) {
            const int d = ((r - p) & (N - 1)) - 1;
            if (i > MatchLength) {
                MatchPosition = d;
                MatchLength = i;
                if (MatchLength >= F)
                    break;
            } else if (i == MatchLength && d < MatchPosition) {
                MatchPosition = d;  // ties go to the nearest
            }
        }
    }
    // A full match: r takes p's place in the tree.
    UpLink[r] = UpLink[p];
    LeftLink[r] = LeftLink[p];
    RightLink[r] = RightLink[p];
    UpLink[LeftLink[p]] = r;
    UpLink[RightLink[p]] = r;
    if (RightLink[UpLink[p]] == p)
        RightLink[UpLink[p]] = r;
    else
        LeftLink[UpLink[p]] = r;
    UpLink[p] = Nil;
}

void TLzhCoder::TreeDelete(int p)
{
    if (UpLink[p] == Nil)
        return;
    int q;
    if (RightLink[p] == Nil) {
        q = LeftLink[p];
    } else if (LeftLink[p] == Nil) {
        q = RightLink[p];
    } else {
        q = LeftLink[p];
        if (RightLink[q] != Nil) {
            do
                q = RightLink[q];
            while (RightLink[q] != Nil);
            RightLink[UpLink[q]] = LeftLink[q];
            UpLink[LeftLink[q]] = UpLink[q];
            LeftLink[q] = LeftLink[p];
            UpLink[LeftLink[p]] = q;
        }
        RightLink[q] = RightLink[p];
        UpLink[RightLink[p]] = q;
    }
    UpLink[q] = UpLink[p];
    if (RightLink[UpLink[p]] == p)
        RightLink[UpLink[p]] = q;
    else
        LeftLink[UpLink[p]] = q;
    UpLink[p] = Nil;
}

void TLzhCoder::EncodeSymbol(int c, tBitSink& out)
{
    // Bits from the leaf up; the root's child gives the first bit written.
    std::uint64_t code = 0;
    unsigned length = 0;
    int k = Parent[c + T];
    do {
        code |= std::uint64_t(k & 1) << length;
        ++length;
        k = Parent[k];
    } while (k != R);
    out.Put(length, code);
    HuffUpdate(c);
}

void TLzhCoder::EncodeDistance(int d, tBitSink& out)
{
    const int u = d >> 6;
    const unsigned length = DistanceCode.Length[u];
    out.Put(length, DistanceCode.Code[u] >> (8 - length));
    out.Put(6, static_cast<unsigned>(d & 63));
}

void TLzhCoder::EncodeItems(std::span<const tLzhItem> items, std::vector<unsigned char>& output)
{
    tBitSink bits(output);
    HuffStart();
    for (const tLzhItem& item : items) {
        if (item.Symbol < 0 || item.Symbol >= NChar)
            continue;
        if (item.Symbol >= 256 && (item.Distance < 0 || item.Distance >= N))
            continue;
        EncodeSymbol(item.Symbol, bits);
        if (item.Symbol >= 256)
            EncodeDistance(item.Distance, bits);
    }
    bits.Flush();
}

std::size_t TLzhCoder::LzhEncode(std::span<const unsigned char> input, std::vector<unsigned char>& output,
                                 const tLzhProgress& progress)
{
    tBitSink bits(output);
    const std::size_t start = output.size();
    const std::size_t inSize = input.size();
    std::size_t inPos = 0;
    std::size_t nextReport = ProgressStep;

    HuffStart();
    TreeInit();
    int s = 0;
    int r = N - F;
    std::memset(Ring, ' ', static_cast<std::size_t>(r));
    // Positions after the blanks start as zeros so the output is the same on every run.
    std::memset(Ring + r, 0, sizeof Ring - static_cast<std::size_t>(r));
    int len = 0;
    while (len < F && inPos < inSize)
        Ring[r + len++] = input[inPos++];
    std::size_t coded = static_cast<std::size_t>(len);
    for (int i = 1; i <= F; ++i)
        TreeInsert(r - i);
    TreeInsert(r);

    do {
        if (MatchLength > len)
            MatchLength = len;
        if (MatchLength <= Threshold) {
            MatchLength = 1;
            EncodeSymbol(Ring[r], bits);
        } else {
            EncodeSymbol(MatchLength + 255 - Threshold, bits);
            EncodeDistance(MatchPosition, bits);
        }
        const int last = MatchLength;
        int i = 0;
        while (i < last && inPos < inSize) {
            const unsigned char b = input[inPos++];
            TreeDelete(s);
            Ring[s] = b;
            if (s < F - 1)
                Ring[s + N] = b;
            s = (s + 1) & (N - 1);
            r = (r + 1) & (N - 1);
            TreeInsert(r);
            ++i;
        }
        coded += static_cast<std::size_t>(i);
        while (i < last) {
            ++i;
            TreeDelete(s);
            s = (s + 1) & (N - 1);
            r = (r + 1) & (N - 1);
            if (--len != 0)
                TreeInsert(r);
        }
        if (progress && inPos >= nextReport) {
            nextReport = inPos + ProgressStep;
            progress(static_cast<std::int64_t>(inPos), static_cast<std::int64_t>(output.size() - start));
        }
    } while (len > 0);
    bits.Flush();
    return coded;
}

tLzhResult TLzhCoder::LzhDecode(std::span<const unsigned char> input, std::size_t size,
                                std::vector<unsigned char>& output, const tLzhProgress& progress)
{
    if (size == 0)
        return tLzhResult::Ok;
    if (size > MaxDecodedSize(input.size()))
        return tLzhResult::Overrun;
    HuffStart();

    // The ring is laid out flat: N bytes of history before the output, so a
    // copy reaching at most N bytes back never wraps. In ring terms the
    // history is 4036 blanks followed by 60 positions not yet written (zeros).
    std::vector<unsigned char> window(N + size);
    std::memset(window.data(), 0, F);
    std::memset(window.data() + F, ' ', N - F);
    unsigned char* out = window.data() + N;

    tBitReader in(input);
    std::size_t count = 0;
    std::size_t nextReport = ProgressStep;
    while (count < size) {
        int node = R;
        int c = Son[R];
        while (c < T) {
            node = c + static_cast<int>(in.Bit());
            c = Son[node];
        }
        c -= T;
        if (Freq[R] == MaxFreq) {
            HuffRebuild();
            node = Parent[c + T];
        }
        HuffIncrement(node);
        if (c < 256) {
            out[count++] = static_cast<unsigned char>(c);
        } else {
            unsigned b = in.Bits8();
            const unsigned u = DistanceCode.DecodeU[b];
            const unsigned extra = DistanceCode.DecodeLength[b] - 2u;
            for (unsigned n = 0; n < extra; ++n)
                b = (b << 1) | in.Bit();
            const std::size_t distance = u * 64u + (b & 63u) + 1u;
            const std::size_t length = static_cast<std::size_t>(c) - 253;
            if (length > size - count)
                return tLzhResult::Overrun;
            unsigned char* dst = out + count;
            const unsigned char* src = dst - distance;
            // Byte by byte: a short distance repeats what was just written.
            for (std::size_t k = 0; k < length; ++k)
                dst[k] = src[k];
            count += length;
        }
        if (in.Overrun())
            return tLzhResult::Overrun;
        if (progress && in.Position() >= nextReport) {
            nextReport = in.Position() + ProgressStep;
            progress(static_cast<std::int64_t>(std::min(in.Position(), input.size())),
                     static_cast<std::int64_t>(count));
        }
    }
    if (in.WholeByteLeft())
        return tLzhResult::Leftover;
    output.insert(output.end(), out, out + size);
    return tLzhResult::Ok;
}

}  // namespace prognova
