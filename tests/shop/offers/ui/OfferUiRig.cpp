/*
 * Implements the store double and the base fixture for tests of offer UI. The fixture binds the
 * store in a child container, builds it and then injects an informational dialog with one message
 * item, which the helpers read directly. Purchases are only recorded, and a result reaches the
 * buyer when a test calls Answer.
 */
#include "tests/shop/offers/ui/OfferUiRig.h"

#include <cstdio>
#include <utility>

#include "assets/pools/GameObjectPool.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/frame/CoroutineRunner.h"
#include "ui/dialogs/InfoText.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game::offers_ui_test {

PricedStore::~PricedStore() = default;

// Adds to both lists together, so the last product and the last callback belong to the same
// purchase.
void PricedStore::Purchase(StoreProductTypeId product, ResultCallback onResult) {
    requested.push_back(product);
    callbacks.push_back(std::move(onResult));
}

std::string PricedStore::GetProductPrice(StoreProductTypeId product, float multiplier) {
    char text[48];
    // snprintf is bounded by the buffer, so an extremely large multiplier would be cut short
    // rather than written past the end.
    std::snprintf(text, sizeof text, "%d x%.2f", static_cast<int>(product), multiplier);
    return text;
}

// Does nothing without a purchase or with an empty callback. The callback stays in the list, so a
// second Answer without a new purchase calls it again.
void PricedStore::Answer(PurchaseResult result) {
    if (!callbacks.empty() && callbacks.back()) {
        callbacks.back()(result);
    }
}

std::shared_ptr<const StoreProductConfig> Product(StoreProductTypeId type, PaymentTypeId payment,
                                                  bool discounted, float discount, float value) {
    auto product = std::make_shared<StoreProductConfig>();
    product->type = type;
    product->paymentTypeId = payment;
    product->isDiscounted = discounted;
    product->discount = discount;
    product->value = value;
    return product;
}

// The store is bound before Build, and the dialog is injected only after its pool, item and text
// are in place.
OfferUiFixture::OfferUiFixture() : scope(container.CreateSubContainer()) {
    scope->Bind<IStoreFacade>().To<PricedStore>().FromInstance(store);
    scope->BindInterfacesAndSelfTo<CoroutineRunner>().FromNewComponentOnNewGameObject().NonLazy();
    scope->Build();
    // Gives the fail sound a name that tests can count in the list of played sounds.
    sounds.events.purchaseFail = "purchaseFail";

    auto dormant = scene.GetWorld().Dormant();
    engine::RectTransform& rect = scene.AddRect("InformationalDialog");
    rect.gameObject()->AddComponent<engine::CanvasGroup>();
    auto* info = rect.gameObject()->AddComponent<InformationalDialog>();
    engine::RectTransform& poolRect = scene.AddRect("InfoTextPool", &rect);
    info->infoTextPool = poolRect.gameObject()->AddComponent<GameObjectPool>();
    engine::GameObject& item = *scene.AddRect("InfoText", &poolRect).gameObject();
    message = item.AddComponent<InfoText>();
    message->text = item.AddComponent<engine::Text>();
    scope->Instantiator().InjectGameObject(*rect.gameObject());
    ui.Register(*info);
}

// These three are reached through Current() rather than owned by the fixture. They are emptied
// here, while the scene still exists, because members are destroyed only after this body and
// leftover work could refer to them.
OfferUiFixture::~OfferUiFixture() {
    engine::RoutineRunner::Current().StopAll();
    engine::TaskScheduler::Current().Reset();
    engine::TweenManager::Current().KillAll();
}

std::string OfferUiFixture::Message() const {
    // Hiding leaves the old text in the item, so the active flag decides whether it counts.
    return message->gameObject()->ActiveSelf() ? message->text.Get()->GetText() : "";
}

void OfferUiFixture::HideMessage() {
    message->gameObject()->SetActive(false);
}

float OfferUiFixture::MessageLifetime() const {
    return message->lifetime;
}

}  // namespace game::offers_ui_test
