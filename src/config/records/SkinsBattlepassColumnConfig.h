#pragma once

#include <vector>

#include "config/records/RewardPack.h"
#include "config/records/SkinConfig.h"

namespace game {

// One column of the skins battle pass, for one skin: a reward per level of its page.
class SkinsBattlepassColumnConfig : public engine::NamedAsset {
public:
    SkinTypeId skinTypeId = SkinTypeId::Unknown;
    std::vector<RewardPack> rewards;

    static void Describe(engine::Schema<SkinsBattlepassColumnConfig>& s);
};

}  // namespace game
