/*
 * Sends coin and gem flows through VantrelWrapper to a started SDK run and reads back what the
 * recording plugin received. Each test starts a run against the local server, puts a facade over
 * it, calls the wrapper and parses the last recorded envelope. The context inside an envelope is
 * itself JSON text, so the tests compare it as a string or parse it a second time.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SdkFixture.h"
#include "platform/VantrelWrapper.h"
#include "platform/sdk/VantrelStoredKeys.h"

namespace game::testing {
namespace {

// Coin and gem flows leave as the maker's currency events with the stored level and stage.
class CurrencyEventsTest : public SdkServerTest {};

TEST_F(CurrencyEventsTest, EachFlowSendsItsEventWithAmountTotalAndPlace) {
    Device device;
    const auto run = Start(device);
    // Both numbers must be stored before the first send, because the envelopes are expected to
    // carry them.
    ASSERT_TRUE(device.settings.SetInt(vantrel_keys::kLevel, 4));
    ASSERT_TRUE(device.settings.SetInt(vantrel_keys::kStage, 2));
    FacadeRun facade(device, *run);
    VantrelWrapper wrapper(run->manager, facade.vantrel);
    struct Case {
        void (VantrelWrapper::*send)(int, int, std::string_view);
        const char* event;
    };
    for (const Case& c : {Case{&VantrelWrapper::SoftIncome, "soft_income"},
                          Case{&VantrelWrapper::SoftOutcome, "soft_outcome"},
                          Case{&VantrelWrapper::HardIncome, "hard_income"},
                          Case{&VantrelWrapper::HardOutcome, "hard_outcome"}}) {
        (wrapper.*c.send)(10, 90, "merchant");
        ASSERT_FALSE(run->plugin.Events().empty());
        EXPECT_EQ(run->plugin.Events().back().name, c.event);
        const auto envelope = nlohmann::json::parse(run->plugin.Events().back().envelopeJson);
        // Compared as text, so the order amount, total, place and the absence of spaces count too.
        EXPECT_EQ(envelope["context"], R"({"amount":10,"total":90,"place":"merchant"})") << c.event;
        EXPECT_EQ(envelope["level"], 4) << c.event;
        EXPECT_EQ(envelope["stage"], 2) << c.event;
    }
}

// A place is a text of the game's: quotes and backslashes in it keep the context JSON.
TEST_F(CurrencyEventsTest, APlaceWithQuotesStaysReadableInTheContext) {
    Device device;
    const auto run = Start(device);
    FacadeRun facade(device, *run);
    VantrelWrapper wrapper(run->manager, facade.vantrel);
    const std::string place = R"(the "old" shed\yard)";
    wrapper.SoftIncome(5, 15, place);
    const auto envelope = nlohmann::json::parse(run->plugin.Events().back().envelopeJson);
    // With exceptions off, broken JSON gives a discarded value, which the next check reports along
    // with the context text.
    const auto context =
        nlohmann::json::parse(envelope["context"].get<std::string>(), nullptr, false);
    ASSERT_FALSE(context.is_discarded()) << envelope["context"];
    EXPECT_EQ(context["place"], place);
    EXPECT_EQ(context["amount"], 5);
}

}  // namespace
}  // namespace game::testing
