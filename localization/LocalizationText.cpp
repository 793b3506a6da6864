#include "localization/LocalizationText.hpp"

#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "localization/TextTableReaders.hpp"

namespace ZUV {

void LocalizationText::Add(std::string key, std::string text) {
    first_.try_emplace(key, data_.size());
    data_.push_back({std::move(key), std::move(text)});
}

void LocalizationText::Reserve(std::size_t entries) {
    data_.reserve(data_.size() + entries);
    first_.reserve(first_.size() + entries);
}

const std::string* LocalizationText::Find(std::string_view key) const {
    const auto it = first_.find(key);
    return it == first_.end() ? nullptr : &data_[it->second].text;
}

std::string LocalizationText::Get(std::string_view key, std::string_view defVal) const {
    if (const std::string* text = Find(key)) return *text;
    if (!defVal.empty()) return std::string(defVal);
    Utility::ZUVDebugExtensions::Error(Utility::ZUVDebug::Localization,
                                       "Text with key '" + std::string(key) + "'  does not exist .");
    return empty;
}

std::shared_ptr<LocalizationText> LocalizationText::TryParse(std::string_view content, TextFormat format,
                                                             std::string_view lang_key) {
    switch (format) {
        case TextFormat::JsonSingleRoot:
        case TextFormat::JsonSeveralRoot: return TextTableReaders::ReadJson(content);
        case TextFormat::XmlSingleRoot:
        case TextFormat::XmlSeveralRoot: return TextTableReaders::ReadXml(content);
        case TextFormat::Obsolete: return TextTableReaders::ReadCsv(content, lang_key);
        default: return nullptr;
    }
}

}  // namespace ZUV
