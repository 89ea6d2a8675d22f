// A small INI file of our own: "[Section]" lines followed by "key=value" lines.
// Section and key names compare ASCII case-insensitively; of duplicates the
// first wins. Every line that is not read or written (comments,
// unknown sections and keys, lines without '=') is kept as it stands. Values
// are kept exactly as they follow the '=', trailing blanks included.
//
// The whole file is held in memory: Load reads it afresh (a missing file reads
// as empty; CR LF, LF and CR alone all end a line), the Write functions change
// the lines in memory, Save writes them atomically with CR LF line ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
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
    // when the file exists but cannot be read, is too large or holds control
    // characters that no settings text has (a binary file); the lines held
    // before are kept then, and since every writer loads first, such a file
    // is never written over.
    void Load();
    // Takes the lines from text instead of the file.
    void SetText(std::string_view text);
    // The lines joined with CR LF, each line ended.
    std::string Text() const;
    // Writes Text() to a temporary file in the same folder and renames it over
    // the file. Throws tIniError; the file is then left as it was. A text
    // larger than MaxIniFileSize, which Load would refuse, is not written.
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
    enum class tLineType : std::uint8_t { Other, Section, Key };
    // What a line is, and where its section or key name lies in it; kept
    // beside the lines so that nothing parses a line twice.
    struct tLineInfo {
        tLineType type = tLineType::Other;
        std::size_t nameStart = 0;
        std::size_t nameSize = 0;
    };
    static tLineInfo Classify(std::string_view line, bool first);
    std::string_view NameOf(std::size_t line) const;

    // Names of one group (a section's keys, or the sections) mapped to
    // numbers, matched without regard to ASCII case. Open addressing over
    // copies of the names kept in one buffer: a lookup copies nothing and
    // building it allocates a handful of times. Nothing is ever removed.
    class tNameIndex {
    public:
        // Empties it, with room for count names of nameBytes bytes in all.
        void Clear(std::size_t count, std::size_t nameBytes);
        // The number stored under (group, name), or nullptr.
        const std::size_t* Find(std::size_t group, std::string_view name) const;
        // Stores value under (group, name) unless something is stored there;
        // true when stored.
        bool Add(std::size_t group, std::string_view name, std::size_t value);
        // Calls f(group, value) for every entry.
        template <typename F>
        void ForEach(F f)
        {
            for (tEntry& entry : entries_)
                f(entry.group, entry.value);
        }

    private:
        struct tEntry {
            std::size_t hash = 0;
            std::size_t group = 0;
            std::size_t nameStart = 0;  // in names_
            std::size_t nameSize = 0;
            std::size_t value = 0;
        };
        std::size_t Slot(std::size_t hash, std::size_t group, std::string_view name) const;
        // Spreads the entries over slots for count entries.
        void Rehash(std::size_t count);

        std::string names_;
        std::vector<tEntry> entries_;
        std::vector<std::size_t> slots_;  // entry number + 1; 0 is free
    };

    // Indexes every line; built once when the lines are taken in, then kept
    // up to date by the writes.
    void BuildIndex();
    // The section's number in headers_, or npos.
    std::size_t FindSection(std::string_view section) const;
    // Index of the key's line in that section, or npos.
    std::size_t FindKey(std::size_t section, std::string_view key) const;

    std::string path_;
    std::vector<std::string> lines_;
    std::vector<tLineInfo> info_;
    // The header lines of the first section of each name, numbered in the
    // order they were indexed; sections_ maps their names (group 0) to
    // those numbers, keys_ maps the first of each key of such a section
    // (group: the section's number) to the distance of its line from the
    // header, so that a key added at a section's end moves only the
    // headers after it.
    std::vector<std::size_t> headers_;
    tNameIndex sections_;
    tNameIndex keys_;
};

// Integer parsing as ReadInteger does it; nullopt when text is not one.
std::optional<std::int32_t> ParseIniInteger(std::string_view text);

}  // namespace prognova
