// The data file reader's text cursor: the text read token by token and line
// by line (LF or CR LF), and a line of fields read as one, every failure
// naming its line and field. The reader (datafilereader.cpp) alone uses it.
#pragma once

#include "datafile.h"
#include "messages.h"
#include "numbertext.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace prognova {

inline constexpr const char* UnexpectedEnd = "Unexpected end of file";
inline constexpr const char* InvalidNumber = "Invalid numeric input";

[[noreturn]] inline void Fail(std::string detail, int number = 0)
{
    throw tFileError{number, std::move(detail)};
}

inline std::string Decimal(std::int64_t value)
{
    return FormatInt(value);
}

// Tokens split at blanks, tabs and line ends; lines end with LF or CR LF.
// Every failure names the line (1-based) and the field it was reading.
class tTextCursor {
public:
    // A carriage return that a line feed does not follow ends no line here
    // (the program reads CR LF and LF line ends): the read fails where it
    // meets the first one, so a file with CR line ends is refused with the
    // line and field it was at, not read as one long line.
    explicit tTextCursor(std::string_view text) : text_(text)
    {
        for (std::size_t i = text.find('\r'); i != std::string_view::npos; i = text.find('\r', i + 1))
            if (i + 1 < text.size() && text[i + 1] != '\n') {
                loneCr_ = i;
                break;
            }
    }

    bool AtEnd() const { return pos_ >= text_.size(); }
    // The line the next read starts on, and the line of the token read last.
    std::int64_t LineNumber() const { return line_; }
    std::int64_t TokenLine() const { return tokenLine_; }

    [[noreturn]] void FailAt(std::int64_t line, std::string_view field, std::string_view message) const
    {
        Fail("Line " + Decimal(line) + ", " + std::string(field) + ": " + std::string(message));
    }

    [[noreturn]] void FailHere(std::string_view field, std::string_view message) const
    {
        FailAt(line_, field, message);
    }

    void RequireMore(std::string_view field)
    {
        field_ = field;
        if (AtEnd())
            FailHere(field, UnexpectedEnd);
    }

    std::string_view Token(std::string_view field)
    {
        field_ = field;
        while (pos_ < text_.size() && IsSeparator(text_[pos_])) {
            RefuseLoneCr(pos_, pos_ + 1);
            Advance();
        }
        if (pos_ >= text_.size())
            FailHere(field, UnexpectedEnd);
        tokenLine_ = line_;
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !IsSeparator(text_[pos_]))
            ++pos_;
        lastToken_ = text_.substr(start, pos_ - start);
        return lastToken_;
    }
    // The token read last, for a message that quotes it.
    std::string_view LastToken() const { return lastToken_; }

    // The fields of the current line; the cursor moves to the next line.
    std::vector<std::string_view> LineTokens()
    {
        const std::size_t lf = text_.find('\n', pos_);
        const std::size_t end = lf == std::string_view::npos ? text_.size() : lf;
        RefuseLoneCr(pos_, end);
        std::vector<std::string_view> tokens;
        std::size_t i = pos_;
        while (i < end) {
            while (i < end && IsSeparator(text_[i]))
                ++i;
            const std::size_t start = i;
            while (i < end && !IsSeparator(text_[i]))
                ++i;
            if (i > start)
                tokens.push_back(text_.substr(start, i - start));
        }
        SkipLine();
        return tokens;
    }

    void SkipLine()
    {
        const std::size_t lf = text_.find('\n', pos_);
        RefuseLoneCr(pos_, lf == std::string_view::npos ? text_.size() : lf);
        if (lf == std::string_view::npos) {
            pos_ = text_.size();
        } else {
            pos_ = lf + 1;
            ++line_;
        }
    }

    // The rest of the current line, without its line end.
    std::string_view RawLine()
    {
        const std::size_t lf = text_.find('\n', pos_);
        const std::size_t end = lf == std::string_view::npos ? text_.size() : lf;
        RefuseLoneCr(pos_, end);
        std::string_view line = text_.substr(pos_, end - pos_);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        SkipLine();
        return line;
    }

    // The rest of the current line; more than maxLength characters fails.
    // Characters are counted as the file stores them, in UTF-8: a byte that
    // continues a character is not one of its own.
    std::string Line(std::string_view field, std::size_t maxLength)
    {
        field_ = field;
        const std::int64_t line = line_;
        const std::string_view text = RawLine();
        const std::size_t characters = SeasonLabelCharacters(text);
        if (characters > maxLength)
            FailAt(line, field,
                   Decimal(static_cast<std::int64_t>(characters)) + " characters, more than " +
                       Decimal(static_cast<std::int64_t>(maxLength)));
        return std::string(text);
    }

    std::int32_t Int(std::string_view field)
    {
        const std::string_view token = Token(field);
        return ParseInt(token, tokenLine_, field);
    }
    double Real(std::string_view field)
    {
        const std::string_view token = Token(field);
        return ParseReal(token, tokenLine_, field);
    }

    // A whole number within 32 bits.
    std::int32_t ParseInt(std::string_view token, std::int64_t line, std::string_view field) const
    {
        const std::optional<std::int32_t> value = ReadWholeNumber(token);
        if (!value)
            FailAt(line, field, std::string(InvalidNumber) + " " + QuotedValue(token));
        return *value;
    }

    // Decimal or scientific notation; finite.
    double ParseReal(std::string_view token, std::int64_t line, std::string_view field) const
    {
        const std::optional<double> value = ReadRealNumber(token);
        if (!value)
            FailAt(line, field, std::string(InvalidNumber) + " " + QuotedValue(token));
        return *value;
    }

