#include "assets/pools/GeneralFactory.h"

namespace game {

engine::Task<std::shared_ptr<const engine::Template>> GeneralFactory::LoadPrefab(
    std::string path, engine::CancellationToken token) {
    std::shared_ptr<const engine::Template> prefab =
        co_await assets_.LoadAsync<const engine::Template>(path, IAssets::kCommonCategory, token);
    if (prefab == nullptr) {
        engine::log::Error("GeneralFactory: Prefab by path " + path + " not found");
    }
    co_return prefab;
}

}  // namespace game
