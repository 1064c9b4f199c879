/*
 * Keeps the level in a function-local static shared by the whole process, starting at 0; Set
 * accepts any index that is not negative.
 */
#include "engine/device/QualityLevel.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

int& Level() {
    static int level = 0;
    return level;
}

}  // namespace

int QualityLevel::Current() {
    return Level();
}

void QualityLevel::Set(int index) {
    if (index < 0) {
        log::Error("QualityLevel: refused level " + std::to_string(index));
        return;
    }
    Level() = index;
}

void QualityLevel::ResetForTests() {
    Level() = 0;
}

}  // namespace engine
