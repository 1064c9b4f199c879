#include "tests/shop/buttons/ShopButtonRig.h"

#include "assets/pools/GameObjectPool.h"
#include "config/IConfigsService.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/frame/CoroutineRunner.h"
#include "ui/dialogs/InfoText.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game::shop_button_test {

ShopButtonTest::ShopButtonTest() {
    scope->Bind<IShopManager>().FromInstance(shop.shop);
    scope->Bind<IConfigsService>().To<ConfigsService>().FromInstance(shop.configs.service);
    scope->Bind<IStoreFacade>().To<DailyClaimsStore>().FromInstance(store);
    scope->Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
    scope->Bind<ITimeService>().To<test_support::FakeTimeService>().FromInstance(shop.time);
    scope->Bind<IChallengesFacade>().To<CountedChallenges>().FromInstance(challenges);
    // The messages start their animation a frame later.
    scope->BindInterfacesAndSelfTo<CoroutineRunner>().FromNewComponentOnNewGameObject().NonLazy();
    // The bindings come before Build, and Build before the injection of the dialog below.
    scope->Build();
    sounds.events.purchaseSuccess = "purchaseSuccess";
    sounds.events.purchaseFail = "purchaseFail";
    // Held to the end of the constructor, so the dialog's objects do not wake before their fields
    // are set and injected.
    auto dormant = scene.GetWorld().Dormant();
    engine::RectTransform& rect = scene.AddRect("InformationalDialog");
    rect.gameObject()->AddComponent<engine::CanvasGroup>();
    info = rect.gameObject()->AddComponent<InformationalDialog>();
    engine::RectTransform& poolRect = scene.AddRect("InfoTextPool", &rect);
    info->infoTextPool = poolRect.gameObject()->AddComponent<GameObjectPool>();
    engine::GameObject& item = *scene.AddRect("InfoText", &poolRect).gameObject();
    message = item.AddComponent<InfoText>();
    message->text = item.AddComponent<engine::Text>();
    scope->Instantiator().InjectGameObject(*rect.gameObject());
    ui.Register(*info);
}

// An id with no record counts as not taken. The comparison includes equality, so a claim made at
// the very second of the reset counts as taken.
bool DailyClaimsStore::PurchaseTimeIsNotReset(const std::string& identifier, int) {
    const ShopPurchaseInfo* record = shop_.Shop().FindPurchase(identifier);
    return record != nullptr && record->purchaseTimeLong >= lastReset_;
}

std::string DailyClaimsStore::GetRemainingTimeString(const std::string& identifier, int,
                                                     engine::Color) {
    return shop_.Shop().FindPurchase(identifier) != nullptr ? "Resets in 5h 3m" : "";
}

void DailyClaimsStore::RunDailyReset() {
    shop_.time.now = shop_.time.now.AddSeconds(24 * 3600);
    // The reset time is stored before the event is raised, because listeners ask
    // PurchaseTimeIsNotReset while handling it.
    lastReset_ = shop_.time.now.ToUnixSeconds();
    dailyReset.Raise();
}

engine::GameObject* ShopButtonTest::Child(engine::GameObject& parent, const std::string& name) {
    return scene.AddRect(name, parent.GetComponent<engine::RectTransform>()).gameObject();
}

std::string ShopButtonTest::Message() const {
    // The text stays in the component after the message hides, so the active flag decides whether
    // it counts.
    return message->gameObject()->ActiveSelf() ? message->text.Get()->GetText() : "";
}

float ShopButtonTest::MessageSeconds() const {
    return message->lifetime;
}

PurchaseData ShopButtonTest::Offer(PaymentTypeId kind, int cost, std::string guid) {
    PurchaseData offer;
    offer.purchaseGuid = std::move(guid);
    // Registering 2 per purchase lets tests tell recording by the target's count from a plain
    // increment.
    offer.purchaseRegisterCount = 2;
    offer.paymentTypeId = kind;
    offer.costAmount = cost;
    offer.rewardAmount = 12500;
    offer.iapBundle = "rew_shop_coins";
    return offer;
}

}  // namespace game::shop_button_test
