/*
 * Keeps one encoded run a race in the preferences, beside an index of race names that gives their
 * age. Save and Drop change the run's key and the index together before saving the preferences, so
 * the two stay in step. Load hands a run out only after its size, text, version and car have all
 * passed.
 */
#include "gameplay/race/RaceRunStore.hpp"

#include <algorithm>
#include <sstream>

#include "engine/Application.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"

namespace Race {

std::optional<RaceRun> RaceRunStore::Load(const std::string& race, const std::string& carId) {
    const std::string key = kKeyPrefix + race;
    if (!engine::Prefs::HasKey(key)) return std::nullopt;
    const std::string text = engine::Prefs::GetString(key);
    // Stands when the text is too large to be decoded; otherwise a failing Decode replaces it.
    std::string problem = "it is too long";
    std::optional<RaceRun> run;
    if (text.size() <= kMaxTextSize) run = RaceRun::Decode(text, problem);
    if (run && run->version != engine::Application::version())
        problem = "it was driven on version " + run->version + ", this is " + engine::Application::version();
    else if (run && run->carId != carId)
        problem = "it was driven with the car " + run->carId + ", this race with " + carId;
    else if (run) return run;
    engine::Log::Warning("The stored run of " + race + " is dropped: " + problem);
    // Dropping it means the next Load finds no key and gives no second warning.
    Drop(race);
    return std::nullopt;
}

bool RaceRunStore::Save(const std::string& race, const RaceRun& run) {
    const std::string text = run.Thinned(kPoseStride).Encode();
    // Returning here leaves the race's earlier run and the index as they were.
    if (run.steps() > RaceRun::kMaxSteps || text.size() > kMaxTextSize) {
        engine::Log::Warning("The run of " + race + " is too long to store (" + std::to_string(run.steps()) +
                             " steps)");
        return false;
    }
    std::vector<std::string> races = Races();
    // Removed and added again at the end, a race saved anew counts as the newest. With eight
    // others stored, the front one goes, never this one.
    std::erase(races, race);
    races.push_back(race);
    while (races.size() > static_cast<std::size_t>(kMaxRaces)) {
        engine::Prefs::DeleteKey(kKeyPrefix + races.front());
        races.erase(races.begin());
    }
    engine::Prefs::SetString(kKeyPrefix + race, text);
    SetRaces(races);
    engine::Prefs::Save();
    return true;
}

std::vector<std::string> RaceRunStore::Races() {
    std::vector<std::string> races;
    std::istringstream lines(engine::Prefs::GetString(kIndexKey));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && std::ranges::find(races, line) == races.end()) races.push_back(line);
    return races;
}

void RaceRunStore::Drop(const std::string& race) {
    std::vector<std::string> races = Races();
    std::erase(races, race);
    engine::Prefs::DeleteKey(kKeyPrefix + race);
    SetRaces(races);
    engine::Prefs::Save();
}

// One name a line, so a race name must not contain a line break.
void RaceRunStore::SetRaces(const std::vector<std::string>& races) {
    std::string text;
    for (const std::string& race : races) text += race + "\n";
    engine::Prefs::SetString(kIndexKey, text);
}

}  // namespace Race
