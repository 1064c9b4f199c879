#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "FolderSyncRecorder.h"
#include "TempFolder.h"
#include "engine/storage/SecretStore.h"

namespace engine {
namespace {

struct Layout {
    const char* name;
    const char* keyFolder;  // under the test's folder; "" is the secrets' own folder
    bool keyMadeBefore;
    int folderSyncs;  // of the write that is then reported stored
};

// Whether some sync of `folder` saw `name` in it: its rename is then on disk.
bool SyncedWith(const std::vector<test_support::FolderSync>& syncs,
                const std::filesystem::path& folder, const std::string& name) {
    return std::any_of(syncs.begin(), syncs.end(), [&](const test_support::FolderSync& sync) {
        return std::filesystem::equivalent(sync.folder, folder) && sync.names.count(name) == 1;
    });
}

// A secret reported stored has both its file and the key that opens it in folders synced after
// their renames, with one folder sync when they share a folder.
TEST(SecretStoreDurability, AStoredSecretAndItsKeyAreInSyncedFolders) {
    const Layout layouts[] = {
        {"first secret, key beside it", "", false, 1},
        {"later secret, key beside it", "", true, 1},
        {"first secret, key in a folder of its own", "keys", false, 2},
        {"later secret, key in a folder of its own", "keys", true, 1},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        TempFolder folder;
        const auto keyFolder = folder.Path() / layout.keyFolder;
        std::filesystem::create_directories(keyFolder);
        auto store =
            std::make_unique<SecretStore>(folder / "secrets.bin", keyFolder / "secrets.key");
        if (layout.keyMadeBefore) {
            ASSERT_TRUE(store->Set("earlier", "secret"));
            store =
                std::make_unique<SecretStore>(folder / "secrets.bin", keyFolder / "secrets.key");
        }

        test_support::FolderSyncRecorder recorder;
        ASSERT_TRUE(store->SetAll({{"session", "token"}, {"refresh", "other"}}));

        const auto syncs = recorder.Syncs();
        EXPECT_EQ(static_cast<int>(syncs.size()), layout.folderSyncs);
        EXPECT_TRUE(SyncedWith(syncs, folder.Path(), "secrets.bin"));
        if (!layout.keyMadeBefore) {
            EXPECT_TRUE(SyncedWith(syncs, keyFolder, "secrets.key"));
        }
    }
}

}  // namespace
}  // namespace engine
