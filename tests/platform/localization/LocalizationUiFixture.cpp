/*
 * Implements the recording state machine, the fake button pool and the fixture that ties them to a
 * real localization service. The fixture's constructor loads a few English and German texts and
 * binds its own members in a container, so tests can inspect the objects that the UI was injected
 * with. Buttons are built through the maker when the pool has no parked one left.
 */
#include "tests/platform/localization/LocalizationUiFixture.h"

#include "persistence/records/GameSaveDataV2.h"

namespace game::testing {

RecordingStateMachine::~RecordingStateMachine() = default;

void RecordingStateMachine::RebootGame() {
    // Reading the save at the call, and not when a test looks, is what shows whether the choice
    // was stored before the reboot.
    savedLanguageAtReboot.push_back(saves_.LoadData<GameSaveDataV2>()->overrideLanguage);
}

FakeVantrelWrapper::~FakeVantrelWrapper() = default;

FakeUiPool::FakeUiPool(Maker maker) : maker_(std::move(maker)) {}

FakeUiPool::~FakeUiPool() = default;

engine::Task<engine::Component*> FakeUiPool::TakeWidgetByAddress(std::string path,
                                                                 engine::Transform& parent,
                                                                 const ComponentKind& kind) {
    // Noted for reused buttons too, so the number of paths can exceed the number made.
    paths.push_back(path);
    auto& parentRect = dynamic_cast<engine::RectTransform&>(parent);
    engine::GameObject* object = nullptr;
    // The button parked last is handed out first, so a reused object may serve another language
    // than before.
    if (!parked_.empty()) {
        object = parked_.back();
        parked_.pop_back();
        object->transform()->SetParent(&parentRect, false);
        object->SetActive(true);
    } else {
        object = &maker_(parentRect);
        ++made;
    }
    // A reused button may still carry the scale or position it had when it was put back.
    object->transform()->ResetLocal();
    co_return kind.find(*object);
}

void FakeUiPool::PutComponent(engine::Component* item) {
    if (item == nullptr) {
        return;
    }
    // The object is kept and not destroyed. Taking it out of its parent keeps the parent's child
    // count equal to the buttons in use.
    item->gameObject()->SetActive(false);
    item->transform()->SetParent(nullptr, false);
    parked_.push_back(item->gameObject());
}

namespace {

LocalizationData Entry(std::string code, std::string en, std::string de) {
    LocalizationData data;
    data.code = std::move(code);
    data.en = std::move(en);
    data.de = std::move(de);
    return data;
}

}  // namespace

// The maker captures the fixture but runs on the first request for a button, when the container it
// injects from has been built. The sprites it uses are declared before the pool.
LocalizationUiFixture::LocalizationUiFixture()
    : pool([this](engine::RectTransform& parent) -> engine::GameObject& {
          return MakeLocalized(
              "LanguageButton",
              [this](engine::GameObject& object) {
                  object.AddComponent<engine::Image>();
                  object.AddComponent<engine::Text>();
                  auto* button = object.AddComponent<LanguageButton>();
                  button->activeSprite = engine::AssetRef<engine::Sprite>("Active", activeSprite);
                  button->defaultSprite =
                      engine::AssetRef<engine::Sprite>("Default", defaultSprite);
              },
              &parent);
      }),
      scope(container.CreateSubContainer()) {
    texts.Setup({Entry("PLAY", "Play", "Spielen"), Entry("LANGUAGE", "Language", "Sprache"),
                 Entry("CHANGE_LANGUAGE_DESCRIPTION", "Switch to {1}?", "Zu {1} wechseln?"),
                 Entry("CONFIRM", "Confirm", "Bestätigen"),
                 Entry("CANCEL", "Cancel", "Abbrechen")});
    // The bindings point at the fixture's own members and have to be made before Build.
    scope->Bind<ILocalizationService>().To<LocalizationVantrel>().FromInstance(localization);
    scope->Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(sceneService);
    scope->Bind<IVantrelWrapper>().To<FakeVantrelWrapper>().FromInstance(vantrel);
    scope->Bind<IUiPool>().To<FakeUiPool>().FromInstance(pool);
    scope->Build();
}

LocalizationUiFixture::~LocalizationUiFixture() = default;

void LocalizationUiFixture::InitializeInGerman() {
    // The device language must be set first, because initialization picks the language from it
    // when nothing is saved.
    device.systemLanguage = GameLanguages::German;
    localization.InitializeAsync().Result();
}

int LocalizationUiFixture::SavedLanguage() {
    return saves.LoadData<GameSaveDataV2>()->overrideLanguage;
}

}  // namespace game::testing
