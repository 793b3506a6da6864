/*
 * Lays out its own transform from records made for different aspect ratios.
 * GetMovieAspectRatioStats picks the nearest record or has ScalerExtrapolator blend the two
 * nearest, and AutoScaleToCurrentRatio writes the outcome to the transform. AddRatioStats goes the
 * other way. Start arms the watch; until then Update does nothing.
 */
#include "screen/ItemAutoScaler.hpp"

#include <cmath>
#include <cstddef>

#include "engine/Camera.hpp"
#include "engine/Transform.hpp"
#include "screen/ScalerExtrapolator.hpp"

namespace CameraScaler {
namespace {

// The index of the record nearest to `c` other than `skip`, earliest on a tie; none when empty.
std::optional<std::size_t> NearestItemRecord(const std::vector<AspectRatioItemsStats>& records, float c,
                                             std::optional<std::size_t> skip = {}) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // An empty `skip` equals no index, so nothing is left out then.
        if (i == skip) continue;
        if (!best || std::abs(records[i].aspect - c) < std::abs(records[*best].aspect - c)) best = i;
    }
    return best;
}

}  // namespace

void ItemAutoScaler::Start() {
    if (isMoviePoint || !isPlayOnStart) return;
    AutoScaleToCurrentRatio();
    watch_.Applied();
}

void ItemAutoScaler::Update() {
    if (!watch_.Changed()) return;
    AutoScaleToCurrentRatio();
    watch_.Applied();
}

std::optional<AspectRatioItemsStats> ItemAutoScaler::GetMovieAspectRatioStats() const {
    const float c = ZUV::CurrentAspectRatio();
    const auto nearest = NearestItemRecord(itemStats, c);
    if (!nearest) return std::nullopt;
    // A single record has no second neighbour. Returning here keeps the dereference of `second`
    // valid, since two or more records leave one after the nearest is skipped.
    if (!_useExtrapolate || itemStats.size() == 1) return itemStats[*nearest];
    // Both neighbours may lie on one side: at 1.6 with records 1.3, 1.5 and 2.2 they are 1.5 and
    // 1.3, and the 1.5 record comes back unblended.
    const auto second = NearestItemRecord(itemStats, c, nearest);
    return ScalerExtrapolator::ExtrapolateAspectRatioItemsStats(itemStats[*nearest], itemStats[*second], c);
}

void ItemAutoScaler::AutoScaleToCurrentRatio() {
    const auto chosen = GetMovieAspectRatioStats();
    if (!chosen || chosen->aspect == 0) return;
    currentItemStats = *chosen;
    engine::Transform& t = transform();
    if (useLocalStats) {
        t.set_localPosition(chosen->localpoint);
        t.set_localRotation(chosen->localrotation);
    } else {
        t.set_position(chosen->point);
        t.set_rotation(chosen->rotation);
    }
    // Scale is local in both modes; the flag selects just position and rotation.
    t.set_localScale(chosen->localscale);
}

void ItemAutoScaler::AddRatioStats() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const AspectRatioItemsStats made(*camera, transform());
    // Aspects less than 0.01 apart, such as 1.775 and 1.778, share one record, which is
    // overwritten.
    for (AspectRatioItemsStats& record : itemStats)
        if (std::abs(record.aspect - made.aspect) < 0.01f) {
            record = made;
            return;
        }
    itemStats.push_back(made);
}

}  // namespace CameraScaler
