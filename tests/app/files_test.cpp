// The program's files across a run: what the user set on them stays.
#include "messagerecorder.h"
#include "programrun.h"
#include "testfolders.h"

#include "mainform.h"

#include <QDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace prognova {
namespace {

using testing::ReadAll;
using testing::tRun;
using testing::tTestFolders;

mode_t PermissionBits(const QString& path)
{
    struct stat status {};
    // Masking with 0777 keeps the read, write and execute bits for owner, group and others; a
    // failed stat gives 0, which cannot match 0600.
    return ::stat(path.toLocal8Bit().constData(), &status) == 0 ? status.st_mode & 0777 : 0;
}

TEST(ProgramFiles, ThePreferencesFileKeepsItsOwnerOnlyModeAcrossARun)
{
    tTestFolders folders;
    for (const QString& name : testing::ShippedFiles())
        ASSERT_TRUE(folders.has(name)) << name.toStdString() << " is not built";
    ASSERT_TRUE(QDir().mkpath(folders.data()));
    const QString config = folders.data() + "Pigskan.cfg";
    // The [Mine] section and its key are checked below to see whether the run keeps text it does
    // not write itself.
    ASSERT_TRUE(folders.write(config, "[General]\r\nFlyBy=0\r\n[Mine]\r\nKept=1\r\n"));
    // Mode 0600 gives read and write to the owner only.
    ASSERT_EQ(::chmod(config.toLocal8Bit().constData(), 0600), 0);

    tRecordedMessages recorder;
    {
        tRun run(folders);
        run.Start();
        EXPECT_FALSE(run.form.startupFailed());
        EXPECT_TRUE(run.form.close());
    }
    EXPECT_TRUE(recorder.errors.empty());
    EXPECT_TRUE(recorder.plains.empty());  // the preferences were saved
    const QByteArray written = ReadAll(config);
    EXPECT_TRUE(written.contains("FlyBy=0"));
    EXPECT_TRUE(written.contains("[Mine]\r\nKept=1"));
    // GridHighlight is not in the starting text, so finding it shows the run rewrote the file.
    EXPECT_TRUE(written.contains("GridHighlight="));
    EXPECT_EQ(PermissionBits(config), 0600u);
}

}  // namespace
}  // namespace prognova
