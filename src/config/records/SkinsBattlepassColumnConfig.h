#pragma once

#include "config/records/SkinConfig.h"

namespace game {

// One column of the skins battle pass, for one skin.
class SkinsBattlepassColumnConfig : public engine::NamedAsset {
public:
    SkinTypeId skinTypeId = SkinTypeId::Unknown;

    static void Describe(engine::Schema<SkinsBattlepassColumnConfig>& s);
};

}  // namespace game
