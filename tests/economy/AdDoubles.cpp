#include "tests/economy/AdDoubles.h"

namespace game::ad_test {

Sdk::~Sdk() = default;

Tracker::~Tracker() = default;

}  // namespace game::ad_test
