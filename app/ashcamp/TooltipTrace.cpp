/*
 * Two panels are followed in two ways. The tooltip's whole text is rebuilt and compared on each
 * frame, while the statistics are compared by visibility alone, so their numbers are those of the
 * moment of opening. Both start as hidden, and a run that begins with neither shown prints nothing
 * for them.
 */
#include "app/ashcamp/TooltipTrace.h"

#include <cstdio>
#include <string>
#include <utility>

#include "assets/pools/GameObjectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "items/inventory/InventoryDialog.h"
#include "items/inventory/StatisticsInfoWidget.h"
#include "player/ui/CombatPowerWidgets.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/hud/StatDisplay.h"
#include "ui/widgets/TooltipWidget.h"

namespace ashcamp {
namespace {

// Flushing each line lets a reader on a pipe see it at once instead of when the buffer fills.
void PrintLine(const char* what, const std::string& line) {
    std::printf("%s: %s\n", what, line.c_str());
    std::fflush(stdout);
}

// The shown rows of a pool of stat lines, "name value" each, comma-separated.
std::string Rows(const game::GameObjectPool* pool) {
    std::string rows;
    if (pool == nullptr) {
        return rows;
    }
    for (const game::StatDisplay* row :
         pool->gameObject()->GetComponentsInChildren<game::StatDisplay>(false)) {
        // The separator goes before each row but the first, so two rows read "A 5, B 3" with no
        // comma left at the end.
        rows +=
            (rows.empty() ? "" : ", ") + row->nameText->GetText() + " " + row->valueText->GetText();
    }
    return rows;
}

// Walks from the inventory dialog over its power widget and that widget's CpTooltip to the panel.
// Null at any link ends in null, which the caller takes as hidden.
const game::StatisticsInfoWidget* Statistics(const game::IUIManager& ui) {
    const auto* inventory = ui.GetBuiltDialog<game::InventoryDialog>();
    const game::CPWidget* power = inventory != nullptr ? inventory->cpWidget.Get() : nullptr;
    const auto* opener = power != nullptr ? power->GetComponent<game::CpTooltip>() : nullptr;
    return opener != nullptr ? opener->statWidget.Get() : nullptr;
}

}  // namespace

void TooltipTrace::TraceTooltip(const game::IUIManager& ui) {
    const auto* informational = ui.GetDialog<game::InformationalDialog>();
    const game::TooltipWidget* tooltip =
        informational != nullptr ? informational->tooltip.Get() : nullptr;
    std::string line = "hidden";
    if (tooltip != nullptr && tooltip->IsActive()) {
        line = tooltip->tooltipLabelText->GetText();
        const engine::Text* text = tooltip->tooltipText.Get();
        // When the text object is switched off, the label is printed alone, whatever text the
        // object still holds.
        if (text != nullptr && text->gameObject()->ActiveSelf()) {
            line += ": " + text->GetText();
        }
    }
    if (line != tooltipLine_) {
        // The line is moved from here, so the print has to read the member.
        tooltipLine_ = std::move(line);
        PrintLine("tooltip", tooltipLine_);
    }
}

// Its rows are read once, as it opens: reading them each frame would cost every frame.
void TooltipTrace::TraceStatistics(const game::IUIManager& ui) {
    const game::StatisticsInfoWidget* panel = Statistics(ui);
    const bool shown = panel != nullptr && panel->IsActive();
    if (shown == statisticsShown_) {
        return;
    }
    statisticsShown_ = shown;
    // Only the chosen branch is evaluated, so a null panel is not touched when hidden is printed.
    PrintLine("statistics", shown ? "attack " + panel->atkText->GetText() + ", health " +
                                        panel->hpText->GetText() + "; " +
                                        Rows(panel->combatModifierPool.Get()) + "; " +
                                        Rows(panel->otherBonusesPool.Get())
                                  : "hidden");
}

void TooltipTrace::AfterFrame(const game::IUIManager& ui) {
    TraceTooltip(ui);
    TraceStatistics(ui);
}

}  // namespace ashcamp
