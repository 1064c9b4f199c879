#pragma once

#include <string>

#include "engine/assets/NamedAsset.h"

namespace game {

// Base of identified configuration assets; `Id` is GUID text set by the editor.
class BaseScriptableObject : public engine::NamedAsset {
public:
    ~BaseScriptableObject() override;

    std::string Id;

    static void Describe(engine::Schema<BaseScriptableObject>& s);
};

}  // namespace game
