#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/schema/References.h"
#include "engine/schema/TypeRegistry.h"

namespace engine {

class Template;

// The templates shipped with the program and loaded synchronously by path, outside the
// addressable catalog: "Character/Player" is the file "Character/Player.json" under the folder.
// Asset fields in them resolve through the given resolver. Each path is read once and kept
// for the run. Main thread only.
class BuiltInResources {
public:
    static constexpr std::size_t kMaxFileBytes = 4U << 20U;

    BuiltInResources(std::filesystem::path folder, IAssetResolver& assets,
                     const TypeRegistry* types = nullptr);

    // Null, logged with the path, when the path is not a plain relative one, the file is
    // missing, too large or does not parse.
    std::shared_ptr<const Template> LoadTemplate(std::string_view path);

private:
    std::filesystem::path folder_;
    IAssetResolver& assets_;
    const TypeRegistry* types_;
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> loaded_;
};

}  // namespace engine
