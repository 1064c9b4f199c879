#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/economy/INotEnoughMaterialsDialog.h"
#include "persistence/records/ItemRecords.h"
#include "ui/core/Dialog.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class Button;
class IConfigsService;
class ISaveDataService;
class ISceneService;
struct CounterTapDialogs;

// What an equipment upgrade lacks: the coins and the scrap held against those required, the
// short amount in red. See offers leaves for the shop (its weekly offers while the weekly scrap
// pack can still be bought); any other close goes back to the piece's preview.
class NotEnoughMaterialsDialog final : public Dialog, public INotEnoughMaterialsDialog {
public:
    static constexpr const char* kWeeklyScrapProduct = "com.dunmarrow.game.weekly.scrap";

    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::Text> scrapText;
    engine::Ref<engine::Image> scrapImage;
    engine::Ref<Button> seeOffersButton;

    static void Describe(engine::Schema<NotEnoughMaterialsDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISaveDataService& saveDataService, IConfigsService& configsService,
                   ISceneService& sceneService, const CounterTapDialogs& screens);

    // "current/required", the current value in red while it falls short.
    static std::string RequirementText(int current, int required);

    void Setup(int currentCoins, int requiredCoins, std::shared_ptr<const engine::Sprite> scrapIcon,
               int currentScrap, int requiredScrap, std::optional<Equipment> equipment = {},
               EquipmentSlot* targetEquipmentSlot = nullptr,
               InventoryGridSlot* targetInventorySlot = nullptr);
    void Setup(int currentCoins, int requiredCoins, std::shared_ptr<const engine::Sprite> scrapIcon,
               int currentScrap, int requiredScrap, const Equipment& equipment,
               EquipmentSlot* targetEquipmentSlot, InventoryGridSlot* targetInventorySlot) override;

protected:
    void BeforeOpen() override;
    void BeforeClose() override;

private:
    void OnSeeOffers();
    bool WeeklyScrapLeft() const;

    ISaveDataService* saveDataService_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    const CounterTapDialogs* screens_ = nullptr;
    std::optional<Equipment> equipment_;
    EquipmentSlot* targetEquipmentSlot_ = nullptr;
    InventoryGridSlot* targetInventorySlot_ = nullptr;
    bool seeOffersClicked_ = false;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
