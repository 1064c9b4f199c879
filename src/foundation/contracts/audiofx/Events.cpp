/*
 * Maps the sound event table to the engine's schema by pairing a text name with a pointer to the
 * member that holds the value. Describe works on the class, not on an instance, so it neither
 * reads nor checks a key, and an empty one passes through unremarked. The table's data and
 * defaults live in the header; this code only has to stay in step with it.
 */
#include "foundation/contracts/audiofx/Events.h"

#include "engine/schema/Schema.h"

namespace game {

// Every data member the class declares has a line here, in declaration order, under a name spelled
// exactly like the member. A new member needs its own line, or the schema is never told of it. The
// compiler cannot check the pairing: nearly all members are plain strings, so "uiSpawn" paired
// with &Events::uiCount would still build and put one sound's key in another's place.
void Events::Describe(engine::Schema<Events>& s) {
    // Brings in what NamedAsset describes about itself; the lines below cover only the members
    // added by Events.
    s.Base<engine::NamedAsset>();
    s.Field("buttonClickSE", &Events::buttonClickSE);
    s.Field("actionCompleted", &Events::actionCompleted);
    s.Field("lootDropSpawn", &Events::lootDropSpawn);
    s.Field("lootPickup", &Events::lootPickup);
    s.Field("repairPartAccept", &Events::repairPartAccept);
    s.Field("resourceConverterValueUpdate", &Events::resourceConverterValueUpdate);
    s.Field("traderDialogOpen", &Events::traderDialogOpen);
    s.Field("traderClaim", &Events::traderClaim);
    s.Field("traderTrade", &Events::traderTrade);
    // The general damage sound and the specific ones after it are independent entries. Nothing
    // here makes an empty specific key fall back to playerDamaged, so such a choice belongs to the
    // caller.
    s.Field("playerDamaged", &Events::playerDamaged);
    s.Field("playerDamagedMelee", &Events::playerDamagedMelee);
    s.Field("playerDamagedExplosive", &Events::playerDamagedExplosive);
    s.Field("playerDamagedHookImpact", &Events::playerDamagedHookImpact);
    s.Field("playerDamagedHookPull", &Events::playerDamagedHookPull);
    s.Field("playerDamagedFloatWeaponImpact", &Events::playerDamagedFloatWeaponImpact);
    s.Field("playerDamagedCharge", &Events::playerDamagedCharge);
    s.Field("tabSwitch", &Events::tabSwitch);
    s.Field("chestProgress", &Events::chestProgress);
    s.Field("purchaseSuccess", &Events::purchaseSuccess);
    s.Field("purchaseSuccessCoins", &Events::purchaseSuccessCoins);
    s.Field("purchaseFail", &Events::purchaseFail);
    s.Field("baseHit", &Events::baseHit);
    s.Field("softCurrencyFlight", &Events::softCurrencyFlight);
    s.Field("softCurrencyCount", &Events::softCurrencyCount);
    s.Field("hardCurrencyFlight", &Events::hardCurrencyFlight);
    s.Field("hardCurrencyCount", &Events::hardCurrencyCount);
    s.Field("crateItemPopulate", &Events::crateItemPopulate);
    s.Field("upgradeEquipment", &Events::upgradeEquipment);
    s.Field("expeditionArriveTruck", &Events::expeditionArriveTruck);
    s.Field("deflate", &Events::deflate);
    s.Field("weaponPickup", &Events::weaponPickup);
    s.Field("enemyAmbushStinger", &Events::enemyAmbushStinger);
    s.Field("defeatStinger", &Events::defeatStinger);
    s.Field("enemyAmbushCrateBreak", &Events::enemyAmbushCrateBreak);
    s.Field("mergeItemPlace", &Events::mergeItemPlace);
    s.Field("mergeSeq", &Events::mergeSeq);
    s.Field("mergeAllSeq", &Events::mergeAllSeq);
    s.Field("mergeResult", &Events::mergeResult);
    s.Field("repairableCompleteAssembly", &Events::repairableCompleteAssembly);
    s.Field("backPackAppear", &Events::backPackAppear);
    s.Field("backRewardIn", &Events::backRewardIn);
    s.Field("skipBattlePass", &Events::skipBattlePass);
    s.Field("garageUpgradeLevel", &Events::garageUpgradeLevel);
    s.Field("garageUpgrade", &Events::garageUpgrade);
    s.Field("claim", &Events::claim);
    // The same holds for the spawn and count pairs: the Xp, Scav, Gear and Clock entries do not
    // inherit from uiSpawn and uiCount.
    s.Field("uiSpawn", &Events::uiSpawn);
    s.Field("uiCount", &Events::uiCount);
    s.Field("uiSpawnXpSprite", &Events::uiSpawnXpSprite);
    s.Field("uiCountXpSprite", &Events::uiCountXpSprite);
    s.Field("uiSpawnScavSprite", &Events::uiSpawnScavSprite);
    s.Field("uiCountScavSprite", &Events::uiCountScavSprite);
    s.Field("uiSpawnGearSprite", &Events::uiSpawnGearSprite);
    s.Field("uiCountGearSprite", &Events::uiCountGearSprite);
    s.Field("uiSpawnClockSprite", &Events::uiSpawnClockSprite);
    // Unlike its neighbours, this member starts with a capital UI, and the text name follows it.
    // Both are case-sensitive, so changing the text to match the others would give the field a
    // different schema name.
    s.Field("UICountClockSprite", &Events::UICountClockSprite);
    s.Field("expeditionResultResourcesAppear", &Events::expeditionResultResourcesAppear);
    s.Field("expeditionResultLootAppear", &Events::expeditionResultLootAppear);
    s.Field("expeditionResultLootItemAppear", &Events::expeditionResultLootItemAppear);
    s.Field("expeditionResultVipBadgeAppear", &Events::expeditionResultVipBadgeAppear);
    s.Field("expeditionResultBonusStickerAppear", &Events::expeditionResultBonusStickerAppear);
    s.Field("tapAnimTap", &Events::tapAnimTap);
    s.Field("tapAnimEnd", &Events::tapAnimEnd);
    s.Field("rewardItemAppear", &Events::rewardItemAppear);
    s.Field("wireFailConnect", &Events::wireFailConnect);
    s.Field("wireSuccessConnect", &Events::wireSuccessConnect);
    s.Field("wireClick", &Events::wireClick);
    s.Field("wireRelease", &Events::wireRelease);
    s.Field("waterMiniGamePressureGaugeFocus", &Events::waterMiniGamePressureGaugeFocus);
    s.Field("waterMiniGamePressureGaugeUnFocus", &Events::waterMiniGamePressureGaugeUnFocus);
    s.Field("waterMiniGamePressureCheckmark", &Events::waterMiniGamePressureCheckmark);
    s.Field("waterMiniGamePressureInRange", &Events::waterMiniGamePressureInRange);
    s.Field("waterMiniGamePressureSnapInto", &Events::waterMiniGamePressureSnapInto);
    s.Field("waterMiniGameNeedlePressureChange", &Events::waterMiniGameNeedlePressureChange);
    s.Field("waterMiniGameValveRotationChange", &Events::waterMiniGameValveRotationChange);
    s.Field("voltageSwitchTap", &Events::voltageSwitchTap);
    s.Field("voltageSwitchTurnOn", &Events::voltageSwitchTurnOn);
    s.Field("suppliesOpen", &Events::suppliesOpen);
    s.Field("supplyCollected", &Events::supplyCollected);
    s.Field("buffResourceDamage", &Events::buffResourceDamage);
    s.Field("powerUpSpeed", &Events::powerUpSpeed);
    s.Field("powerUpDamage", &Events::powerUpDamage);
    s.Field("playerFootstepSound", &Events::playerFootstepSound);
    s.Field("playerAttackCancelSound", &Events::playerAttackCancelSound);
    s.Field("playerWeaponSwingSound", &Events::playerWeaponSwingSound);
    // The one list in the table: it holds any number of strings, including none, where the other
    // entries hold a single string.
    s.Field("idleZombieClips", &Events::idleZombieClips);
    s.Field("templateSoundEvent", &Events::templateSoundEvent);
    // These last three are text settings rather than sound keys, and they start out non-empty in
    // the header, whereas a sound key that is never set stays empty.
    s.Field("prefix", &Events::prefix);
    s.Field("suffix", &Events::suffix);
    s.Field("savePath", &Events::savePath);
}

// Defined out of line so that the code destroying this long row of strings is generated here once,
// not in every file that includes the header. As a non-inline virtual, it also gives common ABIs a
// single home for the class's vtable.
Events::~Events() = default;

}  // namespace game
