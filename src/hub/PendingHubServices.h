#pragma once

// The hub services of the project composition not built yet, as do-nothing stand-ins with the
// lifecycle capabilities of their rows. None is left.
namespace game::pending {}  // namespace game::pending
