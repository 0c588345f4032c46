/*
 * Sends gold to a target as a row of flying coins. `At` places the spawner, the setters adjust it,
 * and `Play` fills in a missing target and duration, takes charge of the whole sum and starts the
 * routine. That routine hands every coin its part of the sum, then destroys the spawner.
 */
#include "ui/effects/CoinSpawner.h"

#include "ui/chrome/CanvasButtonShop.h"
#include "ui/effects/EffectLayers.h"

namespace Quillmoor {
namespace {

constexpr float firstCoinDelay = 0.1f;
constexpr float secondsPerUnit = 0.5f / 890;
constexpr float lingerTime = 1;

}  // namespace

CoinSpawner& CoinSpawner::At(Vec2 position) {
    auto& spawner = prefab.Instantiate<CoinSpawner>(*EffectLayers::Instance->upper);
    spawner.node().SetWorldPosition(position);
    return spawner;
}

CoinSpawner& CoinSpawner::SetGold(int gold) {
    spawnGold = gold;
    // The two forms of `SetGold` replace each other; a sum handed over earlier is let go here.
    sentGold.reset();
    return *this;
}

CoinSpawner& CoinSpawner::SetGold(GoldOnTheWay gold) {
    spawnGold = gold.Amount();
    sentGold = std::move(gold);
    return *this;
}

CoinSpawner& CoinSpawner::SetCount(int count) {
    spawnCount = count;
    return *this;
}

CoinSpawner& CoinSpawner::SetIntervalTime(float seconds) {
    intervalTime = seconds;
    return *this;
}

CoinSpawner& CoinSpawner::SetDuration(float seconds) {
    duration = seconds;
    return *this;
}

CoinSpawner& CoinSpawner::SetTarget(Vec2 target) {
    const Vec2 start = node().WorldPosition();
    // The path turns at the target's height, straight above or below the start. The start is read
    // now, so the spawner must already be in place.
    points = {start, Vec2{start.x, target.y}, target};
    return *this;
}

void CoinSpawner::Play() {
    if (!points) SetTarget(CanvasButtonShop::Instance->rectImageGold->WorldPosition());
    // Only the vertical distance counts: 890 units take 0.5 s, 445 take 0.25 s. A duration of 0
    // means that none was set.
    if (duration == 0) duration = std::abs(node().WorldPosition().y - points->back().y) * secondsPerUnit;
    if (sentGold) {
        owed = std::move(*sentGold);
        sentGold.reset();
        // With no coin to carry them, they land at once.
        if (spawnCount <= 0) owed.Land();
    } else {
        // Without coins nothing could deliver the gold, so none is sent.
        owed = GoldOnTheWay::Send(spawnCount > 0 ? spawnGold : 0);
    }
    Run(Spawn());
}

Routine CoinSpawner::Spawn() {
    co_await Seconds(firstCoinDelay);
    for (int left = spawnCount; left > 0; --left) {
        // The last coin carries whatever the division leaves over: 100 gold on 3 coins goes out as
        // 33, 33 and 34. With fewer gold than coins, the earlier ones carry 0.
        GoldOnTheWay value = left == 1 ? std::move(owed) : owed.Take(spawnGold / spawnCount);
        auto* coin = GameObjectPoolManager::Instance().GetRecycleableObject<GoldCoin>(preGoldCoin);
        coin->node().SetWorldPosition(node().WorldPosition());
        coin->Play(*points, duration, std::move(value));
        if (left > 1) co_await Seconds(intervalTime);
    }
    // Counted from the start of the last coin, so the spawner outlasts its flight by a second.
    co_await Seconds(duration + lingerTime);
    node().Destroy();
}

}  // namespace Quillmoor
