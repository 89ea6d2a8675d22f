#include "inifile.h"

#include "atomicfile.h"
#include "numbertext.h"

#include <algorithm>
#include <array>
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

// ASCII lower case by table, so that hashing and comparing names branch
// once per byte at most.
constexpr std::array<unsigned char, 256> LowerTable = [] {
    std::array<unsigned char, 256> table{};
    for (std::size_t c = 0; c < table.size(); ++c)
        table[c] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return table;
}();

unsigned char LowerAscii(char c)
{
    return LowerTable[static_cast<unsigned char>(c)];
}

// FNV-1a over the lower-case bytes.
std::size_t NoCaseHash(std::string_view name)
{
    std::uint64_t hash = 14695981039346656037u;
    for (char c : name) {
        hash ^= LowerAscii(c);
        hash *= 1099511628211u;
    }
    return static_cast<std::size_t>(hash);
}

bool NoCaseEqual(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // Names are mostly looked up as they are written.
    if (a == b)
        return true;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

// "key=value", line breaks in the value turned into blanks, into line
// (reusing its buffer).
void AssignLine(std::string& line, std::string_view key, std::string_view value)
{
    line.assign(key);
    line += '=';
    line.append(value);
    for (std::size_t i = key.size() + 1; i < line.size(); ++i) {
        if (line[i] == '\r' || line[i] == '\n')
            line[i] = ' ';
    }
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

// Saves the file in one piece: a failure leaves the old file as it was. A
// text that Load would refuse as too large is not written at all, so the
// file stays one the program reads.
void SaveWhole(const std::string& path, std::string_view data)
{
    if (data.size() > MaxIniFileSize)
        throw tIniError(Failure("File too large to be read back (" + std::to_string(data.size()) +
                                    " bytes, more than " + std::to_string(MaxIniFileSize) + ")",
                                path));
    std::string error;
    if (!WriteFileAtomically(path, data, error))
        throw tIniError(Failure(error, path));
}

// Why text cannot be settings: a control character other than a tab or a
// line end, which no settings file holds but every binary file does. Empty
// when it can be.
std::string NotSettingsText(std::string_view text)
{
    std::size_t line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            ++line;
        else if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7F) {
            static constexpr char Hex[] = "0123456789ABCDEF";
            return std::string("Not a settings file (byte 0x") + Hex[c >> 4] + Hex[c & 0xF] + " on line " +
                   std::to_string(line) + "), left as it is";
        }
    }
    return {};
}

}  // namespace

std::optional<std::int32_t> ParseIniInteger(std::string_view text)
{
    return ReadWholeNumber(TrimBlanks(text), tHexPrefix::Allowed);
}

tIniFile::tIniFile(std::string path) : path_(std::move(path)) {}

void tIniFile::Load()
{
    std::error_code ec;
    const fs::file_status status = fs::status(path_, ec);
    if (status.type() == fs::file_type::not_found) {
        lines_.clear();
        info_.clear();
        BuildIndex();
        return;
    }
    // The program's one INI file is the preferences file; whoever loads it
    // reports the failure under its own number.
    std::string text;
    if (const tFileError failure = ReadWholeFile(path_, MaxIniFileSize, {ErrPrefsRead, ErrPrefsRead}, text))
        throw tIniError(Failure(failure.Detail, path_));
    if (const std::string why = NotSettingsText(text); !why.empty())
        throw tIniError(Failure(why, path_));
    SetText(text);
}

void tIniFile::SetText(std::string_view text)
{
    // A line ends with CR LF, LF or CR alone, whichever editor wrote it.
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crLf ? 2 : 1));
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
    std::size_t size = 0;
    for (const std::string& line : lines_)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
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

void tIniFile::tNameIndex::Clear(std::size_t count, std::size_t nameBytes)
{
    names_.clear();
    names_.reserve(nameBytes);
    entries_.clear();
    entries_.reserve(count);
    Rehash(count);
}

void tIniFile::tNameIndex::Rehash(std::size_t count)
{
    // At most half the slots are taken, so that probes stay short.
    std::size_t size = 32;
    while (size < 2 * count)
        size *= 2;
    slots_.assign(size, 0);
    const std::size_t mask = size - 1;
    for (std::size_t e = 0; e < entries_.size(); ++e) {
        std::size_t i = entries_[e].hash & mask;
        while (slots_[i] != 0)
            i = (i + 1) & mask;
        slots_[i] = e + 1;
    }
}

std::size_t tIniFile::tNameIndex::Slot(std::size_t hash, std::size_t group, std::string_view name) const
{
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        if (slots_[i] == 0)
            return i;
        const tEntry& entry = entries_[slots_[i] - 1];
        if (entry.hash == hash && entry.group == group &&
            NoCaseEqual(std::string_view(names_).substr(entry.nameStart, entry.nameSize), name))
            return i;
    }
}

namespace {

std::size_t GroupHash(std::size_t group, std::string_view name)
{
    return NoCaseHash(name) ^ (group * 0x9E3779B97F4A7C15u);
}

}  // namespace

