#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/Routine.hpp"

namespace Gameplay {

/// The share and links menu; its operations are bound to buttons. The addresses and texts are
/// authored values, so that another game or store changes content, not code.
class Share : public engine::Component {
public:
    /// The Java classes the share goes through: the system's intent and the engine's player,
    /// whose "currentActivity" starts it.
    static constexpr const char* kIntentClass = "android.content.Intent";
    static constexpr const char* kPlayerClass = "com.zuv.engine.GamePlayer";

    /// This game's store id, shared and rated.
    std::string gameStoreId = "com.tovaro.gridrun2";
    std::string dunevaleStoreId = "com.tovaro.tarmacway";
    std::string metrodashStoreId = "com.tovaro.gridrun";
    /// The shared text is this address followed by the game's store id.
    std::string sharePageAddress = "https://play.google.com/store/apps/details?id=";
    std::string shareSubject = "Dunevale 2 3D";
    /// The maker's web site.
    std::string moreGamesAddress = "https://www.tovaro.games";

    /// A share is being prepared.
    bool isProcessing = false;

    /// Opens the system's share sheet with this game's store page (on a phone).
    void ShareTo();
    void Moregame();
    void dunevale();
    void metrodash();
    void RateUS();

private:
    engine::Coroutine ShareRoutine();
    /// Hands the intent to the Java side; Java failures are logged.
    void SendIntent() const;
};

}  // namespace Gameplay
