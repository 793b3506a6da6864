// A small program on one data folder's store, for the tests that run several processes on it:
//   zuv-store-worker DIR add N        N coin changes of +1, each a transaction of its own
//   zuv-store-worker DIR buy N PRICE  buys the cars "car0" to "car<N-1>", printing "bought I"
//                                     once each purchase is saved
// It prints "done" at the end; the store's errors and warnings go to stderr.
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/Context.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "gameplay/car_shop/CarShopService.hpp"
#include "gameplay/race/RaceCoinsSystem.hpp"

namespace {

void PrintLog(const engine::LogEntry& entry) { std::cerr << engine::FormatLogEntry(entry) << std::endl; }

void Buy(int count, int price) {
    for (int i = 0; i < count; ++i) {
        Gameplay::VehileContainerData car;
        car.openOnStart = false;
        car.price = price;
        car.id = "car" + std::to_string(i);
        if (!Gameplay::CarShopService::BuyCar(car)) {
            std::cout << "cannot buy " << car.id << std::endl;
            return;
        }
        std::cout << "bought " << i << std::endl;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 2 ? argv[2] : "";
    if (argc < 4 || (mode != "add" && mode != "buy") || (mode == "buy" && argc < 5)) {
        std::cerr << "usage: zuv-store-worker DIR add N | DIR buy N PRICE\n";
        return 2;
    }
    engine::Context context;
    const engine::Context::Scope scope(context);
    engine::Log::AddListener(engine::Log::Listener(PrintLog));
    engine::Prefs::Open(argv[1]);
    const int count = std::stoi(argv[3]);
    if (mode == "add")
        for (int i = 0; i < count; ++i) Race::RaceCoinsSystem::AddCoins(1);
    else Buy(count, std::stoi(argv[4]));
    const bool saved = engine::Prefs::UnsavedReason().empty();
    engine::Prefs::Close();
    std::cout << "done" << std::endl;
    return saved ? 0 : 1;
}
