#pragma once

namespace engine {

// The index of the project's active quality level. What each level changes is project data;
// the headless renderer has nothing to change, so only the index is kept.
class QualityLevel {
public:
    static int Current();
    // A negative index is refused with an error and the current level stays.
    static void Set(int index);
    // Level 0.
    static void ResetForTests();
};

}  // namespace engine
