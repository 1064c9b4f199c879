#pragma once

#include <string>

#include "engine/schema/Schema.h"

namespace game {

// The texts of one key in every language of the SDK's text tables; `zh` serves all three
// Chinese languages.
struct LocalizationData {
    std::string code;
    std::string ar;
    std::string de;
    std::string en;
    std::string fr;
    std::string hi;
    std::string it;
    std::string jp;
    std::string ko;
    std::string pt;
    std::string ru;
    std::string sp;
    std::string tr;
    std::string zh;

    static void Describe(engine::Schema<LocalizationData>& schema);
};

}  // namespace game
