#pragma once

#include <string>
#include <vector>

#include "engine/assets/NamedAsset.h"

namespace game {

// The key of a sound event asset (its address or GUID) as the sound-event library plays it;
// empty when no sound is set, and then nothing plays.
using SoundEventKey = std::string;

// The table of every named sound event of the game (a configuration asset). Callers name an
// event by its field and play it through ISounds; any field may be empty.
class Events : public engine::NamedAsset {
public:
    ~Events() override;

    SoundEventKey buttonClickSE;
    SoundEventKey actionCompleted;
    SoundEventKey lootDropSpawn;
    SoundEventKey lootPickup;
    SoundEventKey repairPartAccept;
    SoundEventKey resourceConverterValueUpdate;
    SoundEventKey traderDialogOpen;
    SoundEventKey traderClaim;
    SoundEventKey traderTrade;
    SoundEventKey playerDamaged;
    SoundEventKey playerDamagedMelee;
    SoundEventKey playerDamagedExplosive;
    SoundEventKey playerDamagedHookImpact;
    SoundEventKey playerDamagedHookPull;
    SoundEventKey playerDamagedFloatWeaponImpact;
    SoundEventKey playerDamagedCharge;
    SoundEventKey tabSwitch;
    SoundEventKey chestProgress;
    SoundEventKey purchaseSuccess;
    SoundEventKey purchaseSuccessCoins;
    SoundEventKey purchaseFail;
    SoundEventKey baseHit;
    SoundEventKey softCurrencyFlight;
    SoundEventKey softCurrencyCount;
    SoundEventKey hardCurrencyFlight;
    SoundEventKey hardCurrencyCount;
    SoundEventKey crateItemPopulate;
    SoundEventKey upgradeEquipment;
    SoundEventKey expeditionArriveTruck;
    SoundEventKey deflate;
    SoundEventKey weaponPickup;
    SoundEventKey enemyAmbushStinger;
    SoundEventKey defeatStinger;
    SoundEventKey enemyAmbushCrateBreak;
    SoundEventKey mergeItemPlace;
    SoundEventKey mergeSeq;
    SoundEventKey mergeAllSeq;
    SoundEventKey mergeResult;
    SoundEventKey repairableCompleteAssembly;
    SoundEventKey backPackAppear;
    SoundEventKey backRewardIn;
    SoundEventKey skipBattlePass;
    SoundEventKey garageUpgradeLevel;
    SoundEventKey garageUpgrade;
    SoundEventKey claim;
    SoundEventKey uiSpawn;
    SoundEventKey uiCount;
    SoundEventKey uiSpawnXpSprite;
    SoundEventKey uiCountXpSprite;
    SoundEventKey uiSpawnScavSprite;
    SoundEventKey uiCountScavSprite;
    SoundEventKey uiSpawnGearSprite;
    SoundEventKey uiCountGearSprite;
    SoundEventKey uiSpawnClockSprite;
    SoundEventKey UICountClockSprite;
    SoundEventKey expeditionResultResourcesAppear;
    SoundEventKey expeditionResultLootAppear;
    SoundEventKey expeditionResultLootItemAppear;
    SoundEventKey expeditionResultVipBadgeAppear;
    SoundEventKey expeditionResultBonusStickerAppear;
    SoundEventKey tapAnimTap;
    SoundEventKey tapAnimEnd;
    SoundEventKey rewardItemAppear;
    SoundEventKey wireFailConnect;
    SoundEventKey wireSuccessConnect;
    SoundEventKey wireClick;
    SoundEventKey wireRelease;
    SoundEventKey waterMiniGamePressureGaugeFocus;
    SoundEventKey waterMiniGamePressureGaugeUnFocus;
    SoundEventKey waterMiniGamePressureCheckmark;
    SoundEventKey waterMiniGamePressureInRange;
    SoundEventKey waterMiniGamePressureSnapInto;
    SoundEventKey waterMiniGameNeedlePressureChange;
    SoundEventKey waterMiniGameValveRotationChange;
    SoundEventKey voltageSwitchTap;
    SoundEventKey voltageSwitchTurnOn;
    SoundEventKey suppliesOpen;
    SoundEventKey supplyCollected;
    SoundEventKey buffResourceDamage;
    SoundEventKey powerUpSpeed;
    SoundEventKey powerUpDamage;
    SoundEventKey playerFootstepSound;
    SoundEventKey playerAttackCancelSound;
    SoundEventKey playerWeaponSwingSound;
    // Clips of the idle-zombie sources.
    std::vector<std::string> idleZombieClips;
    // Authoring only: the event copied into empty fields, and how copies are named and kept.
    SoundEventKey templateSoundEvent;
    std::string prefix = "Prefix_";
    std::string suffix = "_Suffix";
    std::string savePath = "Sounds/GeneratedSoundEvents/";

    static void Describe(engine::Schema<Events>& s);
};

}  // namespace game
