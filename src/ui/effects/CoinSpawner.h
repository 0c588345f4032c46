#pragma once

#include "ui/effects/GoldCoin.h"

namespace Quillmoor {

/// Pays coins by flying them from where it stands to the counter; whoever plays it credits nothing else.
/// They are in the saved balance from `Play` on, and reach the counter as they land. What has not flown when the app
/// pauses or quits, or when the spawner is taken away, reaches it at once.
class CoinSpawner : public Component {
public:
    static const Prefab prefab;

    Prefab preGoldCoin;

    /// A spawner at a world position, on the upper effect layer.
    static CoinSpawner& At(Vec2 position);

    /// Sent when it plays.
    CoinSpawner& SetGold(int gold);
    /// Sent already, when they were earned.
    CoinSpawner& SetGold(GoldOnTheWay gold);
    CoinSpawner& SetCount(int count);
    CoinSpawner& SetIntervalTime(float seconds);
    /// Of one coin's flight; 0 works it out from the distance.
    CoinSpawner& SetDuration(float seconds);
    /// In the world; the coin counter unless set.
    CoinSpawner& SetTarget(Vec2 target);
    void Play();

protected:
    void OnApplicationPause(bool) override { owed.Land(); }
    void OnApplicationQuit() override { owed.Land(); }
    void OnDisable() override { owed.Land(); }

private:
    Routine Spawn();

    std::optional<GoldCoin::Path> points;
    int spawnGold = 0;
    std::optional<GoldOnTheWay> sentGold;
    int spawnCount = 5;
    float intervalTime = 0.1f;
    float duration = 0;
    /// Not yet handed to a coin.
    GoldOnTheWay owed;
};

}  // namespace Quillmoor
