#include "objectives/kinds/EnterHubObjective.h"

namespace game {

void EnterHubObjective::Describe(engine::Schema<EnterHubObjective>& s) {
    s.Base<Objective>();
    s.Field("mapConfig", &EnterHubObjective::mapConfig);
}

}  // namespace game
