#include "config/records/SkinsBattlepassColumnConfig.h"

namespace game {

void SkinsBattlepassColumnConfig::Describe(engine::Schema<SkinsBattlepassColumnConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("skinTypeId", &SkinsBattlepassColumnConfig::skinTypeId);
    s.Field("rewards", &SkinsBattlepassColumnConfig::rewards);
}

}  // namespace game
