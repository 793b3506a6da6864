#pragma once

#include <memory>
#include <string_view>

#include "localization/LocalizationText.hpp"

namespace ZUV::TextTableReaders {

/// {"data": [{"key": …, "text": …}, …]}; other members are ignored.
std::shared_ptr<LocalizationText> ReadJson(std::string_view content);
/// <LocalizationText><data><String key="…" text="…"/>…</data></LocalizationText>.
std::shared_ptr<LocalizationText> ReadXml(std::string_view content);
/// The comma-separated form: the "Keys" column and the column named `lang_key`.
std::shared_ptr<LocalizationText> ReadCsv(std::string_view content, std::string_view lang_key);

}  // namespace ZUV::TextTableReaders
