/*
 * Checks how the car catalogue is built from a JSON asset, and that buying one car opens no other.
 * The first test reads the default content; the others write their own asset below the fixture's
 * data folder, point the resource root there and then ask for the catalogue. The order matters:
 * root and file must be in place before the first call of Instance(), since a loaded catalogue is
 * kept. Faults in the asset are observed through the log as well as through the resulting list.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Resources.hpp"
#include "gameplay/car_shop/CarShopService.hpp"
#include "gameplay/car_shop/VehicleCatalog.hpp"
#include "tests/support/GameFixture.hpp"

namespace {

using Gameplay::VehicleCatalog;
namespace fs = std::filesystem;

class Catalog : public zuv::test::GameFixture {};

TEST_F(Catalog, TheCatalogueListsItsCarsInDisplayOrderAndIsKeptForTheRun) {
    const VehicleCatalog& catalog = VehicleCatalog::Instance();
    // Asserted rather than expected, because the next lines index entry 1 and would read past the
    // end of a shorter list.
    ASSERT_EQ(catalog.vehileContainerDatas.size(), 3u);
    EXPECT_EQ(catalog.vehileContainerDatas[1].id, "coupe");
    EXPECT_FALSE(catalog.vehileContainerDatas[1].openOnStart);
    EXPECT_EQ(catalog.vehileContainerDatas[1].price, 1000);
    // Comparing addresses, not contents, shows that the second call hands back the same object
    // instead of building an equal one.
    EXPECT_EQ(&VehicleCatalog::Instance(), &catalog);
}

// A catalogue that cannot be used is an error and an empty garage, and is looked for again.
TEST_F(Catalog, AMissingUnreadableOrEmptyCatalogueIsAnErrorAndTriedAgain) {
    const fs::path root = dataDir() / "resources";
    fs::create_directories(root / "SO");
    engine::Resources::SetRoot(root);
    const fs::path file = root / "SO" / "Trakon_DemoVehicles.asset.json";
    // The null text stands for a missing file. It needs the cast because a braced list mixing
    // nullptr with string literals has no single element type to deduce. The others are an empty
    // list, a list whose one entry is bad, and a value that is no list.
    for (const char* text : {static_cast<const char*>(nullptr), "{\"vehileContainerDatas\": []}",
                             "{\"vehileContainerDatas\": [{\"price\": \"free\"}]}", "{\"vehileContainerDatas\": 3}"}) {
        // The temporary stream is destroyed at the end of the statement, so the text is flushed
        // and the file closed before the catalogue is looked up.
        if (text) std::ofstream(file) << text;
        engine::Resources::UnloadUnusedAssets();
        // Without this the count of 1 below would add up over the passes.
        ClearLog();
        EXPECT_TRUE(VehicleCatalog::Instance().vehileContainerDatas.empty()) << (text ? text : "no file");
        EXPECT_EQ(CountLog("the garage stays empty"), 1) << (text ? text : "no file");
    }
    std::ofstream(file) << R"({"vehileContainerDatas": [{"id": "late"}]})";
    engine::Resources::UnloadUnusedAssets();
    ASSERT_EQ(VehicleCatalog::Instance().vehileContainerDatas.size(), 1u);
    EXPECT_EQ(VehicleCatalog::Instance().vehileContainerDatas[0].id, "late");
    // The entry gives no openOnStart, so this is the default; a car that starts closed has to say
    // so.
    EXPECT_TRUE(VehicleCatalog::Instance().vehileContainerDatas[0].openOnStart);
}

// A bad entry costs only itself: the line names its place, its id and each problem.
TEST_F(Catalog, ABadEntryIsNamedAndLeftOutAndTheOthersLoad) {
    const fs::path root = dataDir() / "resources";
    fs::create_directories(root / "SO");
    engine::Resources::SetRoot(root);
    // Seven entries at places 0 to 6, of which 0 and 6 are usable. The places in the messages
    // count in this list, not in the shorter one that results.
    std::ofstream(root / "SO" / "Trakon_DemoVehicles.asset.json") << R"({"vehileContainerDatas": [
        {"id": "first", "price": 10},
        {"id": "cheap", "price": "free", "colour": "red"},
        {"id": "first", "price": 20},
        {"price": 30},
        7,
        {"id": "last", "vehicle": "Cars/Nowhere"},
        {"id": "second", "price": 40}]})";
    const VehicleCatalog& catalog = VehicleCatalog::Instance();
    ASSERT_EQ(catalog.vehileContainerDatas.size(), 2u);
    // Price 10 rather than 20 shows that of two entries with the id "first" the earlier one stays.
    EXPECT_EQ(catalog.vehileContainerDatas[0].price, 10);
    EXPECT_EQ(catalog.vehileContainerDatas[1].id, "second");
    const std::string file = "Error: resources/SO/Trakon_DemoVehicles.asset.json: vehileContainerDatas";
    // The match is exact and ordered: one line for each rejected entry and nothing else in the
    // log. Entry 1 has two problems joined in one line, the unknown field before the bad price
    // although the JSON has them the other way round.
    EXPECT_THAT(
        LogLines(),
        ::testing::ElementsAre(
            file + "[1] \"cheap\": colour: VehileContainerData has no field \"colour\"; price: expected a whole "
                   "number, got \"free\"; the entry is left out",
            file + "[2] \"first\": id: another entry has the id \"first\"; the entry is left out",
            file + "[3]: id: an entry needs an id; the entry is left out",
            file + "[4]: expected an object of field values; the entry is left out",
            file + "[5] \"last\": vehicle: no resource at \"Cars/Nowhere\"; the entry is left out"));
}

// Cars share their open state by id: a second entry with a bought car's id would open free.
TEST_F(Catalog, BuyingACarOpensNoOtherEntry) {
    const fs::path root = dataDir() / "resources";
    fs::create_directories(root / "SO");
    engine::Resources::SetRoot(root);
    std::ofstream(root / "SO" / "Trakon_DemoVehicles.asset.json") << R"({"vehileContainerDatas": [
        {"id": "coupe", "price": 10, "openOnStart": false},
        {"id": "coupe", "price": 5000, "openOnStart": false},
        {"id": "truck", "price": 20, "openOnStart": false}]})";
    const auto& cars = VehicleCatalog::Instance().vehileContainerDatas;
    // The coupe at 10 and the truck remain; the coupe at 5000 repeats an id and is dropped.
    ASSERT_EQ(cars.size(), 2u);
    EXPECT_EQ(CountLog("vehileContainerDatas[1] \"coupe\": id: another entry has the id \"coupe\""), 1);
    for (std::size_t bought = 0; bought < cars.size(); ++bought) {
        Gameplay::CarShopService::PurchasedCar(cars[bought]);
        // Starts after the car just bought, because the earlier ones were bought in previous
        // passes and are rightly open.
        for (std::size_t other = bought + 1; other < cars.size(); ++other)
            EXPECT_FALSE(Gameplay::CarShopService::CarIsOpen(cars[other])) << cars[bought].id << " opened " << other;
    }
    // The counterpart to the checks above, which would also pass if a purchase opened nothing at
    // all.
    EXPECT_TRUE(Gameplay::CarShopService::CarIsOpen(cars[1]));
}

}  // namespace
