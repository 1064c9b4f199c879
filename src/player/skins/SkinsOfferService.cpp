/*
 * Works out which skins the shop may offer and which of them is the current one.
 * RefreshLockedSkins has to run first: it rebuilds the list but leaves the current skin as it was,
 * so a roll or a refresh must follow before the current skin is read. CanBeDisplayed is separate
 * and looks only at configuration, the unlock state, the day and the number of previews passed in.
 */
#include "player/skins/SkinsOfferService.h"

#include <algorithm>

#include "config/records/FeatureUnlockConfig.h"
#include "config/records/SkinConfig.h"
#include "engine/random/Random.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/liveops/ISkinsBattlepassFacade.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

void SkinsOfferService::RollCurrentSkinConfig() {
    if (skinConfigs_.empty()) {
        currentSkinConfig_ = nullptr;
        return;
    }
    // With three skins the indexes are 0 to 2; this relies on Range leaving out its upper bound.
    currentSkinConfig_ = skinConfigs_[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(skinConfigs_.size())))];
}

void SkinsOfferService::RefreshCurrentSkinConfig() {
    if (skinConfigs_.empty()) {
        currentSkinConfig_ = nullptr;
        return;
    }
    if (currentSkinConfig_ == nullptr) {
        currentSkinConfig_ = skinConfigs_.front();
    }
    // For skins A, B, C: B leads to C, C wraps to A, and a skin that left the list also leads to
    // A.
    const auto current = std::find(skinConfigs_.begin(), skinConfigs_.end(), currentSkinConfig_);
    if (current == skinConfigs_.end() || std::next(current) == skinConfigs_.end()) {
        currentSkinConfig_ = skinConfigs_.front();
    } else {
        currentSkinConfig_ = *std::next(current);
    }
}

void SkinsOfferService::RefreshLockedSkins() {
    skinConfigs_.clear();
    ISkinsBattlepassPages& pages = skinsBattlepassFacade_.Page();
    for (const SkinTypeId skin : EnumValues<SkinTypeId>()) {
        if (skin == SkinTypeId::Unknown || skin == SkinTypeId::Default ||
            !pages.IsPageWithSkinUnlocked(skin) || pages.IsSkinClaimed(skin)) {
            continue;
        }
        if (ConfigPtr<SkinConfig> config = configsService_.GetSkinConfig(skin)) {
            skinConfigs_.push_back(std::move(config));
        }
    }
}

bool SkinsOfferService::CanBeDisplayed(int skinPreviews) {
    if (!featureUnlockService_.IsUnlocked(FeatureTypeId::ZombieNests) ||
        configsService_.RemoteGameConfig().disableShopSkinsOffer || skinPreviews <= 0) {
        return false;
    }
    // An empty day list matches no day, so the offer is then not shown.
    const auto& days = configsService_.RemoteGameConfig().skinsOfferWidgetDisplayDays;
    return std::find(days.begin(), days.end(), timeService_.Now().DayOfWeek()) != days.end();
}

}  // namespace game