const std::size_t* tIniFile::tNameIndex::Find(std::size_t group, std::string_view name) const
{
    if (slots_.empty())
        return nullptr;
    const std::size_t slot = Slot(GroupHash(group, name), group, name);
    return slots_[slot] == 0 ? nullptr : &entries_[slots_[slot] - 1].value;
}

bool tIniFile::tNameIndex::Add(std::size_t group, std::string_view name, std::size_t value)
{
    if (2 * (entries_.size() + 1) > slots_.size())
        Rehash(2 * (entries_.size() + 1));
    const std::size_t hash = GroupHash(group, name);
    const std::size_t slot = Slot(hash, group, name);
    if (slots_[slot] != 0)
        return false;
    entries_.push_back({hash, group, names_.size(), name.size(), value});
    names_.append(name);
    slots_[slot] = entries_.size();
    return true;
}

void tIniFile::BuildIndex()
{
    std::size_t sectionCount = 0;
    std::size_t sectionBytes = 0;
    std::size_t keyCount = 0;
    std::size_t keyBytes = 0;
    for (const tLineInfo& info : info_) {
        if (info.type == tLineType::Section) {
            ++sectionCount;
            sectionBytes += info.nameSize;
        } else if (info.type == tLineType::Key) {
            ++keyCount;
            keyBytes += info.nameSize;
        }
    }
    headers_.clear();
    headers_.reserve(sectionCount);
    sections_.Clear(sectionCount, sectionBytes);
    keys_.Clear(keyCount, keyBytes);
    // The section the lines are in when it is the first of its name.
    std::size_t current = std::string::npos;
    for (std::size_t i = 0; i < info_.size(); ++i) {
        if (info_[i].type == tLineType::Section) {
            current = sections_.Add(0, NameOf(i), headers_.size()) ? headers_.size() : std::string::npos;
            if (current != std::string::npos)
                headers_.push_back(i);
        } else if (info_[i].type == tLineType::Key && current != std::string::npos) {
            keys_.Add(current, NameOf(i), i - headers_[current]);  // the first of duplicates stays
        }
    }
}

std::size_t tIniFile::FindSection(std::string_view section) const
{
    const std::size_t* number = sections_.Find(0, section);
    return number ? *number : std::string::npos;
}

std::size_t tIniFile::FindKey(std::size_t section, std::string_view key) const
{
    const std::size_t* offset = keys_.Find(section, key);
    return offset ? headers_[section] + *offset : std::string::npos;
}

std::optional<std::string> tIniFile::Value(std::string_view section, std::string_view key) const
{
    const std::size_t number = FindSection(section);
    if (number == std::string::npos)
        return std::nullopt;
    const std::size_t line = FindKey(number, key);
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
    const std::size_t number = FindSection(section);
    if (number == std::string::npos) {
        const std::string headerLine = "[" + std::string(section) + "]";
        const std::size_t first = lines_.size();
        info_.push_back(Classify(headerLine, lines_.empty()));
        lines_.push_back(headerLine);
        lines_.emplace_back();
        AssignLine(lines_.back(), key, value);
        info_.push_back(Classify(lines_.back(), false));
        if (info_[first].type == tLineType::Section && sections_.Add(0, NameOf(first), headers_.size())) {
            headers_.push_back(first);
            if (info_[first + 1].type == tLineType::Key)
                keys_.Add(headers_.size() - 1, NameOf(first + 1), 1);
        }
        return;
    }
    const std::size_t header = headers_[number];
    const std::size_t existing = FindKey(number, key);
    if (existing != std::string::npos) {
        AssignLine(lines_[existing], key, value);
        info_[existing] = Classify(lines_[existing], false);
        return;
    }
    // After the section's last line that is not blank, so that a blank line
    // separating it from the next section stays where it is.
    std::size_t stop = header + 1;
    while (stop < lines_.size() && info_[stop].type != tLineType::Section)
        ++stop;
    std::size_t end = stop;
    while (end > header + 1 && TrimBlanks(lines_[end - 1]).empty())
        --end;
    std::string line;
    AssignLine(line, key, value);
    info_.insert(info_.begin() + static_cast<std::ptrdiff_t>(end), Classify(line, false));
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(end), std::move(line));
    // The lines from end on moved down by one: the sections after this one,
    // whose keys move with them.
    for (std::size_t& h : headers_)
        h += h >= end ? 1 : 0;
    // This section's keys lie before the next indexed header; they can lie
    // behind end only when the scan stopped at a key line that a write
    // turned into a section line.
    if (stop < lines_.size() - 1) {
        const std::size_t next = FindSection(NameOf(stop + 1));
        if (next == std::string::npos || headers_[next] != stop + 1) {
            keys_.ForEach([&](std::size_t group, std::size_t& offset) {
                if (group == number && header + offset >= end)
                    ++offset;
            });
        }
    }
    // The new key is the first of its name in the first section of its name.
    if (info_[end].type == tLineType::Key)
        keys_.Add(number, NameOf(end), end - header);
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
