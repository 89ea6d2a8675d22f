#include "inifile.h"

#include "atomicfile.h"

#include <charconv>
#include <filesystem>
#include <system_error>
#include <utility>

namespace prognova {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The section name of a "[name]" line.
std::optional<std::string_view> SectionName(std::string_view line)
{
    while (!line.empty() && IsBlank(line.front()))
        line.remove_prefix(1);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return TrimBlanks(line.substr(1, close - 1));
}

// The key of a "key=value" line; nullopt for lines without '=' or key.
std::optional<std::string_view> KeyName(std::string_view line)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    const std::string_view key = TrimBlanks(line.substr(0, equals));
    if (key.empty())
        return std::nullopt;
    return key;
}

std::string Quoted(const std::string& path)
{
    return "\"" + path + "\"";
}

std::string Failure(const std::string& what, const std::string& path)
{
    return what + " " + Quoted(path);
}

// Saves the file in one piece: a failure leaves the old file as it was.
void SaveWhole(const std::string& path, std::string_view data)
{
    std::string error;
    if (!WriteFileAtomically(path, data, error))
        throw tIniError(Failure(error, path));
}

}  // namespace

std::optional<std::int32_t> ParseIniInteger(std::string_view text)
{
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty())
        return std::nullopt;
    std::uint64_t magnitude = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (base == 16) {
        // Hexadecimal takes the full 32 bits, as colour values are written.
        if (magnitude > 0xFFFFFFFFu)
            return std::nullopt;
        std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
        if (negative)
            bits = 0u - bits;
        return static_cast<std::int32_t>(bits);
    }
    if (negative) {
        if (magnitude > 2147483648u)
            return std::nullopt;
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude));
    }
    if (magnitude > 2147483647u)
        return std::nullopt;
    return static_cast<std::int32_t>(magnitude);
}

tIniFile::tIniFile(std::string path) : path_(std::move(path)) {}

void tIniFile::Load()
{
    std::error_code ec;
    const fs::file_status status = fs::status(path_, ec);
    if (status.type() == fs::file_type::not_found) {
        lines_.clear();
        info_.clear();
        sections_.clear();
        return;
    }
    // The program's one INI file is the preferences file; whoever loads it
    // reports the failure under its own number.
    std::string text;
    if (const tFileError failure = ReadWholeFile(path_, MaxIniFileSize, {ErrPrefsRead, ErrPrefsRead}, text))
        throw tIniError(Failure(failure.Detail, path_));
    SetText(text);
}

void tIniFile::SetText(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
    }
    std::vector<tLineInfo> info;
    info.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        info.push_back(Classify(lines[i], i == 0));
    lines_ = std::move(lines);
    info_ = std::move(info);
    BuildIndex();
}

std::string tIniFile::Text() const
{
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void tIniFile::Save() const
{
    SaveWhole(path_, Text());
}

tIniFile::tLineInfo tIniFile::Classify(std::string_view line, bool first)
{
    std::string_view content = line;
    // An editor may have put a byte-order mark in front of the first line.
    if (first && content.substr(0, Utf8Bom.size()) == Utf8Bom)
        content.remove_prefix(Utf8Bom.size());
    tLineInfo info;
    std::optional<std::string_view> name = SectionName(content);
    if (name) {
        info.type = tLineType::Section;
    } else if ((name = KeyName(content))) {
        info.type = tLineType::Key;
    } else {
        return info;
    }
    // The name is a view into line.
    info.nameStart = static_cast<std::size_t>(name->data() - line.data());
    info.nameSize = name->size();
    return info;
}

std::string_view tIniFile::NameOf(std::size_t line) const
{
    return std::string_view(lines_[line]).substr(info_[line].nameStart, info_[line].nameSize);
}

std::size_t tIniFile::tNoCaseHash::operator()(std::string_view name) const noexcept
{
    // FNV-1a over the lower-case bytes.
    std::uint64_t hash = 14695981039346656037u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(LowerAscii(c));
        hash *= 1099511628211u;
    }
    return static_cast<std::size_t>(hash);
}

bool tIniFile::tNoCaseEqual::operator()(std::string_view a, std::string_view b) const noexcept
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

