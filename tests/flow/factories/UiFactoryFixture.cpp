/*
 * Implements the in-memory asset service and the fixture that wires it to a dependency container.
 * A template is registered under its address together with a maker; a load finds the template, and
 * a copy runs the maker to give the new object its component before injection. The fixture binds
 * its fake services so that this injection can resolve them.
 */
#include "tests/flow/factories/UiFactoryFixture.h"

namespace game::testing {

// Keeps references only, so the world and the instantiator must outlive this object. The fixture
// ensures it by declaring the scene and the container before the assets.
FakeTemplateAssets::FakeTemplateAssets(engine::World& world, engine::IInstantiator& instantiator)
    : world_(world), instantiator_(instantiator) {}

FakeTemplateAssets::~FakeTemplateAssets() = default;

void FakeTemplateAssets::HoldsBoard(const std::string& address, const engine::TypeRegistry& types,
                                    const std::string& json, const std::string& label) {
    // A failed ASSERT returns from this method at once, so JSON that does not parse registers no
    // template, maker or label.
    engine::TemplateParseResult parsed = engine::ParseTemplate(json, address, {&types});
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    Holds(address, parsed.value);
    // The copy gets a bare board component whatever the JSON holds; the parsed nodes serve
    // selection and are not built.
    makers_[address] = [](engine::GameObject& object) {
        object.AddComponent<PieceRotatingMinigameWidget>();
    };
    labels_[label].push_back(address);
}

engine::Task<engine::LoadedAsset> FakeTemplateAssets::LoadUntypedAsync(
    std::string key, std::string category, engine::CancellationToken token) {
    // Recorded before the first suspension, so a test can see a load that is still in flight, or
    // one that later fails or is cancelled.
    loads.push_back({key, category, token.CanBeCanceled()});
    co_await engine::NextFrame(token);
    const auto found = templates_.find(key);
    if (found == templates_.end()) {
        throw engine::AssetLoadError("No asset at \"" + key + "\"");
    }
    engine::LoadedAsset asset;
    asset.object = std::const_pointer_cast<engine::Template>(found->second);
    asset.type = typeid(engine::Template);
    asset.address = key;
    co_return asset;
}

// The type filter is ignored. An unknown label gives an empty list, not an error, and addresses
// come back in the order they were registered.
std::vector<std::string> FakeTemplateAssets::GetAssetsAddresses(std::string_view withLabel,
                                                                std::optional<std::type_index>) {
    labelRequests.emplace_back(withLabel);
    const auto found = labels_.find(std::string(withLabel));
    return found != labels_.end() ? found->second : std::vector<std::string>{};
}

engine::GameObject* FakeTemplateAssets::InstantiateCopy(const engine::Template& prefab,
                                                        const Placement& placement) {
    copies.push_back({prefab.Source(), placement});
    auto dormant = world_.Dormant();
    engine::GameObject* object = placement.parent != nullptr
                                     ? world_.CreateGameObject(prefab.Source(), *placement.parent)
                                     : world_.CreateGameObject(prefab.Source());
    // Must come before the maker, which casts the object's transform to a RectTransform to fill a
    // widget's rectTransform field.
    object->AddComponent<engine::RectTransform>();
    if (placement.at) {
        object->transform()->SetPosition(*placement.at);
    }
    if (const auto maker = makers_.find(prefab.Source()); maker != makers_.end()) {
        maker->second(*object);
    }
    // Injection comes after the maker, since the component it adds has to exist to receive its
    // services.
    instantiator_.InjectGameObject(*object);
    return object;
}

UiFactoryFixture::UiFactoryFixture() : ui(scene.RootCanvas()) {
    container.Bind<ISounds>().To<FakeSounds>().FromInstance(sounds);
    container.Bind<IUIManager>().To<FakeUiManager>().FromInstance(ui);
    container.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
    container.Bind<ITradeService>().To<test_support::FakeTradeService>().FromInstance(trades);
    container.Bind<IInventory>().To<test_support::KeyedStock>().FromInstance(stock);
    container.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
    container.Bind<ILocalizationService>().To<test_support::FakeLocalization>().FromInstance(texts);
    container.Bind<IRewardedService>().To<test_support::QuietRewarded>().FromInstance(rewarded);
    container.Bind<IPaidSkipDialogs>().To<test_support::RecordingPaidDialogs>().FromInstance(
        paidDialogs);
    container.Bind<IPremiumFacade>().To<test_support::SwitchedPremium>().FromInstance(premium);
    container.Bind<IShopManager>().To<test_support::FakeShopManager>().FromInstance(shop);
    container.Bind<IWatchedAdsTrackService>().To<test_support::QuietWatchedAds>().FromInstance(
        watchedAds);
    container.Bind<IAnalyticsService>().To<test_support::QuietAnalytics>().FromInstance(analytics);
    // Build closes the set of bindings, so a new service has to be bound above this line.
    container.Build();
}

UiFactoryFixture::~UiFactoryFixture() = default;

}  // namespace game::testing
