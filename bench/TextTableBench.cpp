/*
 * Times the parsing of one localization table from JSON, XML and CSV text, and string look-ups
 * once such a table is installed in the manager. The builders write the same 10,000 keys and texts
 * in each format, so the parse times can be compared. Each table is built before the timed loop,
 * which leaves only the parsing in the measurement.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "localization/LocalizationManager.hpp"
#include "localization/LocalizationText.hpp"

namespace {

using ZUV::LocalizationText;
using ZUV::TextFormat;

constexpr int kKeys = 10000;

std::string Key(int i) { return "menu_text_" + std::to_string(i); }

// About 100 bytes an entry: 10,000 entries make a table of about 1 MB.
std::string Text(int i) {
    return "Text number " + std::to_string(i) + " of the table, long enough to read like a sentence.";
}

std::string JsonTable() {
    std::string out = "{\"data\": [\n";
    // The comma goes in front of each entry except the first, because JSON allows none after the
    // last.
    for (int i = 0; i < kKeys; ++i)
        out += std::string(i ? ",\n" : "") + "  {\"key\": \"" + Key(i) + "\", \"text\": \"" + Text(i) + "\"}";
    return out + "\n]}\n";
}

std::string XmlTable() {
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<LocalizationText>\n<data>\n";
    for (int i = 0; i < kKeys; ++i) out += "  <String key=\"" + Key(i) + "\" text=\"" + Text(i) + "\" />\n";
    return out + "</data>\n</LocalizationText>\n";
}

std::string CsvTable() {
    // The header names the column that the parse asks for as "English". Every text contains a
    // comma, so it is quoted to stay one field.
    std::string out = "Keys,English\n";
    for (int i = 0; i < kKeys; ++i) out += Key(i) + ",\"" + Text(i) + "\"\n";
    return out;
}

void ParseAndIndex(benchmark::State& state, const std::string& table, TextFormat format) {
    for (auto _ : state) benchmark::DoNotOptimize(LocalizationText::TryParse(table, format, "English"));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(table.size()));
    state.counters["table_bytes"] = static_cast<double>(table.size());
}

void BM_ParseJson(benchmark::State& state) { ParseAndIndex(state, JsonTable(), TextFormat::JsonSingleRoot); }
void BM_ParseXml(benchmark::State& state) { ParseAndIndex(state, XmlTable(), TextFormat::XmlSingleRoot); }
void BM_ParseCsv(benchmark::State& state) { ParseAndIndex(state, CsvTable(), TextFormat::Obsolete); }

// A look-up through the manager with 10,000 keys loaded, cycling over all of them.
void BM_GetString(benchmark::State& state) {
    ZUV::LocalizationManager::set_localization_text(
        LocalizationText::TryParse(JsonTable(), TextFormat::JsonSingleRoot));
    std::vector<std::string> keys;
    // Takes keys 0, 7, 14 up to 9996, which is 1,429 of them, and builds them here so that the
    // timed loop does no string building.
    for (int i = 0; i < kKeys; i += 7) keys.push_back(Key(i));
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ZUV::LocalizationManager::GetString(keys[next]));
        if (++next == keys.size()) next = 0;
    }
    // The table was installed through a static call and would otherwise outlast this benchmark.
    ZUV::LocalizationManager::set_localization_text(nullptr);
}

BENCHMARK(BM_ParseJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseXml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetString);

}  // namespace