void tIniFile::BuildIndex()
{
    sections_.clear();
    // The section the lines are in when it is the first of its name.
    tSectionIndex* current = nullptr;
    for (std::size_t i = 0; i < info_.size(); ++i) {
        if (info_[i].type == tLineType::Section) {
            const auto [entry, added] = sections_.try_emplace(std::string(NameOf(i)));
            current = added ? &entry->second : nullptr;
            if (current)
                current->header = i;
        } else if (info_[i].type == tLineType::Key && current) {
            current->keys.try_emplace(std::string(NameOf(i)), i - current->header);  // the first of duplicates stays
        }
    }
}

const tIniFile::tSectionIndex* tIniFile::FindSection(std::string_view section) const
{
    const auto found = sections_.find(section);
    return found == sections_.end() ? nullptr : &found->second;
}

std::size_t tIniFile::FindKey(const tSectionIndex& section, std::string_view key)
{
    const auto found = section.keys.find(key);
    return found == section.keys.end() ? std::string::npos : section.header + found->second;
}

std::optional<std::string> tIniFile::Value(std::string_view section, std::string_view key) const
{
    const tSectionIndex* found = FindSection(section);
    if (!found)
        return std::nullopt;
    const std::size_t line = FindKey(*found, key);
    if (line == std::string::npos)
        return std::nullopt;
    const std::string& text = lines_[line];
    return text.substr(text.find('=') + 1);
}

std::string tIniFile::ReadString(std::string_view section, std::string_view key, const std::string& def) const
{
    auto value = Value(section, key);
    return value ? std::move(*value) : def;
}

std::int32_t tIniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t def) const
{
    const auto value = Value(section, key);
    if (!value)
        return def;
    return ParseIniInteger(*value).value_or(def);
}

bool tIniFile::ReadBool(std::string_view section, std::string_view key, bool def) const
{
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void tIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    std::string line;
    line.reserve(key.size() + 1 + value.size());
    line.append(key);
    line += '=';
    for (char c : value)
        line += (c == '\r' || c == '\n') ? ' ' : c;

    const auto found = sections_.find(section);
    if (found == sections_.end()) {
        const std::string headerLine = "[" + std::string(section) + "]";
        const std::size_t first = lines_.size();
        info_.push_back(Classify(headerLine, lines_.empty()));
        lines_.push_back(headerLine);
        info_.push_back(Classify(line, false));
        lines_.push_back(std::move(line));
        if (info_[first].type == tLineType::Section) {
            const auto [entry, added] = sections_.try_emplace(std::string(NameOf(first)));
            if (added) {
                entry->second.header = first;
                if (info_[first + 1].type == tLineType::Key)
                    entry->second.keys.try_emplace(std::string(NameOf(first + 1)), 1);
            }
        }
        return;
    }
    tSectionIndex& current = found->second;
    const std::size_t header = current.header;
    const std::size_t existing = FindKey(current, key);
    if (existing != std::string::npos) {
        info_[existing] = Classify(line, false);
        lines_[existing] = std::move(line);
        return;
    }
    // After the section's last line that is not blank, so that a blank line
    // separating it from the next section stays where it is.
    std::size_t end = header + 1;
    while (end < lines_.size() && info_[end].type != tLineType::Section)
        ++end;
    while (end > header + 1 && TrimBlanks(lines_[end - 1]).empty())
        --end;
    info_.insert(info_.begin() + static_cast<std::ptrdiff_t>(end), Classify(line, false));
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(end), std::move(line));
    // The lines from end on moved down by one: the sections after this one
    // with their keys, and keys of this one that a line turned into a section
    // header by an earlier write left behind end.
    for (auto& entry : sections_)
        entry.second.header += entry.second.header >= end ? 1 : 0;
    for (auto& entry : current.keys)
        entry.second += header + entry.second >= end ? 1 : 0;
    // The new key is the first of its name in the first section of its name.
    if (info_[end].type == tLineType::Key)
        current.keys.try_emplace(std::string(NameOf(end)), end - header);
}

void tIniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    WriteString(section, key, std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

void tIniFile::WriteBool(std::string_view section, std::string_view key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

}  // namespace prognova
