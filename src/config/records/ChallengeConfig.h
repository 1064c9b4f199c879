#pragma once

#include "config/records/BaseScriptableObject.h"

namespace game {

enum class ChallengeType {
    Daily = 0,
    Weekly = 1,
};

// One daily or weekly challenge, identified by its `Id`.
class ChallengeConfig : public BaseScriptableObject {
public:
    static void Describe(engine::Schema<ChallengeConfig>& s);
};

}  // namespace game
