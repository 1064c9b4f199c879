#pragma once

#include <string>

#include "engine/schema/Schema.h"

namespace engine {

// Base of configuration assets that know their own name. The registry names an asset after
// its address when its file gives no name, so messages can say which asset they mean.
class NamedAsset {
public:
    virtual ~NamedAsset();

    std::string name;

    static void Describe(Schema<NamedAsset>& s) { s.Field("name", &NamedAsset::name); }
};

}  // namespace engine
