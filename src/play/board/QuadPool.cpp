/*
 * Hands out letter tiles and takes them back; a newly made tile passes through SetObject too, so
 * it is recycled and deactivated before its first use.
 */
#include "play/board/QuadPool.h"

#include "play/board/ImageQuad.h"

namespace Quillmoor {

ImageQuad& QuadPool::GetObject() {
    if (pool.empty()) Increment();
    ImageQuad& tile = *pool.back();
    pool.pop_back();
    tile.node().SetActive(true);
    tile.Init();
    return tile;
}

void QuadPool::SetObject(ImageQuad& tile) {
    // Listed twice, a tile would be handed out twice.
    if (std::find(pool.begin(), pool.end(), &tile) != pool.end()) return;
    tile.node().SetParent(*parent);
    tile.Recycle();
    pool.emplace_back(tile);
    tile.node().SetActive(false);
}

void QuadPool::Increment() {
    SetObject(pre.Instantiate<ImageQuad>(*parent));
}

}  // namespace Quillmoor
