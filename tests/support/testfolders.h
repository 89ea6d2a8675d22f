// Temporary program and data folders for the start-up tests, built from the
// files the build places beside the program; their files' bytes through
// qfilebytes.h.
#pragma once

#include "qfilebytes.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace prognova::testing {

inline QString BinDir()
{
    return QStringLiteral(PROGNOVA_BIN_DIR);
}

// The files a running program needs beside it.
inline QStringList ShippedFiles()
{
    return {QStringLiteral("libPigskan.so"), QStringLiteral("GRXStructure.txt"), QStringLiteral("GRXSchedule.qzs"),
            QStringLiteral("GRXNames.qzn"),  QStringLiteral("Pigskan.rcc"),      QStringLiteral("MAIN-DTA.NEW")};
}

// Whether the build has placed every shipped file beside the program.
inline bool Shipped()
{
    for (const QString& name : ShippedFiles())
        if (!QFileInfo::exists(BinDir() + QLatin1Char('/') + name))
            return false;
    return true;
}

// The test build always builds the shipped files: missing ones fail the test.
#define REQUIRE_SHIPPED_FILES() ASSERT_TRUE(prognova::testing::Shipped()) << "the shipped files are not all built"

// A program folder and a data folder of their own for one test.
class tTestFolders {
public:
    tTestFolders()
    {
        QDir(root_.path()).mkpath(QStringLiteral("program"));
        for (const QString& name : ShippedFiles()) {
            const QString from = BinDir() + QLatin1Char('/') + name;
            // The test build always builds them: a missing one fails the test.
            EXPECT_TRUE(QFile::copy(from, program() + name)) << "shipped file missing: " << from.toStdString();
        }
    }

    // Both end with '/'; the data folder does not exist until the program makes it.
    QString program() const { return root_.path() + QStringLiteral("/program/"); }
    QString data() const { return root_.path() + QStringLiteral("/data/"); }
    QString root() const { return root_.path() + QLatin1Char('/'); }
    std::string programFolder() const { return program().toStdString(); }
    std::string dataFolder() const { return data().toStdString(); }

    bool remove(const QString& name) const { return QFile::remove(program() + name); }
    bool write(const QString& path, const QByteArray& bytes) const
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }
    bool has(const QString& name) const { return QFileInfo::exists(program() + name); }

private:
    QTemporaryDir root_;
};

}  // namespace prognova::testing
