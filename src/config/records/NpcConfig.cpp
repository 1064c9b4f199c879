/*
 * Ties the keys of a stored NPC record to its members, on top of those of BaseScriptableObject.
 */
#include "config/records/NpcConfig.h"

#include "config/records/TemplateAddresses.h"

namespace game {

void NpcConfig::Describe(engine::Schema<NpcConfig>& s) {
    s.Base<BaseScriptableObject>();
    s.Field("typeId", &NpcConfig::typeId);
    s.Field("npcName", &NpcConfig::npcName);
    s.Field("helpBubbleText", &NpcConfig::helpBubbleText);
    s.Field("npcIcon", &NpcConfig::npcIcon);
    // The prefab is an AssetRef to a template and goes through TemplateAddressField, unlike
    // avatar, which stays a plain address string.
    TemplateAddressField(s, "npcPrefab", &NpcConfig::npcPrefab);
    s.Field("avatar", &NpcConfig::avatar);
}

}  // namespace game
