#pragma once

#include <memory>

#include "config/records/SpriteAddress.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Text.h"
#include "ui/core/Button.h"

namespace game {

class IConfigsService;
class IUIManager;
struct EquipmentPack;
struct ResourcePack;

// "{received} / {max}" and a check mark once received reaches the maximum; the text and mark
// follow every change of either number.
class LimitedRewardProgress {
public:
    void Show(const engine::Ref<engine::Text>& progressText,
              const engine::Ref<engine::GameObject>& checkmark) const;

    int receivedAmount = 0;
    int maxAmount = 1;
};

// A limited resource reward of the boss dialog: the resource's icon and amount and its progress.
class BossLimitedResourceRewardWidget final : public engine::Component {
public:
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Text> rewardProgressText;
    engine::Ref<engine::GameObject> checkmarkImage;

    static void Describe(engine::Schema<BossLimitedResourceRewardWidget>& s);

    void Setup(std::shared_ptr<const ResourcePack> pack, const SpriteAddress& icon,
               int receivedAmount, int maxAmount);
    void IncreaseMaxAmount();
    void SetReceivedAmount(int amount);

    const std::shared_ptr<const ResourcePack>& Pack() const { return pack_; }
    const LimitedRewardProgress& Progress() const { return progress_; }
    const SpriteAddress& ShownIcon() const { return icon_; }

private:
    std::shared_ptr<const ResourcePack> pack_;
    SpriteAddress icon_;
    LimitedRewardProgress progress_;
};

// A limited equipment reward: the piece's icon on its quality's background, the amount, its
// progress, and an inspect button that previews the piece.
class BossLimitedEquipmentRewardWidget final : public engine::Component {
public:
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Text> rewardProgressText;
    engine::Ref<engine::GameObject> checkmarkImage;
    engine::Ref<Button> inspectButton;

    static void Describe(engine::Schema<BossLimitedEquipmentRewardWidget>& s);

    // The inspect button previews the piece at its quality grade.
    void Setup(std::shared_ptr<const EquipmentPack> pack, IConfigsService& configs, IUIManager& ui,
               int receivedAmount, int maxAmount);
    void SetReceivedAmount(int amount);

    const std::shared_ptr<const EquipmentPack>& GetEquipmentPack() const { return pack_; }
    const LimitedRewardProgress& Progress() const { return progress_; }
    const SpriteAddress& ShownIcon() const { return icon_; }
    const SpriteAddress& ShownFrame() const { return frame_; }

protected:
    void OnDisable() override;

private:
    void Inspect(IUIManager& ui);

    std::shared_ptr<const EquipmentPack> pack_;
    SpriteAddress icon_;
    SpriteAddress frame_;
    LimitedRewardProgress progress_;
    engine::ScopedSubscription inspect_;
};

}  // namespace game
