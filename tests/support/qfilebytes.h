// A whole file's bytes through QFile, which also reads the resources of a
// loaded resource file (":/help/contents.html").
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace prognova::testing {

// Empty for a file that cannot be read.
inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A resource (or file) of Latin-1 text, as the help pages are written.
inline QString ReadResource(const QString& name)
{
    return QString::fromLatin1(ReadAll(name));
}

}  // namespace prognova::testing
