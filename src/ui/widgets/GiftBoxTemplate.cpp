/*
 * Builds the node tree of a gift box and registers it as the prefab. The builder fills the
 * component's references and sprite sets and then applies the first style. The animations in
 * GiftBox rely on the sibling order and the start values set here.
 */
#include "services/look/Kit.h"
#include "ui/widgets/GiftBox.h"

namespace Quillmoor {
namespace {

using namespace kit;

constexpr float side = 300;

void BuildGiftBox(Node& root) {
    auto& gift = Shape(root).Size(side).Add<GiftBox>();
    gift.group = root.Add<CanvasGroup>();
    // The place in this list is the number that SetType takes: 0 is gift1, 1 is gift0 and 2 is
    // gift2.
    for (const std::string name : {"gift1", "gift0", "gift2"}) {
        gift.sprites.push_back({ArtSprite(name + "_body_open"), ArtSprite(name + "_body"), ArtSprite(name + "_shadow"),
                                ArtSprite(name + "_lid")});
    }

    const auto box = Box(root, "Box").Size(side);
    gift.gameObjectBox = box;
    gift.imageShadow = Picture(box, "ImageShadow").Size(side);
    gift.image1 = Picture(box, "Image1").Size(side);
    // Made between Image1 and Image2, so that the content rises from inside the box. Half scale
    // and zero alpha are the start values that ToShowGift animates up to 1.
    gift.groupContent = Box(box, "Content").Scale(0.5f).Add<CanvasGroup>();
    gift.groupContent->alpha = 0;
    gift.image2 = Picture(box, "Image2").Size(side);
    // The lid is hinged at its left end.
    constexpr Vec2 hinge{0.12f, 0.52f};
    // Moving the pivot alone would shift the picture, so the position makes up for it: (0.12 -
    // 0.5) * 300 = -114 across and (0.52 - 0.5) * 300 = 6 up.
    gift.imageTop = Picture(box, "ImageTop")
                        .Size(side)
                        .Pivot(hinge.x, hinge.y)
                        .At((hinge.x - 0.5f) * side, (hinge.y - 0.5f) * side);
    // Writes to all four images, so it must follow their creation.
    gift.SetType(0);

    gift.particle = Box(root, "Sparkles").Size(side * 0.9f).Add<ParticleSystem>();
    gift.particle->settings = {
        .sprite = ArtSprite("sparkle"), .loop = true, .rate = 4, .speed = {0, 20}, .size = {50, 90}};
    gift.particle->settings.sizeOverLife = {{{0, 0}, {0.5f, 1}, {1, 0}}};
}

}  // namespace

const Prefab GiftBox::prefab = Prefab::Register("Prefabs/Common/Pre_GiftBox", BuildGiftBox);

}  // namespace Quillmoor
