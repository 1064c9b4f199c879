#include "config/records/ChallengeConfig.h"

namespace game {

void ChallengeConfig::Describe(engine::Schema<ChallengeConfig>& s) {
    s.Base<BaseScriptableObject>();
}

}  // namespace game
