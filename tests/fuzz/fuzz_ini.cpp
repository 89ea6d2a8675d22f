// Runs the INI reader with the preferences and window-layout readers on top
// over arbitrary text, then checks that writing what was read settles: once
// written twice, reading and writing again gives the same text. (The first
// rewrite may still change a layout: a list that did not parse is written as
// zeros, and the record may then pass its checks.) A text the preferences
// reader refuses (a value beyond its bound) ends the round trip.
#include "inifile.h"
#include "prefs.h"
#include "winlayout.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace prognova;

namespace {

std::string ReadAndWrite(std::string_view text, bool inches)
{
    tIniFile ini("unused");
    ini.SetText(text);
    tPrefsRec prefs;
    tSchedPrintLayouts sched;
    tNameStyle nameStyle{};
    ReadPrefsFromIni(ini, inches, prefs, sched, nameStyle);
    tWinLayoutRec layout;
    std::int32_t namesLength = 0;
    (void)ReadWinLayoutFromIni(ini, layout, namesLength);
    WritePrefsToIni(ini, prefs, sched);
    WriteWinLayoutToIni(ini, layout, namesLength);
    return ini.Text();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool inches = size % 2 == 1;

    tColumnList list;
    (void)ParseIntList(text, list);
    (void)ReadMargin(std::string(text), 1.0, inches);
    (void)ParseIniInteger(text);

    try {
        const std::string twice = ReadAndWrite(ReadAndWrite(text, inches), inches);
        if (ReadAndWrite(twice, inches) != twice)
            __builtin_trap();
    } catch (const tIniError&) {
    }
    return 0;
}
