// Shared by the text table fuzz targets: any input reads as a table or a logged failure, and a
// table's look-ups keep the first-match rule.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

#include "localization/LocalizationText.hpp"

inline int FuzzTextTable(const std::uint8_t* data, std::size_t size, ZUV::TextFormat format) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    const auto table = ZUV::LocalizationText::TryParse(content, format, "English");
    if (!table) return 0;
    std::unordered_map<std::string_view, std::string_view> first;
    for (const auto& entry : table->data()) first.try_emplace(entry.key, entry.text);
    for (const auto& [key, text] : first) {
        const std::string* found = table->Find(key);
        if (!found || *found != text) std::abort();
    }
    return 0;
}
