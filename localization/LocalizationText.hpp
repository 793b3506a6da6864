#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/settings/Language.hpp"
#include "foundation/settings/TextFormat.hpp"

namespace ZUV {

/// One entry of a text table.
struct LocalTextData {
    std::string key;
    std::string text;
};

/// A parsed text table: its entries in file order, looked up by key with the first entry of
/// a key winning.
class LocalizationText {
public:
    /// The text shown for a missing entry.
    static constexpr const char* empty = "####";

    /// The entries in file order.
    const std::vector<LocalTextData>& data() const { return data_; }
    /// Appends an entry; a key already present keeps its first text for look-ups.
    void Add(std::string key, std::string text);
    /// Makes room for `entries` more entries.
    void Reserve(std::size_t entries);

    /// The text of the first entry with `key` (exact, case-sensitive), none without one.
    const std::string* Find(std::string_view key) const;
    /// The entry's text; without one `defVal` when not empty, else "####" with the error
    /// "Text with key '<key>'  does not exist ." on the Localization channel.
    std::string Get(std::string_view key, std::string_view defVal = "") const;

    /// Parses `content` in `format` (`lang_key` names the column of the comma-separated form).
    /// A malformed or empty table is a logged failure, naming `source` and the place, with no
    /// table; nothing is thrown.
    static std::shared_ptr<LocalizationText> TryParse(std::string_view content, TextFormat format,
                                                      std::string_view lang_key = "", std::string_view source = "");

    /// The table's language, set after loading; never read from or written to a file.
    Language loaded_lang = Language::None;

private:
    // Open addressing over the entries themselves: a slot holds an entry's index + 1 (0 is
    // free), so indexing a table copies no key and allocates once per growth, not per entry.
    void Index(std::uint32_t entry);
    void Grow(std::size_t entries);

    std::vector<LocalTextData> data_;
    std::vector<std::uint32_t> slots_;
};

}  // namespace ZUV
