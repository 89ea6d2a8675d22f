// How the view windows print: their report, the schedule and the informal
// forecasts go to the report window through this interface, which the main
// window's print commands implement. A view manager without one offers no
// printing (the print items and buttons stay disabled).
#pragma once

#include "reportlines.h"
#include "schedulelines.h"

#include <cstdint>
#include <string>

class QWidget;

namespace prognova {

class tViewPrinting {
public:
    virtual ~tViewPrinting() = default;

    // The one report of reportKind from the loaded data, previewed or printed;
    // refusals and failures are reported here.
    virtual void PrintViewReport(TReportKind reportKind, bool preview, QWidget* owner) = 0;
    // The columns-per-page question of the complete schedule: 1, 2 or 3, 0
    // when cancelled.
    virtual int ChooseScheduleColumns(QWidget* owner) = 0;
    // Schedule lines in one, two or three columns, or plain lines.
    virtual void PrintSchedule(const tReportLines& lines, const tSchedulePrintMode& mode, const std::string& title,
                               bool preview, QWidget* owner) = 0;
};

}  // namespace prognova
