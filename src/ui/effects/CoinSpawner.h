#pragma once

#include "ui/effects/GoldCoin.h"

namespace Quillmoor {

/// Pays coins by flying them from where it stands to the counter; whoever plays it credits nothing else.
/// What has not flown when the app pauses or quits, or when the spawner is taken away, is credited at once.
class CoinSpawner : public Component {
public:
    static const Prefab prefab;

    Prefab preGoldCoin;

    /// A spawner at a world position, on the upper effect layer.
    static CoinSpawner& At(Vec2 position);

    CoinSpawner& SetGold(int gold);
    CoinSpawner& SetCount(int count);
    CoinSpawner& SetIntervalTime(float seconds);
    /// Of one coin's flight; 0 works it out from the distance.
    CoinSpawner& SetDuration(float seconds);
    /// In the world; the coin counter unless set.
    CoinSpawner& SetTarget(Vec2 target);
    void Play();

protected:
    void OnApplicationPause(bool) override { CreditRest(); }
    void OnApplicationQuit() override { CreditRest(); }
    void OnDisable() override { CreditRest(); }

private:
    Routine Spawn();
    void CreditRest();

    std::optional<GoldCoin::Path> points;
    int spawnGold = 0;
    int spawnCount = 5;
    float intervalTime = 0.1f;
    float duration = 0;
    /// Not yet handed to a coin.
    int owed = 0;
};

}  // namespace Quillmoor
