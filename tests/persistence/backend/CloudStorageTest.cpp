/*
 * Saves, loads and deletes cloud objects through a kit's storage handler against a local server,
 * and compares the results with what the backend really holds. A kit must restore its session
 * first, since the handler acts for the session's user. The tests cover a full round trip, the
 * separation between two users, and calls made with no usable session, which fail before any
 * request is sent.
 */
#include <nlohmann/json.hpp>

#include "KitFixture.h"
#include "engine/core/Log.h"
#include "engine/time/WallClock.h"

namespace game::gamekit {
namespace {

using localserver::GameBackendRoutes;
using testing::Await;
using testing::BackendTest;
using testing::Device;

struct Progress {
    int level = 0;
};
// The JSON library finds this overload through the type's namespace when Load<Progress> converts a
// value. Because of at(), a record without a level throws and does not quietly become 0.
void from_json(const nlohmann::json& json, Progress& progress) {
    progress.level = json.at("level").get<int>();
}

class CloudStorageTest : public BackendTest {
protected:
    std::unique_ptr<testing::Kit> SignedIn(Device& device) {
        auto kit = MakeKit(device);
        Await(kit->sessions.AttemptRestoreSession());
        EXPECT_TRUE(kit->sessions.Session());
        return kit;
    }
    static std::string Key(int i) { return "Record" + std::to_string(i); }

    Device device{"storage-device-0001"};
    Device otherDevice{"storage-device-0002"};
};

TEST_F(CloudStorageTest, TenObjectsAreWrittenInOneRequestReadBackByKeyAndDeleted) {
    auto kit = SignedIn(device);
    std::vector<StorageEntry> entries;
    for (int i = 0; i < 10; ++i) {
        entries.push_back({Key(i), R"({"level":)" + std::to_string(i) + "}", "Default"});
    }
    // Sign-in has already sent requests; clearing them lets the test show that ten entries travel
    // in a single request.
    server.Requests().Clear();

    const auto saved = Await(kit->storage.Save(entries));

    ASSERT_FALSE(saved.Failed()) << saved.Exception()->FullDescription();
    EXPECT_EQ(saved.Payload().acks.size(), 10u);
    const auto requests = server.Requests().Snapshot();
    ASSERT_EQ(requests.size(), 1u);
    const auto sent = nlohmann::json::parse(requests[0].body)["objects"];
    ASSERT_EQ(sent.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(sent[i]["collection"], "Default");
        EXPECT_EQ(sent[i]["key"], Key(i));
        EXPECT_EQ(sent[i]["permission_read"], 1);
        EXPECT_EQ(sent[i]["permission_write"], 1);
        EXPECT_FALSE(sent[i].contains("version"));
        // Reads the backend directly, so a fault shared by Save and Load could not hide a wrong
        // value.
        const auto stored =
            Backend().FindObject("Default", Key(i), kit->sessions.Session()->UserId());
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->value, entries[i].Data);
    }

    StorageFileInfo wanted;
    for (int i = 0; i < 13; ++i) {
        wanted[Key(i)] = "Default";  // three of them were never written
    }
    // Asking for 13 keys of which 10 exist is not a failure: the missing ones are simply absent
    // from the result.
    const auto loaded = Await(kit->storage.Load(wanted));
    ASSERT_FALSE(loaded.Failed()) << loaded.Exception()->FullDescription();
    ASSERT_EQ(loaded.Payload().size(), 10u);
    const auto typed = Await(kit->storage.Load<Progress>(wanted));
    ASSERT_FALSE(typed.Failed());
    int levels = 0;
    for (const auto& progress : typed.Payload()) {
        levels += progress.level;
    }
    // The levels 0 to 9 add up to 45, so the total does not depend on the order in which the
    // objects come back.
    EXPECT_EQ(levels, 45);

