#include "tests/economy/EconomyTestDoubles.h"

namespace game::economy_test {

QuietCurrencyEvents::~QuietCurrencyEvents() = default;

FirstTool::~FirstTool() = default;

}  // namespace game::economy_test
