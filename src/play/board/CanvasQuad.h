#pragma once

#include <set>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Quillmoor {

class ImageQuad;

/// The layer that the tiles and their shadows stand on. It runs a board's entrance, and keeps the drawing order.
class CanvasQuad : public Component {
public:
    static inline Ref<CanvasQuad> Instance;
    static const Prefab prefab;

    void Display();
    void Disappear();

    /// Starts the entrance of the live board's tiles. The level controller hears when all have landed.
    void ShowQuads(std::vector<Ref<ImageQuad>> list);
    bool IsPlaying() const { return anim.IsRunning(); }
    void NotifyComplete(const ImageQuad& tile) { waitComplete.erase(&tile); }
    /// What a touch during the entrance does.
    void SkipAnimation();
    void StopAnimation();

    /// Column shadows first, then the floor bar, then the tiles from the bottom left to the top right.
    void SortChildren();
    /// The tiles that are still on the board.
    std::vector<Node*> GetCanOperateQuadTransforms() const;

protected:
    void Awake() override { Instance = this; }

private:
    Routine CheckAnimationComplete();
    void PlayingStop();
    /// The children with one of the tags; of tiles, only those that are still on the board.
    std::vector<Node*> TransformsFilterWithTag(std::string_view tag1, std::string_view tag2) const;
    static void SortTransforms(std::vector<Node*>& transforms);
    /// Makes them the first children, in this order.
    static void SetSiblingIndexTest(const std::vector<Node*>& transforms);
    /// Whether `t1` is drawn over `t2`.
    static bool CompareTransform(const Node& t1, const Node& t2);

    std::vector<Ref<ImageQuad>> listQuads;
    std::set<const ImageQuad*> waitComplete;
    RunningRoutine anim;
    bool isSkip = false;
};

}  // namespace Quillmoor
