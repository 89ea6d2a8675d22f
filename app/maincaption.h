// The main window's title: the program's name and version, then the data file
// on show or "No File Loaded". Every place that sets the title builds it here.
#pragma once

#include <QString>

#include <string>

namespace prognova {

// The program's version, as the title and the application object give it.
inline constexpr char ProgramVersion[] = "7.22";

inline QString MainCaption(const QString& subject)
{
    return QStringLiteral("GRX Prognova ") + QLatin1String(ProgramVersion) + QStringLiteral(": ") + subject;
}

inline QString NoFileLoadedCaption()
{
    return MainCaption(QStringLiteral("No File Loaded"));
}

inline QString LoadedFileCaption(const std::string& fileName)
{
    return MainCaption(QString::fromStdString(fileName));
}

}  // namespace prognova
