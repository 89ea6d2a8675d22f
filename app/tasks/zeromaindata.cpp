#include "tasks/zeromaindata.h"

#include "atomicfile.h"
#include "datafile.h"
#include "defines.h"
#include "messages.h"
#include "schedule.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace prognova {

namespace {

constexpr const char* CrLf = "\r\n";
constexpr const char* EndOfFile = "Unexpected end of file";

struct tReadFailure {
    std::string Text;
};

// Reads a data file as the data-file reader does: numbers are tokens split at
// blanks, tabs and line ends; after a line's fields the rest of it is skipped.
class tTokenCursor {
public:
    explicit tTokenCursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }

    std::string_view Token()
    {
        while (pos_ < text_.size() && IsSpace(text_[pos_]))
            ++pos_;
        if (pos_ >= text_.size())
            throw tReadFailure{EndOfFile};
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !IsSpace(text_[pos_]))
            ++pos_;
        return text_.substr(start, pos_ - start);
    }

    double Real()
    {
        const std::string_view token = Token();
        double value = 0.0;
        const char* first = token.data();
        if (!token.empty() && token.front() == '+')
            ++first;
        const auto [end, ec] = std::from_chars(first, token.data() + token.size(), value);
        if (ec != std::errc() || end != token.data() + token.size() || !std::isfinite(value))
            throw tReadFailure{"'" + std::string(token) + "' is not a valid floating point value"};
        return value;
    }

    long long Int()
    {
        const std::string_view token = Token();
        long long value = 0;
        const char* first = token.data();
        if (!token.empty() && token.front() == '+')
            ++first;
        const auto [end, ec] = std::from_chars(first, token.data() + token.size(), value);
        if (ec != std::errc() || end != token.data() + token.size())
            throw tReadFailure{"'" + std::string(token) + "' is not a valid integer value"};
        return value;
    }

    // The rest of the current line, without its end; moves past the line end.
    std::string_view Line()
    {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != '\n' && text_[pos_] != '\r')
            ++pos_;
        const std::string_view line = text_.substr(start, pos_ - start);
        SkipLineEnd();
        return line;
    }

    void SkipLine() { Line(); }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    void SkipLineEnd()
    {
        if (pos_ < text_.size() && text_[pos_] == '\r')
            ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n')
            ++pos_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

std::string Folder(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string Quoted(const std::string& path)
{
    return "\"" + path + "\"";
}

std::string FileNamePart(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

}  // namespace

bool NextSeasonLabel(std::string_view label, std::string& next)
{
    const std::size_t dash = label.find('-');
    if (dash == std::string_view::npos || dash == 0 || label.size() < dash + 3)
        return false;
    int first = 0;
    const std::string_view a = label.substr(0, dash);
    const auto [endA, ecA] = std::from_chars(a.data(), a.data() + a.size(), first);
    const std::string_view b = label.substr(dash + 1, 2);
    int second = 0;
    const auto [endB, ecB] = std::from_chars(b.data(), b.data() + b.size(), second);
    if (ecA != std::errc() || endA != a.data() + a.size() || ecB != std::errc() || endB != b.data() + b.size() ||
        first < 0 || first >= 99999 || second < 0)
        return false;
    const int nextSecond = (second + 1) % 100;
    next = std::to_string(first + 1) + "-" + (nextSecond < 10 ? "0" : "") + std::to_string(nextSecond);
    return true;
}

tZeroResult ZeroMainDataText(std::string_view input, bool keep)
{
    tZeroResult result;
    tTokenCursor in(input);
    try {
        const double version = in.Real();
        in.SkipLine();
        const double tenths = std::nearbyint(version * 10.0);
        if (tenths < 51.0 || tenths >= 60.0) {
            result.Number = ErrDataFileVersion;
            return result;
        }
        const std::string_view kind = in.Line();
        if (kind != "MD" && kind != "AD") {
            result.Number = ErrArchiveInvalid;
            return result;
        }
        const bool archive = kind == "AD";

        std::string out;
        out += DataFileVersion;
        out += CrLf;
        out += "MD";
        out += CrLf;
        const long long n = in.Int();
        in.SkipLine();
        if (n < 1 || n > MaxDataFileTeams)
            throw tReadFailure{"Invalid team count"};
        out += FormatInt(n);
        out += CrLf;
        for (long long i = 1; i <= n; ++i) {
            double ratings[3] = {};
            for (double& rating : ratings)
                rating = in.Real();
            for (int k = 0; k < 3; ++k)  // win fraction, points for and against
                in.Real();
            for (int k = 0; k < 3; ++k)  // wins, losses, ties
                in.Int();
            const long long order = in.Int();
            in.SkipLine();
            if (keep) {
                for (double rating : ratings)
                    out += FormatScientific23(rating);
            } else {
                out += "100 101 99 ";
            }
            for (int k = 0; k < 6; ++k)
                out += FormatInt(0, 2);
            out += FormatInt(order, 3);
            out += CrLf;
        }
        const std::string_view sortLine = in.Line();
        if (sortLine.empty())
            throw tReadFailure{EndOfFile};
        out += sortLine.front();
        out += CrLf;
        if (in.AtEnd())
            throw tReadFailure{EndOfFile};
        in.SkipLine();  // the week average
        out += FormatInt(0, 3);
        out += CrLf;
        const auto skipRecords = [&in] {
            const long long count = in.Int();
            in.SkipLine();
            if (count < 0)
                throw tReadFailure{"Invalid record count"};
            for (long long k = 0; k < count; ++k) {
                if (in.AtEnd())
                    throw tReadFailure{EndOfFile};
                in.SkipLine();
            }
        };
        if (archive)
            skipRecords();
        skipRecords();
        out += FormatInt(0, 2);
        out += CrLf;
        if (in.AtEnd())
            throw tReadFailure{EndOfFile};
        out += FormatInt(in.Int());
        in.SkipLine();
        out += CrLf;
        if (in.AtEnd())
            throw tReadFailure{EndOfFile};
        in.SkipLine();  // the week code
        out += FormatInt(1, 2);
        out += CrLf;
        if (in.AtEnd())
            throw tReadFailure{EndOfFile};
        std::string label;
        if (!NextSeasonLabel(in.Line(), label))
            throw tReadFailure{"Invalid season label"};
        out += label;
        out += CrLf;
        result.Text = std::move(out);
    } catch (const tReadFailure& failure) {
        result.Number = ErrZeroReadWrite;
        result.Detail = failure.Text;
        result.Text.clear();
    }
    return result;
}

bool UpdateMainData(const std::string& inputPath, bool keep, std::string& written)
{
    std::error_code ec;
    if (inputPath.empty() || !std::filesystem::is_regular_file(inputPath, ec)) {
        SayError(ErrChosenFileMissing);
        return false;
    }
    if (SameNameIgnoringCase(FileNamePart(inputPath), TempFileName)) {
        SayError(ErrZeroReadWrite, "The temporary file \"" + std::string(TempFileName) + "\" cannot be zeroed. ");
        return false;
    }
    std::string input;
    if (const tFileError failed =
            ReadWholeFile(inputPath, MaxDataFileBytes, {ErrZeroReadWrite, ErrZeroReadWrite}, input)) {
        SayError(failed);
        return false;
    }
    const tZeroResult zeroed = ZeroMainDataText(input, keep);
    if (zeroed.Number != 0) {
        SayError(zeroed.Number, zeroed.Detail);
        return false;
    }

    std::string failure;
    const std::string folder = Folder(inputPath);
    const std::string tempPath = folder + TempFileName;
    const std::string mainPath = folder + MainDataFileName;
    const std::string oldPath = folder + OldMainFileName;
    // Each failure names its step and its file. The temporary file and the
    // old copy are the program's own: written as plain files, never through
    // a link that happens to bear their names.
    tPendingFile temp;
    if (!temp.Prepare(tempPath, zeroed.Text, failure, tLinkRule::Replace) || !temp.Commit(failure)) {
        const tWriteStep step = temp.FailedStep();
        SayError(step == tWriteStep::Write    ? ErrZeroReadWrite
                 : step == tWriteStep::Rename ? ErrZeroRenameTemp
                                              : ErrZeroTempOpen,
                 (step == tWriteStep::Write ? "Writing " : "") + Quoted(tempPath) + " (" + failure + ")");
        return false;
    }
    // The season being replaced is kept as the old copy before anything
    // replaces it; without that copy nothing is replaced.
    if (std::filesystem::exists(mainPath, ec)) {
        std::string current;
        if (const tFileError failed =
                ReadWholeFile(mainPath, MaxDataFileBytes, {ErrZeroReadWrite, ErrZeroReadWrite}, current)) {
            SayError(ErrZeroReadWrite, "Reading " + Quoted(mainPath) + " (" + failed.Detail + ")");
            return false;
        }
        tPendingFile old;
        if (!old.Prepare(oldPath, current, failure, tLinkRule::Replace)) {
            if (old.FailedStep() == tWriteStep::Refused)
                SayError(ErrZeroDeleteOld, Quoted(oldPath) + " (" + failure + ")");
            else
                SayError(ErrZeroReadWrite, "Writing " + Quoted(oldPath) + " (" + failure + ")");
            return false;
        }
        if (!old.Commit(failure)) {
            SayError(ErrZeroDeleteOld, Quoted(oldPath) + " (" + failure + ")");
            return false;
        }
    }
    // The new season is written where the main data file is, like every
    // save: through a link to the file it leads to, never over a file the
    // user made read-only. The temporary file has then served.
    tPendingFile main;
    if (!main.Prepare(mainPath, zeroed.Text, failure) || !main.Commit(failure)) {
        const tWriteStep step = main.FailedStep();
        SayError(step == tWriteStep::Write  ? ErrZeroReadWrite
                 : step == tWriteStep::Open ? ErrZeroTempOpen
                                            : ErrZeroRenameTemp,
                 (step == tWriteStep::Write ? "Writing " : "") + Quoted(mainPath) + " (" + failure + ")");
        return false;
    }
    std::remove(tempPath.c_str());
    written = mainPath;
    return true;
}

}  // namespace prognova
