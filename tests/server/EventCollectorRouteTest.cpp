/*
 * Posts events over HTTP to a local server and checks which are stored, in what order, and with
 * which status the others are refused. Body builds the JSON and Post sends it with a bearer token;
 * the tests then look into the maker's received events. The last test uses EventStore directly to
 * check its limit on rows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "server/maker/EventStore.h"
#include "tests/server/ServerFixture.h"

namespace localserver::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

// The envelope is itself JSON but travels as a string, so dump escapes it inside the outer object.
// That lets a caller pass any text as the envelope, even one the route must refuse, while the
// outer body stays well formed.
std::string Body(const std::string& name, const std::string& envelope, const std::string& fps) {
    return nlohmann::json{{"name", name}, {"envelope", envelope}, {"fps", fps}}.dump();
}

class EventCollectorRoute : public ServerTest {
protected:
    engine::HttpResponse Post(const std::string& body, const std::string& token = kAppToken) {
        engine::HttpRequest request;
        request.method = engine::HttpMethod::Post;
        request.url = server.BaseUrl() + "/events";
        request.body = body;
        // An empty token leaves the header out altogether, which is a different case from sending
        // a wrong one.
        if (!token.empty()) {
            request.headers.emplace("Authorization", "Bearer " + token);
        }
        return client.SendBlocking(request);
    }
};

TEST_F(EventCollectorRoute, KeepsEachEventInTheOrderItArrived) {
    EXPECT_EQ(Post(Body("login", R"({"context":"{}"})", "60")).status, 204);
    EXPECT_EQ(Post(Body("introduction_step", R"({"context":"2"})", "59")).status, 204);

    EXPECT_THAT(maker.ReceivedEvents(),
                ElementsAre(Field(&StoredEvent::name, "login"),
                            Field(&StoredEvent::name, "introduction_step")));
    EXPECT_EQ(maker.ReceivedEvents()[1].envelope, R"({"context":"2"})");
    EXPECT_EQ(maker.ReceivedEvents()[1].fps, "59");
    // Opens a second store on the database file in the data folder; finding both events there
    // shows that they reached the file and not just the running server's memory.
    EXPECT_EQ(EventStore(EventStore::FileIn(data.Path())).All().size(), 2U)
        << "kept in the data folder's database";
}

// Refused without storing: the wrong token, a body not of the three-text form, too large.
TEST_F(EventCollectorRoute, RefusesWhatIsNotAnAuthorizedEventAndStoresNothing) {
    struct Case {
        const char* what;
        std::string body;
        std::string token;
        int status;
    };
    // The two token cases carry a valid body, so 401 can come only from the authorization; the
    // others carry the right token and expect 400. In "too deep" the nesting sits inside the
    // envelope text, leaving the outer object flat. In "too large" the filler alone equals the
    // limit, so the text around it pushes the body over, though the envelope is a proper object.
    const Case cases[] = {
        {"a wrong token", Body("login", "{}", "60"), "not-the-token", 401},
        {"no token", Body("login", "{}", "60"), "", 401},
        {"not JSON", "login", kAppToken, 400},
        {"an array", "[1,2,3]", kAppToken, 400},
        {"a missing member", R"({"name":"login","envelope":"{}"})", kAppToken, 400},
        {"an extra member", R"({"name":"a","envelope":"{}","fps":"1","x":1})", kAppToken, 400},
        {"a number for a text", R"({"name":"a","envelope":"{}","fps":60})", kAppToken, 400},
        {"an envelope that is not an object", Body("login", "[]", "60"), kAppToken, 400},
        {"an empty name", Body("", "{}", "60"), kAppToken, 400},
        {"too deep", Body("login", std::string(5000, '[') + std::string(5000, ']'), "60"),
         kAppToken, 400},
        {"too large",
         Body("login",
              "{\"c\":\"" + std::string(MakerConfigRoutes::kMaxEventBodyBytes, 'x') + "\"}", "60"),
         kAppToken, 400},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Post(c.body, c.token).status, c.status) << c.what;
    }
    // Checked once after the loop, since all cases post to the same server and a single stored
    // event would show here.
    EXPECT_THAT(maker.ReceivedEvents(), IsEmpty());
}

// With a bound of 3, five additions push out "a" and "b", and All returns the rest from oldest to
// newest.
TEST(EventStore, KeepsOnlyTheNewestRowsPastItsBound) {
    EventStore store({}, 3);
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        store.Add({name, "{}", "60"});
    }
    EXPECT_THAT(store.All(),
                ElementsAre(Field(&StoredEvent::name, "c"), Field(&StoredEvent::name, "d"),
                            Field(&StoredEvent::name, "e")));
}

}  // namespace
}  // namespace localserver::testing
