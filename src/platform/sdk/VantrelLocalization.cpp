#include "platform/sdk/VantrelLocalization.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/utils/ReplaceAll.h"

namespace game {

namespace {

using L = VantrelLanguages;

// The key's text in the language, or none for a language the tables do not hold.
const std::string* TextIn(const LocalizationData& data, L language) {
    switch (language) {
        case L::Arabic:
            return &data.ar;
        case L::German:
            return &data.de;
        case L::English:
            return &data.en;
        case L::French:
            return &data.fr;
        case L::Hindi:
            return &data.hi;
        case L::Italian:
            return &data.it;
        case L::Japanese:
            return &data.jp;
        case L::Korean:
            return &data.ko;
        case L::Portuguese:
            return &data.pt;
        case L::Russian:
            return &data.ru;
        case L::Spanish:
            return &data.sp;
        case L::Turkish:
            return &data.tr;
        case L::Chinese:
        case L::ChineseTraditional:
        case L::ChineseSimplified:
            return &data.zh;
        default:
            return nullptr;
    }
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
        localizationTexts_.insert_or_assign(data.code, data);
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
    const std::string* text = TextIn(entry->second, currentLanguage_);
    std::string result = text != nullptr ? *text : entry->second.en;
    FillTextValues(result, values);
    ReplaceAll(result, "\\n", "\n");
    ReplaceAll(result, "\\t", "\t");
    return result;
}

bool VantrelLocalization::NoLocalizationKey(const std::string& key) const {
    return !localizationTexts_.contains(key);
}

}  // namespace game
