#include "platform/sdk/VantrelLocalization.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/utils/ReplaceAll.h"

namespace game {

namespace {

using L = VantrelLanguages;

std::map<L, std::string> TextsOf(const LocalizationData& data) {
    return {{L::Arabic, data.ar},
            {L::German, data.de},
            {L::English, data.en},
            {L::French, data.fr},
            {L::Hindi, data.hi},
            {L::Italian, data.it},
            {L::Japanese, data.jp},
            {L::Korean, data.ko},
            {L::Portuguese, data.pt},
            {L::Russian, data.ru},
            {L::Spanish, data.sp},
            {L::Turkish, data.tr},
            {L::Chinese, data.zh},
            {L::ChineseTraditional, data.zh},
            {L::ChineseSimplified, data.zh}};
}

}  // namespace

const std::vector<VantrelLanguages>& VantrelLocalization::SupportedLanguages() {
    static const std::vector<L> supported{L::Arabic,
                                          L::German,
                                          L::English,
                                          L::French,
                                          L::Italian,
                                          L::Japanese,
                                          L::Korean,
                                          L::Portuguese,
                                          L::Russian,
                                          L::Spanish,
                                          L::Turkish,
                                          L::Chinese,
                                          L::ChineseTraditional,
                                          L::ChineseSimplified,
                                          L::Hindi};
    return supported;
}

void VantrelLocalization::ChooseDeviceLanguage() {
    currentLanguage_ = device_.systemLanguage;
    if (currentLanguage_ == L::Unknown) {
        currentLanguage_ = GetNativeSystemLanguage() == "hi" ? L::Hindi : L::English;
    }
    const auto& supported = SupportedLanguages();
    if (std::find(supported.begin(), supported.end(), currentLanguage_) == supported.end()) {
        engine::log::Warning("Lanugage: " + EnumText(currentLanguage_) +
                             " is not supported! Changing to English!");
        currentLanguage_ = L::English;
    }
}

void VantrelLocalization::Setup(const std::vector<LocalizationData>& localizationDatas) {
    localizationTexts_.clear();
    ChooseDeviceLanguage();
    for (const LocalizationData& data : localizationDatas) {
        localizationTexts_.insert_or_assign(data.code, TextsOf(data));
    }
}

std::string VantrelLocalization::GetLocalizedText(const std::string& key,
                                                  const TextValues& values) {
    keyNotFound_ = false;
    const auto entry = localizationTexts_.find(key);
    if (entry == localizationTexts_.end()) {
        keyNotFound_ = true;
        return "NOT FOUND[" + key + "]";
    }
    const auto& texts = entry->second;
    auto text = texts.find(currentLanguage_);
    if (text == texts.end()) {
        text = texts.find(L::English);
    }
    std::string result = text->second;
    FillTextValues(result, values);
    ReplaceAll(result, "\\n", "\n");
    ReplaceAll(result, "\\t", "\t");
    return result;
}

bool VantrelLocalization::NoLocalizationKey(const std::string& key) const {
    return !localizationTexts_.contains(key);
}

}  // namespace game
