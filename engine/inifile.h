// A small INI file of our own: "[Section]" lines followed by "key=value" lines.
// Section and key names are matched without regard to ASCII case, and the first
// of duplicates wins. Every line that is not read or written (comments,
// unknown sections and keys, lines without '=') is kept as it stands. Values
// are kept exactly as they follow the '=', trailing blanks included.
//
// The whole file is held in memory: Load reads it afresh (a missing file reads
// as empty), the Write functions change the lines in memory, Save writes them
// atomically with CR LF line ends.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace prognova {

// A file that cannot be read or written; what() is the failure's own text
// followed by the quoted path.
class tIniError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Files larger than this are refused rather than read into memory.
constexpr std::uintmax_t MaxIniFileSize = 1024 * 1024;

class tIniFile {
public:
    explicit tIniFile(std::string path);

    const std::string& Path() const { return path_; }

    // Reads the file afresh; a missing file gives no lines. Throws tIniError
    // when the file exists but cannot be read or is too large; the lines held
    // before are kept then.
    void Load();
    // Takes the lines from text instead of the file (LF or CR LF line ends).
    void SetText(std::string_view text);
    // The lines joined with CR LF, each line ended.
    std::string Text() const;
    // Writes Text() to a temporary file in the same folder and renames it over
    // the file. Throws tIniError; the file is then left as it was.
    void Save() const;

    // The raw value of a key, when the key exists.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // A missing key reads as def.
    std::string ReadString(std::string_view section, std::string_view key, const std::string& def) const;
    // A missing key or a value that is not an integer reads as def. Decimal,
    // or hexadecimal after "0x"/"0X"; blanks around the number are allowed.
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t def) const;
    // True for any non-zero integer; like ReadInteger otherwise.
    bool ReadBool(std::string_view section, std::string_view key, bool def) const;

    // Replaces the key's line in place, or adds the key at the end of its
    // section, or adds the section at the end of the file. Line breaks in the
    // value become blanks so that a value cannot start a line of its own.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

    const std::vector<std::string>& Lines() const { return lines_; }

private:
    enum class tLineType { Other, Section, Key };
    // What a line is, with its section or key name in lower case; kept
    // beside the lines so that lookups do not parse every line again.
    struct tLineInfo {
        tLineType type = tLineType::Other;
        std::string name;
    };
    static tLineInfo Classify(const std::string& line, bool first);

    // Maps the lower-case names of the first section of each name, and of
    // the first of each key in it, to their lines; rebuilt after lines move.
    void BuildIndex() const;
    // Index of the header line of the first section of that name, or npos.
    std::size_t FindSection(std::string_view section) const;
    // Index of the key's line in the section whose header FindSection gave, or npos.
    std::size_t FindKey(std::size_t header, std::string_view key) const;

    std::string path_;
    std::vector<std::string> lines_;
    std::vector<tLineInfo> info_;
    mutable std::unordered_map<std::string, std::size_t> sections_;
    mutable std::unordered_map<std::string, std::size_t> keys_;  // section + '\n' + key
    mutable bool indexed_ = false;
};

// Integer parsing as ReadInteger does it; nullopt when text is not one.
std::optional<std::int32_t> ParseIniInteger(std::string_view text);

}  // namespace prognova