    std::vector<StorageObjectId> ids;
    for (int i = 0; i < 10; ++i) {
        // The wrong user id is deliberate. Delete overwrites it in the caller's list with the
        // session's own id, as the check on ids[0] shows, so the user's own objects are removed.
        ids.push_back({"Default", Key(i), "someone-else", ""});
    }
    const auto deleted = Await(kit->storage.Delete(ids));
    ASSERT_FALSE(deleted.Failed()) << deleted.Exception()->FullDescription();
    EXPECT_EQ(ids[0].userId, kit->sessions.Session()->UserId());
    EXPECT_FALSE(Backend().FindObject("Default", Key(0), kit->sessions.Session()->UserId()));
    const auto afterDelete = Await(kit->storage.Load(wanted));
    ASSERT_FALSE(afterDelete.Failed());
    EXPECT_TRUE(afterDelete.Payload().empty());
}

TEST_F(CloudStorageTest, AnotherUserNeitherReadsNorDeletesTheObjects) {
    auto owner = SignedIn(device);
    auto other = SignedIn(otherDevice);
    ASSERT_NE(owner->sessions.Session()->UserId(), other->sessions.Session()->UserId());
    const std::string ownerId = owner->sessions.Session()->UserId();
    ASSERT_FALSE(
        Await(owner->storage.Save({{"GameSaveDataV2", R"({"level":3})", "Default"}})).Failed());

    // Goes to the client directly because the handler's Load takes only keys and collections and
    // cannot name another user. Reading a foreign object gives an empty list, not an error.
    const auto read = Await(other->client.ReadStorageObjectsAsync(
        other->sessions.Session(), {{"Default", "GameSaveDataV2", ownerId, ""}}));
    EXPECT_TRUE(read.empty());
    const auto own = Await(other->storage.Load({{"GameSaveDataV2", "Default"}}));
    ASSERT_FALSE(own.Failed());
    EXPECT_TRUE(own.Payload().empty());

    engine::LogCapture log;
    std::vector<StorageObjectId> ids{{"Default", "GameSaveDataV2", ownerId, ""}};
    const auto deleted = Await(other->storage.Delete(ids));
    ASSERT_TRUE(deleted.Failed());
    EXPECT_EQ(deleted.Exception()->StatusCode(), 400);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Storage delete rejected"));
    // The owner's object is looked up in the backend itself, to show that the rejected delete left
    // it in place.
    EXPECT_TRUE(Backend().FindObject("Default", "GameSaveDataV2", ownerId));
}

TEST_F(CloudStorageTest, AnUnusableSessionFailsEveryOperationWithoutARequest) {
    engine::FakeWallClock clock(engine::SystemWallClock().UtcNow());
    engine::ScopedWallClock useClock(clock);
    auto expired = SignedIn(device);
    auto neverSignedIn = MakeKit(otherDevice);
    clock.Advance(3601);  // the access token has just run out
    server.Requests().Clear();
    engine::LogCapture log;

    // Generic because the three operations return different payload types; it reduces each
    // response to one comparable text.
    const auto message = [](const auto& response) {
        return response.Failed() ? response.Exception()->Message() : std::string("succeeded");
    };
    // An expired session and one that never existed must look the same to the caller, so both kits
    // go through the same three calls.
    for (testing::Kit* kit : {expired.get(), neverSignedIn.get()}) {
        std::vector<StorageObjectId> ids{{"Default", "GameSaveDataV2", "", ""}};
        const std::string messages[] = {
            message(Await(kit->storage.Save({{"GameSaveDataV2", "{}", "Default"}}))),
            message(Await(kit->storage.Load({{"GameSaveDataV2", "Default"}}))),
            message(Await(kit->storage.Delete(ids))),
        };
        for (const auto& text : messages) {
            EXPECT_EQ(text, "Unexpected session state. Session or refresh token expired.");
        }
    }
    EXPECT_TRUE(server.Requests().Snapshot().empty());
    // The capture began after both kits were made, so this shows that refusing a call for its
    // session state is not logged.
    EXPECT_TRUE(log.Entries().empty());

    // The next successful restore hands the handler the new session.
    clock.Set(engine::SystemWallClock().UtcNow());
    ASSERT_FALSE(Await(expired->sessions.RestoreSession(RestoreReason::StartUp)).Failed());
    // Nothing was ever saved under this key, as the earlier Save failed, so success here means an
    // empty result and shows only that the session is usable again.
    EXPECT_EQ(message(Await(expired->storage.Load({{"GameSaveDataV2", "Default"}}))), "succeeded");
}

}  // namespace
}  // namespace game::gamekit
