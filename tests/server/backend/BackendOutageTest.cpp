/*
 * Spoils the backend's database file before a server is built on it, then checks that device
 * sign-in answers 503 while /info on the same server still answers 200. Each case has its own
 * folder, log capture and server, so one kind of damage cannot affect the next. LockedDatabase
 * plays the other process for the case where the file is intact but taken.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "server/backend/GameBackendRoutes.h"
#include "tests/server/ServerFixture.h"

namespace localserver {
namespace {

using testing::DataFolder;

// Holds the write lock of a database file, as another process with it open would.
class LockedDatabase {
public:
    explicit LockedDatabase(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &db_);
        // The table is committed first and gives the file real content. The exclusive transaction
        // after it is left open, so the lock lasts as long as this object.
        sqlite3_exec(db_, "CREATE TABLE held(x); BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    // Closing rolls back the open transaction and releases the lock.
    ~LockedDatabase() { sqlite3_close(db_); }
    LockedDatabase(const LockedDatabase&) = delete;
    LockedDatabase& operator=(const LockedDatabase&) = delete;

private:
    sqlite3* db_ = nullptr;
};

// The backend's database cannot be opened: the backend is out of service (its routes answer
// 503, code 14) and the server goes on serving its other routes.
TEST(BackendOutage, ADatabaseThatCannotBeOpenedIsAnOutageOfTheBackendAlone) {
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> cases[] = {
        {"a folder in its place",
         [](const std::filesystem::path& file) { std::filesystem::create_directories(file); }},
        {"a damaged file",
         [](const std::filesystem::path& file) {
             // SQLite recognises its files by their opening bytes, which this text lacks, so it is
             // rejected as not being a database.
             std::ofstream(file) << "damaged " << std::string(4096, 'q');
         }},
        {"locked by another process", [](const std::filesystem::path&) {}},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        DataFolder data;
        const auto file = data.Path() / "backend.sqlite";
        damage(file);
        // Declared outside the branch and ahead of the server, so the lock is held through all the
        // requests and released only after the server is destroyed. It stays empty in the other
        // cases.
        std::optional<LockedDatabase> lock;
        if (std::string(name) == "locked by another process") {
            lock.emplace(file);
        }
        // In place before the server is built, so it catches the outage line whether it is logged
        // on adding the module or on starting.
        engine::LogCapture log;
        LocalServer server({.dataFolder = data.Path()});
        server.AddModule<MakerConfigRoutes>().SetAppToken(testing::kAppToken);
        GameBackendRoutes& routes = server.AddModule<GameBackendRoutes>(
            server.Clock(),
            GameBackendOptions{.databaseFile = file, .serverKey = "key", .googleSecret = "g"});

        // Start has to succeed even though the backend has no usable database; otherwise the other
        // routes would be lost with it.
        ASSERT_TRUE(server.Start());
        // A runner hands over the device store's key once its game exists, outage or not.
        EXPECT_NO_THROW(routes.SetStorePublicKey("store-key"));
        engine::HttpClient client;
        engine::HttpRequest request;
        request.method = engine::HttpMethod::Post;
        request.url = server.BaseUrl() + "/v2/account/authenticate/device";
        request.body = R"({"id":"outage-device-01"})";
        request.timeout = std::chrono::seconds(5);
        const engine::HttpResponse answer = client.SendBlocking(request);

        EXPECT_EQ(answer.status, 503);
        // The default of -1 keeps an answer without a code from passing as 14.
        EXPECT_EQ(nlohmann::json::parse(answer.body, nullptr, false).value("code", -1), 14);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the game backend is out of service"));
        engine::HttpRequest time;
        time.url = server.BaseUrl() + "/info";
        time.headers.emplace("Authorization", std::string("Bearer ") + testing::kAppToken);
        time.timeout = std::chrono::seconds(5);
        EXPECT_EQ(client.SendBlocking(time).status, 200);
        server.Stop();
    }
}

}  // namespace
}  // namespace localserver
