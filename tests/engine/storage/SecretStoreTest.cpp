/*
 * Drives SecretStore through real files in a temporary folder and checks what a fresh store makes
 * of them. The tests write secrets, reopen, and then harm the files or put a folder in their
 * place, watching both the results and the log. Two outcomes are kept apart: damaged content reads
 * as empty and may be written over, while a file that cannot be read blocks writing.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/storage/SecretStore.h"

namespace engine {
namespace {

// Searches of files and logs look for the "session-token" part of this value, so it must stay in
// the text for those checks to mean anything.
constexpr const char* kToken = "eyJhbGciOiJIUzI1NiJ9.session-token-value";

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class SecretStoreTest : public ::testing::Test {
protected:
    // Each call builds a new store on the same two paths, so what it returns has come from disk
    // and not from an earlier store's memory.
    std::unique_ptr<SecretStore> Open() {
        return std::make_unique<SecretStore>(folder / "secrets.bin", folder / "secrets.key");
    }
    TempFolder folder;
};

TEST_F(SecretStoreTest, SecretsSurviveReopeningInPrivateFilesWithoutPlainText) {
    {
        auto store = Open();
        EXPECT_FALSE(store->Get("auth").has_value());
        ASSERT_TRUE(store->Set("auth", kToken).Ok());
        // An empty secret is still a stored one: it reads back as "", while a deleted or unknown
        // name gives no value.
        ASSERT_TRUE(store->Set("refresh", "").Ok());
        ASSERT_TRUE(store->Set("gone", "x").Ok());
        ASSERT_TRUE(store->Delete("gone").Ok());
        // Deleting a name that was never stored counts as success.
        ASSERT_TRUE(store->Delete("never there").Ok());
    }
    auto store = Open();
    EXPECT_EQ(store->Get("auth"), kToken);
    EXPECT_EQ(store->Get("refresh"), "");
    EXPECT_FALSE(store->Get("gone").has_value());

    for (const char* name : {"secrets.bin", "secrets.key"}) {
        struct stat info {};
        ASSERT_EQ(::stat((folder / name).c_str(), &info), 0) << name;
        // The mask drops the file type bits, leaving read and write for the owner and nothing for
        // others.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
    }
    EXPECT_EQ(ReadAll(folder / "secrets.bin").find("session-token"), std::string::npos);
    // Only the two files remain: no temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
}

// Secrets set together arrive together, and a refused write keeps none of them, so a session
// token is never stored beside a refresh token of another session.
TEST_F(SecretStoreTest, SecretsSetTogetherAreKeptTogetherOrNotAtAll) {
    {
        auto store = Open();
        ASSERT_TRUE(store->SetAll({{"auth", kToken}, {"refresh", "refresh-1"}}).Ok());
    }
    EXPECT_EQ(Open()->Get("refresh"), "refresh-1");
    EXPECT_EQ(Open()->Get("auth"), kToken);

    // A folder under the file's name makes the write fail for root too, which permission bits
    // would not do.
    std::filesystem::remove(folder / "secrets.bin");
    std::filesystem::create_directory(folder / "secrets.bin");
    LogCapture log;
    auto blocked = Open();
    EXPECT_FALSE(blocked->SetAll({{"auth", "other"}, {"refresh", "refresh-2"}}).Ok());
    EXPECT_FALSE(blocked->Get("auth").has_value());
    EXPECT_FALSE(blocked->Get("refresh").has_value());
}

// Each kind of damage reads as no secrets, is logged without the secret, and a later
// write starts a working store again.
TEST_F(SecretStoreTest, ADamagedOrMissingFileReadsAsEmptyAndLogsNoSecret) {
    struct Damage {
        const char* name;
        std::function<void(const std::filesystem::path& secrets, const std::filesystem::path& key)>
            apply;
        const char* logged;
    };
    // The expected messages tell bad shape from bad content. A file cut to 20 bytes or a key one
    // byte short is called damaged, while a flipped bit or another key of 32 bytes gets past that
    // check and then "does not open".
    const Damage damages[] = {
        {"secrets truncated",
         [](auto& secrets, auto&) { WriteAll(secrets, ReadAll(secrets).substr(0, 20)); },
         "damaged"},
        {"secrets byte flipped",
         [](auto& secrets, auto&) {
             auto bytes = ReadAll(secrets);
             // XOR with a nonzero mask is sure to change the byte, and the length stays the same.
             bytes[bytes.size() / 2] ^= 0x40;
             WriteAll(secrets, bytes);
         },
         "does not open"},
        {"secrets replaced by text", [](auto& secrets, auto&) { WriteAll(secrets, "{}"); },
         "damaged"},
        {"key removed", [](auto&, auto& key) { std::filesystem::remove(key); }, "no key"},
        {"key shortened", [](auto&, auto& key) { WriteAll(key, ReadAll(key).substr(1)); },
         "key file is damaged"},
        {"key replaced", [](auto&, auto& key) { WriteAll(key, std::string(32, 'k')); },
         "does not open"},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Starting from an empty folder keeps one case's damage, and its key, out of the next.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        ASSERT_TRUE(Open()->Set("auth", kToken).Ok());
        damage.apply(folder / "secrets.bin", folder / "secrets.key");

        LogCapture log;
        auto store = Open();
        EXPECT_FALSE(store->Get("auth").has_value());
        EXPECT_TRUE(log.Contains(LogLevel::Error, damage.logged));
        EXPECT_FALSE(log.Contains("session-token"));

        // Writing must work again after each kind of damage, the lost key included; the fresh
        // store below proves that the new value reached the disk.
        ASSERT_TRUE(store->Set("auth", "fresh").Ok());
        EXPECT_EQ(Open()->Get("auth"), "fresh");
    }
}

TEST_F(SecretStoreTest, AFileThatCannotBeReadIsNeverOverwritten) {
    std::filesystem::create_directory(folder / "secrets.bin");  // reads fail, unlike a missing file
    LogCapture log;
    auto store = Open();
    // Expected before any Get or Set, so the capture has to begin ahead of Open.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "secrets are unavailable"));
    const auto result = store->Set("auth", kToken);
    EXPECT_FALSE(result.Ok());
    EXPECT_FALSE(store->Get("auth").has_value());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "secrets.bin"));
    EXPECT_FALSE(log.Contains("session-token"));
}

}  // namespace
}  // namespace engine
