#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/liveops/IChallengesFacade.h"
#include "persistence/records/ShopRequests.h"
#include "support/FakeSceneService.h"
#include "support/FakeStore.h"
#include "tests/shop/manager/ShopManagerRig.h"
#include "tests/ui/UiFixture.h"

namespace game {
class InfoText;
class InformationalDialog;
}  // namespace game

namespace game::shop_button_test {

// The store's daily claims as the shop record holds them: a claim counts as taken when its
// record is newer than the last daily reset the test ran.
class DailyClaimsStore final : public test_support::FakeStore {
public:
    explicit DailyClaimsStore(shop_manager_test::ShopManagerRig& shop) : shop_(shop) {}
    bool PurchaseTimeIsNotReset(const std::string& identifier, int) override;
    std::string GetRemainingTimeString(const std::string& identifier, int, engine::Color) override;
    // A day later, the reset and its event.
    void RunDailyReset();

private:
    shop_manager_test::ShopManagerRig& shop_;
    std::int64_t lastReset_ = 0;
};

// The challenge counts the buttons raise, in order.
class CountedChallenges final : public IChallengesFacade {
public:
    void IncreaseTrigger(ChallengeTrigger trigger, int amount) override {
        raised.emplace_back(trigger, amount);
    }
    std::vector<std::pair<ChallengeTrigger, int>> raised;
};

// Shop buttons on a canvas over the real shop manager, with the screen's message dialog and
// the shop's sounds; what each button reports is kept in `results`.
class ShopButtonTest : public testing::UiFixture {
protected:
    ShopButtonTest();

    // A button of kind B, injected and woken, with a cost text and icon.
    template <typename B>
    B& MakeButton(const std::string& name) {
        B* button = nullptr;
        Make(
            name,
            [&](engine::GameObject& object) {
                button = object.AddComponent<B>();
                button->costText = Child(object, name + "Cost")->AddComponent<engine::Text>();
                button->costIcon = Child(object, name + "Icon")->AddComponent<engine::Image>();
            },
            nullptr, *scope);
        button->OnPurchase.Subscribe([this](PurchaseResult result) { results.push_back(result); });
        return *button;
    }
    engine::GameObject* Child(engine::GameObject& parent, const std::string& name);
    template <typename Build>
    engine::GameObject& Make(const std::string& name, Build build, engine::RectTransform* parent,
                             engine::DiContainer& into) {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect(name, parent);
        build(*rect.gameObject());
        into.Instantiator().InjectGameObject(*rect.gameObject());
        return *rect.gameObject();
    }
    // The message showing, or empty.
    std::string Message() const;
    float MessageSeconds() const;
    static PurchaseData Offer(PaymentTypeId kind, int cost, std::string guid = "tier_two_coins");

    shop_manager_test::ShopManagerRig shop;
    DailyClaimsStore store{shop};
    test_support::FakeSceneService scenes;
    CountedChallenges challenges;
    std::unique_ptr<engine::DiContainer> scope = container.CreateSubContainer();
    InformationalDialog* info = nullptr;
    InfoText* message = nullptr;
    std::vector<PurchaseResult> results;
};

}  // namespace game::shop_button_test
