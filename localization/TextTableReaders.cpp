#include "localization/TextTableReaders.hpp"

#include <iterator>

#include <simdjson.h>
#include <pugixml.hpp>

#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "localization/CSVReader.hpp"

namespace ZUV::TextTableReaders {
namespace {

using Utility::ZUVDebug;
using Utility::ZUVDebugExtensions;

std::shared_ptr<LocalizationText> Fail(std::string_view form, std::string_view why) {
    ZUVDebugExtensions::Error(ZUVDebug::Localization,
                              "Text table (" + std::string(form) + ") not read: " + std::string(why));
    return nullptr;
}

// A member that is absent reads as empty; one that is not a string fails the table.
bool StringMember(simdjson::dom::object entry, const char* name, std::string& out) {
    const auto member = entry[name];
    if (member.error() == simdjson::NO_SUCH_FIELD) return true;
    std::string_view text;
    if (member.get(text) != simdjson::SUCCESS) return false;
    out.assign(text);
    return true;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n\f\v") - first + 1);
}

}  // namespace

std::shared_ptr<LocalizationText> ReadJson(std::string_view content) {
    // One parser per thread keeps its buffers between tables.
    thread_local simdjson::dom::parser parser;
    const simdjson::padded_string padded(content);
    simdjson::dom::element root;
    if (const auto error = parser.parse(padded).get(root)) return Fail("JSON", simdjson::error_message(error));
    simdjson::dom::array entries;
    if (root["data"].get(entries) != simdjson::SUCCESS) return Fail("JSON", "no \"data\" array");
    auto table = std::make_shared<LocalizationText>();
    table->Reserve(entries.size());
    for (const auto element : entries) {
        simdjson::dom::object entry;
        std::string key, text;
        if (element.get(entry) != simdjson::SUCCESS || !StringMember(entry, "key", key) ||
            !StringMember(entry, "text", text))
            return Fail("JSON", "an entry of \"data\" is not an object of strings \"key\" and \"text\"");
        table->Add(std::move(key), std::move(text));
    }
    return table;
}

std::shared_ptr<LocalizationText> ReadXml(std::string_view content) {
    pugi::xml_document document;
    const auto parsed = document.load_buffer(content.data(), content.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) return Fail("XML", parsed.description());
    const pugi::xml_node data = document.child("LocalizationText").child("data");
    if (!data) return Fail("XML", "no LocalizationText root holding a data element");
    auto table = std::make_shared<LocalizationText>();
    const auto strings = data.children("String");
    table->Reserve(static_cast<std::size_t>(std::distance(strings.begin(), strings.end())));
    for (const pugi::xml_node entry : strings)
        table->Add(entry.attribute("key").value(), entry.attribute("text").value());
    return table;
}

std::shared_ptr<LocalizationText> ReadCsv(std::string_view content, std::string_view lang_key) {
    const auto rows = CSVReader::Read(content);
    if (rows.empty() || !rows.front().contains(lang_key)) return Fail("CSV", "no column " + std::string(lang_key));
    auto table = std::make_shared<LocalizationText>();
    table->Reserve(rows.size());
    for (const auto& row : rows) {
        const auto key = row.find("Keys");
        const auto text = row.find(lang_key);
        if (key == row.end() || text == row.end()) return Fail("CSV", "a row without a Keys or language value");
        table->Add(Trimmed(CSVReader::ToText(key->second)), Trimmed(CSVReader::ToText(text->second)));
    }
    return table;
}

}  // namespace ZUV::TextTableReaders
