#include "economy/producers/SmallProduceDialog.h"

#include "economy/producers/Produce.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/controls/ProgressBar.h"

namespace game {

void SmallProduceDialog::Describe(engine::Schema<SmallProduceDialog>& s) {
    DescribeProduceDialog(s);
}

int SmallProduceDialog::GetProducedCount() {
    Produce* produce = ProduceReference();
    return produce != nullptr ? produce->GetProducedCount() : 0;
}

}  // namespace game
