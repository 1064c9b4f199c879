#include "config/records/ConverterConfig.h"

namespace game {

void ConverterConfig::Describe(engine::Schema<ConverterConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("identifier", &ConverterConfig::identifier);
}

}  // namespace game
