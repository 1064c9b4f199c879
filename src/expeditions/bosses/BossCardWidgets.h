#pragma once

#include "config/records/SpriteAddress.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"
#include "ui/core/Widget.h"

namespace game {

class EnemyConfig2;
class IBossFacade;
class IConfigsService;
class ILocalizationService;
class ISaveDataService;

// The boss card's portrait: the boss, its name and how many of its difficulties the player's
// combat power reaches.
class BossExpeditionAvatarWidget final : public Widget {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> difficultyText;

    static void Describe(engine::Schema<BossExpeditionAvatarWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    void Construct(ILocalizationService& localization, IBossFacade& bossFacade,
                   IConfigsService& configs);

    // Loads the zone's boss and its enemy configuration first; without one the portrait stays.
    engine::Task<void> SetupForZone(ExpeditionZoneName zoneName);
    engine::Task<void> Setup(ExpeditionZoneName zoneName, const EnemyConfig2& enemyConfig);

    const SpriteAddress& ShownIcon() const { return icon_; }

private:
    ILocalizationService* localization_ = nullptr;
    IBossFacade* bossFacade_ = nullptr;
    IConfigsService* configs_ = nullptr;
    SpriteAddress icon_;
};

// The boss card's sticker: new exactly once (clearing the flag saves the expeditions record at
// once), then completed once every limited reward was granted, else the default one.
class BossStickersWidget final : public Widget {
public:
    engine::Ref<engine::GameObject> defaultSticker;
    engine::Ref<engine::GameObject> newSticker;
    engine::Ref<engine::GameObject> completedSticker;

    static void Describe(engine::Schema<BossStickersWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    void Construct(IBossFacade& bossFacade, ISaveDataService& saves);

    engine::Task<void> Setup(ExpeditionZoneName zoneName);

private:
    void Show(const engine::Ref<engine::GameObject>& shown);

    IBossFacade* bossFacade_ = nullptr;
    ISaveDataService* saves_ = nullptr;
};

}  // namespace game
