#pragma once

#include <random>

#include "config/records/BattlepassConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Button.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class BattlepassDialog;
struct BattlepassClaim;
class IBattlepassService;
class IConfigsService;
class IItemAnimation;
class ILocalizationService;
class IUIManager;

// One tier's reward of a level row: a tap claims it, or explains why it cannot be claimed.
class BattlepassRewardWidget final : public Button {
public:
    engine::Ref<engine::Text> counText;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> claimedIcon;
    engine::Ref<engine::GameObject> lockedIcon;  // optional
    engine::Ref<engine::GameObject> activeVFXBot;
    engine::Ref<engine::GameObject> activeVFXTop;

    static void Describe(engine::Schema<BattlepassRewardWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IBattlepassService& pass, IUIManager& uiManager,
                   ILocalizationService& localization, IConfigsService& configs,
                   IItemAnimation& items);

    void Setup(const BattlepassRewardHolder& holder, bool levelIsCompleted);
    void ClickPerformed() override;
    // After a skip completed the level: an owned cell springs, a locked mark shakes.
    void Unlock();
    const BattlepassRewardHolder* Holder() const { return holder_; }
    // What the cell shows: the reward or its alternative.
    const BattlepassReward* ShownReward() const { return shown_; }

private:
    void ShowLocked();
    void ShowClaimed();
    void Present(const BattlepassClaim& claim);

    IBattlepassService* pass_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IConfigsService* configs_ = nullptr;
    IItemAnimation* items_ = nullptr;
    const BattlepassRewardHolder* holder_ = nullptr;
    const BattlepassReward* shown_ = nullptr;
    // Which way a locked mark turns; its own numbers keep the shared random sequence as it is.
    std::minstd_rand turns_{0x5eed};
};

}  // namespace game
