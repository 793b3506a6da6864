/*
 * Turns the stored text of a language table into a LocalizationText, with one reader for each of
 * JSON, XML and CSV. A reader first passes the content through Body, which drops the byte order
 * mark and refuses blank input, then parses it, checks its shape and adds the entries to a new
 * table. Faults end in Fail, which logs one error line and yields the null pointer the reader
 * returns. A table is therefore returned whole or not at all: one bad entry discards those already
 * added. The readers share no state except the JSON parser kept per thread.
 */
#include "localization/TextTableReaders.hpp"

#include <iterator>
#include <optional>
#include <string>

#include <simdjson.h>
#include <pugixml.hpp>

#include "engine/FieldCodec.hpp"
#include "engine/JsonText.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "localization/CSVReader.hpp"

namespace ZUV::TextTableReaders {
namespace {

using Utility::ZUVDebug;
using Utility::ZUVDebugExtensions;

// `place` is "line:column", or empty for a fault of the table's shape.
std::shared_ptr<LocalizationText> Fail(std::string_view form, std::string_view source, const std::string& place,
                                       std::string_view why) {
    // Builds the prefix step by step: source "en.json" with place "3:7" gives "en.json:3:7: ", a
    // place alone gives "3:7: ", and neither gives no prefix.
    std::string where(source);
    if (!place.empty()) where += (where.empty() ? "" : ":") + place;
    ZUVDebugExtensions::Error(ZUVDebug::Localization, "Text table (" + std::string(form) + ") not read: " +
                                                          (where.empty() ? "" : where + ": ") + std::string(why));
    // The typed null lets a reader log and leave in a single return statement.
    return nullptr;
}

// The text after a UTF-8 byte order mark (the content reader skips one too), or none after the
// error line when it holds nothing but white space.
std::optional<std::string_view> Body(std::string_view content, std::string_view form, std::string_view source) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
    // The view is handed back untrimmed after the mark, so leading blank lines still count when a
    // parser's offset is turned into a line and column.
    if (content.find_first_not_of(" \t\r\n") != std::string_view::npos) return content;
    Fail(form, source, "", "the file is empty");
    return std::nullopt;
}

// simdjson names no place: the content reader's parser finds it ("line:column: reason").
std::shared_ptr<LocalizationText> FailJson(std::string_view content, std::string_view source,
                                           simdjson::error_code error) {
    try {
        // Parsed again just for the exception and its position; the parsed value is dropped.
        engine::JsonText::Parse(content);
    } catch (const engine::ContentError& e) {
        const std::string what = e.what();
        const auto colon = what.find(": ");
        return Fail("JSON", source, what.substr(0, colon), what.substr(colon + 2));
    }
    // Reached when the content reader accepts what simdjson refused; the error then carries
    // simdjson's own message and no position.
    return Fail("JSON", source, "", simdjson::error_message(error));
}

// A member that is absent reads as empty; one that is not a string fails the table.
bool StringMember(simdjson::dom::object entry, const char* name, std::string& out) {
    // An absent member leaves `out` as it was, so the caller must pass an empty string to get the
    // empty reading. The text is copied because the view points into the parser's buffers, which
    // the next parse on this thread reuses.
    const auto member = entry[name];
    if (member.error() == simdjson::NO_SUCH_FIELD) return true;
    std::string_view text;
    if (member.get(text) != simdjson::SUCCESS) return false;
    out.assign(text);
    return true;
}

// For " a b " the first kept index is 1 and the last 3, so 3 - 1 + 1 = 3 characters, "a b",
// remain; inner spaces stay. The early return covers blank text, where there is no first index to
// count from.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n\f\v") - first + 1);
}

}  // namespace

std::shared_ptr<LocalizationText> ReadJson(std::string_view content, std::string_view source) {
    const auto body = Body(content, "JSON", source);
    if (!body) return nullptr;
    // One parser per thread keeps its buffers between tables.
    thread_local simdjson::dom::parser parser;
    // simdjson reads a little past the end of its input, so the body is copied into a buffer with
    // the padding it demands.
    const simdjson::padded_string padded(*body);
    simdjson::dom::element root;
    if (const auto error = parser.parse(padded).get(root)) return FailJson(*body, source, error);
    simdjson::dom::array entries;
    // A root that is not an object fails here too: simdjson carries the lookup's error through to
    // get, so both cases share one message.
    if (root["data"].get(entries) != simdjson::SUCCESS) return Fail("JSON", source, "", "no \"data\" array");
    auto table = std::make_shared<LocalizationText>();
    table->Reserve(entries.size());
    for (const auto element : entries) {
        simdjson::dom::object entry;
        // Declared inside the loop so that each entry starts with empty strings; otherwise an
        // entry lacking "text" would not read as empty.
        std::string key, text;
        if (element.get(entry) != simdjson::SUCCESS || !StringMember(entry, "key", key) ||
            !StringMember(entry, "text", text))
            return Fail("JSON", source, "", "an entry of \"data\" is not an object of strings \"key\" and \"text\"");
        table->Add(std::move(key), std::move(text));
    }
    return table;
}

std::shared_ptr<LocalizationText> ReadXml(std::string_view content, std::string_view source) {
    const auto body = Body(content, "XML", source);
    if (!body) return nullptr;
    pugi::xml_document document;
    const auto parsed = document.load_buffer(body->data(), body->size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        return Fail("XML", source, engine::JsonText::Place(*body, static_cast<std::size_t>(parsed.offset)),
                    parsed.description());
    // pugixml answers a missing child with a null node whose own child call is harmless, so one
    // test at the end covers both levels.
    const pugi::xml_node data = document.child("LocalizationText").child("data");
    if (!data) return Fail("XML", source, "", "no LocalizationText root holding a data element");
    auto table = std::make_shared<LocalizationText>();
    // Other elements below data are passed over. A String element without one of the attributes
    // still adds an entry, with pugixml's empty value in its place.
    const auto strings = data.children("String");
    table->Reserve(static_cast<std::size_t>(std::distance(strings.begin(), strings.end())));
    for (const pugi::xml_node entry : strings)
        table->Add(entry.attribute("key").value(), entry.attribute("text").value());
    return table;
}

std::shared_ptr<LocalizationText> ReadCsv(std::string_view content, std::string_view lang_key,
                                          std::string_view source) {
    const auto body = Body(content, "CSV", source);
    if (!body) return nullptr;
    const auto rows = CSVReader::Read(*body);
    // The language column is looked for in the first row, to name the missing column before any
    // row is read; the Keys column is checked row by row below.
    if (rows.empty() || !rows.front().contains(lang_key))
        return Fail("CSV", source, "", "no column " + std::string(lang_key));
    auto table = std::make_shared<LocalizationText>();
    table->Reserve(rows.size());
    for (const auto& row : rows) {
        const auto key = row.find("Keys");
        const auto text = row.find(lang_key);
        if (key == row.end() || text == row.end())
            return Fail("CSV", source, "", "a row without a Keys or language value");
        table->Add(Trimmed(CSVReader::ToText(key->second)), Trimmed(CSVReader::ToText(text->second)));
    }
    return table;
}

}  // namespace ZUV::TextTableReaders
