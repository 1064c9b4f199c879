#pragma once

#include "config/records/PlayerBonusDatabase.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Button.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class BoosterWidget;
class IConfigsService;
class IPerkService;

// One perk of a booster row: the minor perk on the left (coins), the major one on the right
// (perk boosters). A tap opens the screen's tooltip over it; the purchase button shows only on
// the perk that is next to buy.
class BoosterButton final : public Button {
public:
    bool isMinor = true;
    engine::Ref<engine::GameObject> notification;
    engine::Ref<engine::GameObject> purchasedTick;
    engine::Ref<engine::Image> boosterFrame;
    engine::Ref<engine::Image> boostIcon;
    engine::Ref<engine::Text> boostText;
    // On the major button: the minor button of the same row.
    engine::Ref<BoosterButton> buttonBlocker;

    engine::Event<> OnSuccesfulPurchase;

    static void Describe(engine::Schema<BoosterButton>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructBooster(IPerkService& perkService, IConfigsService& configsService);

    void Setup(BoosterWidget& owner, const SingleBoostData& perk, int index,
               bool expeditionBlocked);
    bool HasNotification() const;
    bool IsPurchased() const { return isPurchased_; }
    int Index() const { return cachedIndex_; }
    void ClickPerformed() override;
    void OnPurchased(bool bought);

private:
    const PlayerBonusDatabase* Database() const;

    IPerkService* perkService_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    BoosterWidget* ownerWidget_ = nullptr;
    SingleBoostData cachedData_;
    int cachedIndex_ = 0;
    bool expeditionBlocked_ = false;
    bool isPurchased_ = false;
};

}  // namespace game
