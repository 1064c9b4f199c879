#include "economy/producers/SmallProduceDialog.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/controls/ProgressBar.h"

namespace game {

void SmallProduceDialog::Describe(engine::Schema<SmallProduceDialog>& s) {
    DescribeProduceDialog(s);
}

}  // namespace game
