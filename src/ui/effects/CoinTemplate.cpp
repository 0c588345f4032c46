/*
 * Builds the node trees of the flying coin and of its spawner in code, and registers each under a
 * path. A spawner made from its template already holds the coin's template, so callers need not
 * set it.
 */
#include "services/look/Kit.h"
#include "ui/effects/CoinSpawner.h"

namespace Quillmoor {
namespace {

using namespace kit;

void BuildGoldCoin(Node& root) {
    auto& coin = root.Add<GoldCoin>();
    coin.canvasGroup = root.Add<CanvasGroup>();
    coin.imageLight = Art(root, "ImageLight", "glow").Size(170);
    coin.imageLight->stateTint = style::gold;
    coin.imageCoin = Art(root, "ImageCoin", "coin").Size(84);
}

void BuildCoinSpawner(Node& root) {
    root.Add<CoinSpawner>().preGoldCoin = GoldCoin::prefab;
}

}  // namespace

const Prefab GoldCoin::prefab = Prefab::Register("Prefabs/Common/Pre_GoldCoin", BuildGoldCoin);
const Prefab CoinSpawner::prefab = Prefab::Register("Prefabs/Common/Pre_CoinSpawner", BuildCoinSpawner);

}  // namespace Quillmoor
