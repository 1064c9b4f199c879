#include "config/records/SkinConfig.h"

namespace game {

void SkinHueData::Describe(engine::Schema<SkinHueData>& s) {
    s.Field("hue", &SkinHueData::hue);
    s.Field("saturation", &SkinHueData::saturation);
    s.Field("brightness", &SkinHueData::brightness);
    s.Field("skinNameBackgroundColor", &SkinHueData::skinNameBackgroundColor);
    s.Field("skinNameLinesColor", &SkinHueData::skinNameLinesColor);
    s.Field("skinUnlockedOutlineColor", &SkinHueData::skinUnlockedOutlineColor);
}

void SkinConfig::Describe(engine::Schema<SkinConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("typeId", &SkinConfig::typeId);
    s.Field("displayName", &SkinConfig::displayName);
    s.Field("descriptionText", &SkinConfig::descriptionText);
    s.Field("avatarIcon", &SkinConfig::avatarIcon);
    s.Field("offerPreviewAsset", &SkinConfig::offerPreviewAsset);
    s.Field("requiredResource", &SkinConfig::requiredResource);
    s.Field("requiredAmount", &SkinConfig::requiredAmount);
    s.Field("headAsset", &SkinConfig::headAsset);
    s.Field("shirtAsset", &SkinConfig::shirtAsset);
    s.Field("pantsAsset", &SkinConfig::pantsAsset);
    s.Field("glovesAsset", &SkinConfig::glovesAsset);
    s.Field("bootsAsset", &SkinConfig::bootsAsset);
    s.Field("skinHueData", &SkinConfig::skinHueData);
}

}  // namespace game
