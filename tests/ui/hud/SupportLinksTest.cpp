/*
 * Checks the text of the support links and the test that decides whether a support record can be
 * used. A fake supplies account and device details with awkward characters, and Shipped supplies a
 * complete record. The link tests compare the built URLs with their escaped form, while the record
 * tests strip one part at a time and expect a null result and one log entry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "foundation/contracts/platform/ISupportDetails.h"
#include "ui/hud/SupportLinks.h"

namespace game {
namespace {

// Several values contain spaces, an ampersand, parentheses or braces, so a value pasted in without
// escaping would change the URL.
class Details : public ISupportDetails {
public:
    std::string AccountId() const override { return account; }
    std::string DeviceModel() const override { return "Pixel 7 {1}"; }
    std::string OperatingSystem() const override { return "Android 14"; }
    std::string DeviceUniqueIdentifier() const override { return "dev&1"; }
    std::string GameVersion() const override { return "v1.2 (77)"; }
    std::string account = "None";
};

SupportConfig Shipped() {
    SupportConfig config;
    config.supportEmail = "help@example.org";
    config.communityLink = "https://community.example.org/join";
    config.helpDeskForm = "https://desk.example.org/new?a={0}&d={1}&v={2}&m={3}&os={4}";
    return config;
}

TEST(SupportLinksTest, EscapingTurnsSpacesAndPlusIntoPercentCodes) {
    EXPECT_EQ(SupportLinks::GetEscapeUrl("a b+c"), "a%20b%2Bc");
    EXPECT_EQ(SupportLinks::GetEscapeUrl("Subject:"), "Subject%3A");
    EXPECT_EQ(SupportLinks::GetEscapeUrl("x&y=z\n"), "x%26y%3Dz%0A");
}

TEST(SupportLinksTest, TheMailCarriesNoneForAMissingAccountAndEscapesTheBody) {
    const std::string url = SupportLinks::MailUrl(Shipped(), Details{});
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(url.rfind("mailto:help@example.org?subject=Subject%3A&body=Issue%3A%20%0A", 0), 0U)
        << url;
    EXPECT_NE(url.find("Account%20ID%3A%20None"), std::string::npos) << url;
    // A raw ampersand would end the body parameter, so it must arrive as %26.
    EXPECT_NE(url.find("Device%20ID%3A%20dev%261"), std::string::npos) << url;
    EXPECT_EQ(url.find(' '), std::string::npos);
}

TEST(SupportLinksTest, TheFormIsFilledInItsOrderAndAValueIsNeverFilledAgain) {
    Details details;
    details.account = "user 7";
    // The device model itself contains {1}. It must come out as %7B1%7D, not replaced by the
    // device identifier that fills the form's own {1}.
    EXPECT_EQ(SupportLinks::HelpDeskFormUrl(Shipped(), details),
              "https://desk.example.org/new?a=user%207&d=dev%261&v=v1.2%20%2877%29&"
              "m=Pixel%207%20%7B1%7D&os=Android%2014");
}

struct RecordCase {
    const char* name;
    SupportConfig config;
    bool usable;
};

class SupportRecords : public ::testing::TestWithParam<RecordCase> {};

TEST_P(SupportRecords, AnIncompleteRecordIsLoggedByNameAndNotUsed) {
    engine::LogCapture log;
    const engine::AssetRef<SupportConfig> record(
        "SupportConfig", std::make_shared<const SupportConfig>(GetParam().config));
    EXPECT_EQ(SupportLinks::Usable(record, "SupportDialog") != nullptr, GetParam().usable);
    EXPECT_EQ(log.Count("\"SupportConfig\""), GetParam().usable ? 0 : 1);
}

// Each call strips a fresh copy, so the cases do not affect one another. The lambdas passed in
// capture nothing, which lets them convert to a plain function pointer.
SupportConfig Without(void (*strip)(SupportConfig&)) {
    SupportConfig config = Shipped();
    strip(config);
    return config;
}

INSTANTIATE_TEST_SUITE_P(
    SupportLinks, SupportRecords,
    ::testing::Values(RecordCase{"Complete", Shipped(), true},
                      RecordCase{"NoAddress",
                                 Without([](SupportConfig& c) { c.supportEmail.clear(); }), false},
                      RecordCase{"NoCommunity",
                                 Without([](SupportConfig& c) { c.communityLink.clear(); }), false},
                      RecordCase{"FourPlaceholders", Without([](SupportConfig& c) {
                                     // The form lacks {4}, and a record needs all five
                                     // placeholders to be usable.
                                     c.helpDeskForm = "https://d/{0}{1}{2}{3}";
                                 }),
                                 false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
