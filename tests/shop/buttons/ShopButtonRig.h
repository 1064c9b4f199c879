#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/ui/Text.h"
#include "persistence/records/ShopRequests.h"
#include "tests/shop/manager/ShopManagerRig.h"
#include "tests/ui/UiFixture.h"

namespace game {
class InfoText;
class InformationalDialog;
}  // namespace game

namespace game::shop_button_test {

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
    std::unique_ptr<engine::DiContainer> scope = container.CreateSubContainer();
    InformationalDialog* info = nullptr;
    InfoText* message = nullptr;
    std::vector<PurchaseResult> results;
};

}  // namespace game::shop_button_test
