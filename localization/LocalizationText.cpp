/*
 * Stores a text table as a list of entries plus a hash index of positions into that list. Add and
 * Reserve grow the index before it gets too full, and Find walks it from the key's hash slot until
 * it meets the key or a free slot. TryParse picks the reader that builds a table from file
 * content.
 */
#include "localization/LocalizationText.hpp"

#include <functional>

#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "localization/TextTableReaders.hpp"

namespace ZUV {

namespace {

std::size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }

}  // namespace

void LocalizationText::Add(std::string key, std::string text) {
    // Must come before Index, which needs a non-empty slot array with a free slot to stop at.
    Grow(data_.size() + 1);
    data_.push_back({std::move(key), std::move(text)});
    Index(static_cast<std::uint32_t>(data_.size() - 1));
}

void LocalizationText::Reserve(std::size_t entries) {
    data_.reserve(data_.size() + entries);
    Grow(data_.size() + entries);
}

// A key already indexed keeps its first entry.
void LocalizationText::Index(std::uint32_t entry) {
    // The slot count is a power of two, so the mask replaces a modulo: with 16 slots it is 15, and
    // slot 15 is followed by slot 0.
    const std::size_t mask = slots_.size() - 1;
    const std::string& key = data_[entry].key;
    for (std::size_t slot = Hash(key) & mask;; slot = (slot + 1) & mask) {
        if (slots_[slot] == 0) {
            slots_[slot] = entry + 1;
            return;
        }
        // A duplicate stays in the entry list but gets no slot, so look-ups cannot reach it.
        if (data_[slots_[slot] - 1].key == key) return;
    }
}

// At most half the slots in use keeps the probes short.
void LocalizationText::Grow(std::size_t entries) {
    // Eight entries fit in 16 slots; the ninth needs 18 and doubles the array to 32.
    if (entries * 2 <= slots_.size()) return;
    std::size_t size = 16;
    while (size < entries * 2) size *= 2;
    // Slots depend on the mask, so a new size means indexing again; going in entry order keeps the
    // first entry of a key the winner.
    slots_.assign(size, 0);
    for (std::uint32_t entry = 0; entry < data_.size(); ++entry) Index(entry);
}

// The pointer leads into the entry list, so a later Add or Reserve may leave it dangling.
const std::string* LocalizationText::Find(std::string_view key) const {
    // Before the first growth there are no slots, and the mask would wrap around to the largest
    // value.
    if (slots_.empty()) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = Hash(key) & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
        const LocalTextData& entry = data_[slots_[slot] - 1];
        if (entry.key == key) return &entry.text;
    }
    return nullptr;
}

std::string LocalizationText::Get(std::string_view key, std::string_view defVal) const {
    if (const std::string* text = Find(key)) return *text;
    if (!defVal.empty()) return std::string(defVal);
    Utility::ZUVDebugExtensions::Error(Utility::ZUVDebug::Localization,
                                       "Text with key '" + std::string(key) + "'  does not exist .");
    return empty;
}

std::shared_ptr<LocalizationText> LocalizationText::TryParse(std::string_view content, TextFormat format,
                                                             std::string_view lang_key, std::string_view source) {
    switch (format) {
        case TextFormat::JsonSingleRoot:
        case TextFormat::JsonSeveralRoot: return TextTableReaders::ReadJson(content, source);
        case TextFormat::XmlSingleRoot:
        case TextFormat::XmlSeveralRoot: return TextTableReaders::ReadXml(content, source);
        case TextFormat::Obsolete: return TextTableReaders::ReadCsv(content, lang_key, source);
        // TextFormat::none ends here and gives no table, without a log line.
        default: return nullptr;
    }
}

}  // namespace ZUV