private:
    static bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    // Fails when the lone carriage return lies in [from, to).
    void RefuseLoneCr(std::size_t from, std::size_t to) const
    {
        if (loneCr_ >= from && loneCr_ < to)
            FailHere(field_.empty() ? std::string_view("line end") : field_,
                     "the line ends with a carriage return alone; line ends must be CR LF or LF");
    }

    void Advance()
    {
        if (text_[pos_] == '\n')
            ++line_;
        ++pos_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::int64_t line_ = 1;
    std::int64_t tokenLine_ = 1;  // the line of the token read last
    std::size_t loneCr_ = std::string_view::npos;
    std::string field_;  // the field read last
    std::string_view lastToken_;
};

// A line of fields, each read from its own token of one line of the file. A
// line with too few fields fails with what it held; the reads name the line.
class tFieldLine {
public:
    tFieldLine(tTextCursor& in, std::string what, std::size_t fields, std::string_view countNote)
        : in_(in), what_(std::move(what)), line_(in.LineNumber())
    {
        in.RequireMore(what_);
        tokens_ = in.LineTokens();
        if (tokens_.size() < fields)
            in.FailAt(line_, what_,
                      "the line holds " + Decimal(static_cast<std::int64_t>(tokens_.size())) + " of its " +
                          Decimal(static_cast<std::int64_t>(fields)) + " fields" + std::string(countNote));
    }

    std::int32_t Int(std::string_view field) { return in_.ParseInt(tokens_[next_++], line_, Name(field)); }
    double Real(std::string_view field) { return in_.ParseReal(tokens_[next_++], line_, Name(field)); }
    [[noreturn]] void Fail(std::string_view field, std::string_view message) const
    {
        in_.FailAt(line_, Name(field), message);
    }
    // Fail for one field, for the checks that take a failure to call.
    std::function<void(std::string_view)> FailOn(const char* field) const
    {
        return [this, field](std::string_view message) { Fail(field, message); };
    }

private:
    std::string Name(std::string_view field) const { return std::string(field) + " of " + what_; }

    tTextCursor& in_;
    std::string what_;
    std::int64_t line_;
    std::vector<std::string_view> tokens_;
    std::size_t next_ = 0;
};

}  // namespace prognova
