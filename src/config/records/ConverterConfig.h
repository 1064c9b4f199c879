#pragma once

#include <string>

#include "engine/assets/NamedAsset.h"

namespace game {

// A converter of one resource into another, matched by its identifier.
class ConverterConfig : public engine::NamedAsset {
public:
    std::string identifier;

    virtual std::string Identifier() const { return identifier; }

    static void Describe(engine::Schema<ConverterConfig>& s);
};

}  // namespace game
