// The INI layer alone, fast enough to search deeply: any text, then a script
// of writes. A value written must read back, and at the end the index the
// writes kept up to date must answer every lookup as an index built afresh
// from the written text does, and the text must survive being read again.
//
// Input: the INI text, then (after the first zero byte) the script. Each step
// is one byte (bits 0-1 the operation, bits 2-4 the section), then one byte
// (bits 0-2 the key, bits 3-7 the value's length) and the value's bytes.
// Names come from a small set whose members differ in case only, so that
// lookups match without regard to case.
#include "inifile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using namespace prognova;

namespace {

constexpr std::array<std::string_view, 8> Sections = {"General", "general", "View", "Print",
                                                      "Team",    "TEAM",    "a",    "Font"};
constexpr std::array<std::string_view, 8> Keys = {"Name", "name", "Size", "ZOrder", "x", "X", "ColWidths", "y"};

void Require(bool ok)
{
    if (!ok)
        __builtin_trap();
}

// Every lookup of the written file answers as a file read from its text.
void RequireSameAsReread(const tIniFile& ini)
{
    const std::string text = ini.Text();
    tIniFile reread("unused");
    reread.SetText(text);
    Require(reread.Text() == text);
    for (std::string_view section : Sections)
        for (std::string_view key : Keys)
            Require(ini.Value(section, key) == reread.Value(section, key));
}

std::string Sanitised(std::string_view value)
{
    std::string out(value);
    for (char& c : out)
        if (c == '\r' || c == '\n')
            c = ' ';
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t zero = input.find('\0');
    std::string_view script = zero == std::string_view::npos ? std::string_view() : input.substr(zero + 1);

    tIniFile ini("unused");
    ini.SetText(input.substr(0, zero));

    while (script.size() >= 2) {
        const auto op = static_cast<unsigned char>(script[0]);
        const auto arg = static_cast<unsigned char>(script[1]);
        script.remove_prefix(2);
        const std::string_view section = Sections[(op >> 2) & 7];
        const std::string_view key = Keys[arg & 7];
        const std::string_view value = script.substr(0, arg >> 3);
        script.remove_prefix(value.size());
        switch (op & 3) {
            case 0:
                ini.WriteString(section, key, value);
                Require(ini.ReadString(section, key, "") == Sanitised(value));
                break;
            case 1: {
                const auto number = static_cast<std::int32_t>(
                    static_cast<std::uint32_t>(value.size() > 0 ? static_cast<unsigned char>(value[0]) : 0) *
                    16777619u);
                ini.WriteInteger(section, key, number);
                Require(ini.ReadInteger(section, key, 0) == number);
                break;
            }
            case 2:
                ini.WriteBool(section, key, !value.empty());
                Require(ini.ReadBool(section, key, value.empty()) == !value.empty());
                break;
            default: {
                // A value reads as an integer exactly when it parses as one.
                const std::optional<std::string> raw = ini.Value(section, key);
                const std::optional<std::int32_t> parsed = raw ? ParseIniInteger(*raw) : std::nullopt;
                Require(ini.ReadInteger(section, key, 7) == parsed.value_or(7));
                break;
            }
        }
    }
    RequireSameAsReread(ini);
    return 0;
}
