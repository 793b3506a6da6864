#pragma once

#include <memory>
#include <string_view>

#include "localization/LocalizationText.hpp"

namespace ZUV::TextTableReaders {

// Each reader takes the table's text as stored (a leading UTF-8 byte order mark is skipped) and
// `source`, the file named in its error lines ("Text table (JSON) not read: source:line:column:
// reason"; none named when empty). A table with nothing but white space is refused as empty.

/// {"data": [{"key": …, "text": …}, …]}; other members are ignored.
std::shared_ptr<LocalizationText> ReadJson(std::string_view content, std::string_view source = {});
/// <LocalizationText><data><String key="…" text="…"/>…</data></LocalizationText>.
std::shared_ptr<LocalizationText> ReadXml(std::string_view content, std::string_view source = {});
/// The comma-separated form: the "Keys" column and the column named `lang_key`.
std::shared_ptr<LocalizationText> ReadCsv(std::string_view content, std::string_view lang_key,
                                          std::string_view source = {});

}  // namespace ZUV::TextTableReaders
