#include "config/records/NpcConfig.h"

namespace game {

void NpcConfig::Describe(engine::Schema<NpcConfig>& s) {
    s.Base<BaseScriptableObject>();
    s.Field("typeId", &NpcConfig::typeId);
    s.Field("npcIcon", &NpcConfig::npcIcon);
    s.Field("avatar", &NpcConfig::avatar);
}

}  // namespace game
