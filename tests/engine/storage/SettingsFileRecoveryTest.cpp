/*
 * Checks how OpenOrRecoverSettings treats three kinds of start: a file that is no database, a good
 * database, and a folder that refuses writes. Only the first may lead to a file being set aside
 * under a new name. The read-only case changes real permissions and flags, so it has to undo them
 * before the temporary folder goes away.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/storage/SettingsFileRecovery.h"

namespace engine {
namespace {

std::string ContentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Files set aside are known by ".unreadable-" in their name, wherever it stands.
std::vector<std::filesystem::path> AsideFiles(const TempFolder& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        if (entry.path().filename().string().find(".unreadable-") != std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

TEST(SettingsFileRecovery, AFileThatIsNotADatabaseIsKeptAsideAndAFreshOneStarts) {
    // The first sample lacks SQLite's header. The second has the full 16-byte header, its closing
    // zero kept by the explicit length, so the damage shows only in what follows.
    const std::string damaged[] = {
        std::string("this is not a database, just some text the disk left behind\n"),
        std::string("SQLite format 3\0", 16) + std::string(4096, '\x7f'),
    };
    for (const std::string& content : damaged) {
        TempFolder folder;
        const auto file = folder / "settings.sqlite";
        std::ofstream(file, std::ios::binary) << content;
        LogCapture log;

        auto opened = OpenOrRecoverSettings(file);

        ASSERT_TRUE(opened.settings) << opened.status.Error();
        ASSERT_TRUE(opened.settings->SetString("key", "value").Ok());
        const auto aside = AsideFiles(folder);
        ASSERT_EQ(aside.size(), 1u);
        // The bytes must match exactly: setting a file aside may not alter it.
        EXPECT_EQ(ContentOf(aside.front()), content);
        EXPECT_TRUE(log.Contains("it is kept as " + aside.front().string()));
    }
}

TEST(SettingsFileRecovery, AGoodDatabaseOpensWithItsValuesAndNothingIsKeptAside) {
    TempFolder folder;
    const auto file = folder / "settings.sqlite";
    {
        auto first = OpenOrRecoverSettings(file);
        ASSERT_TRUE(first.settings);
        ASSERT_TRUE(first.settings->SetString("key", "value").Ok());
    }
    auto again = OpenOrRecoverSettings(file);
    ASSERT_TRUE(again.settings);
    EXPECT_EQ(again.settings->GetString("key"), "value");
    EXPECT_TRUE(AsideFiles(folder).empty());
}

// Permissions bind everyone but root; root is held off by the immutable flag.
bool MakeReadOnly(const std::filesystem::path& folder) {
    ::chmod(folder.c_str(), 0500);
    if (::geteuid() != 0) {
        return true;
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    // The current flags are read first, so that setting them adds the immutable bit and keeps the
    // others. A false result means the file system or the process's rights do not allow this.
    const bool set = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                     (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
    if (fd >= 0) {
        ::close(fd);
    }
    return set;
}

// The immutable flag is cleared before the chmod, since an immutable folder refuses a change of
// mode.
void MakeWritable(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    if (fd >= 0) {
        ::close(fd);
    }
    ::chmod(folder.c_str(), 0700);
}

TEST(SettingsFileRecovery, AReadOnlySaveFolderIsReportedAsReadOnly) {
    TempFolder folder;
    const auto saves = folder / "saves";
    std::filesystem::create_directory(saves);
    if (!MakeReadOnly(saves)) {
        // The chmod has already happened even when the flag could not be set, so it is undone
        // before skipping.
        MakeWritable(saves);
        GTEST_SKIP() << "no way to make a folder read-only here";
    }
    LogCapture log;

    auto opened = OpenOrRecoverSettings(saves / "settings.sqlite");
    // Made writable ahead of the checks, so that no failing check can leave a folder that resists
    // removal.
    MakeWritable(saves);

    EXPECT_FALSE(opened.settings);
    EXPECT_NE(opened.status.Error().find("is read-only"), std::string::npos)
        << opened.status.Error();
    // A refusal to write must not be taken for a damaged file, which would start the recovery.
    EXPECT_FALSE(log.Contains("not a settings database"));
    EXPECT_TRUE(std::filesystem::is_empty(saves));
}

}  // namespace
}  // namespace engine
