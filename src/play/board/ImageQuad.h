#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/Point.h"
#include "ui/effects/GoldOnTheWay.h"

namespace Quillmoor {

class LetterAnimation;
struct LetterAnimationInfo;

/// One letter tile. It knows its cell and which letter of which word it shows, and once its entrance is over it moves,
/// turns and scales itself a little in every frame.
class ImageQuad : public Component {
public:
    /// The size at which the template is drawn.
    static constexpr float designSize = 130;
    /// The coins that a gold tile pays.
    static constexpr int goldValue = 1;
    static constexpr std::string_view sortTag = "QuadSort";
    static const Prefab prefab;

    enum class MoveMode { Glide, Vibrate, VibrateBack, Flight, Arc, Parked };

    /// A tile's image, and the ink that reads well on it.
    struct Face {
        SpritePtr sprite;
        Color ink;
    };

    Prefab preQuadText;
    Prefab preTextBonus;
    /// Normal, selected, and marked by the magnifier.
    std::array<Face, 3> sprites;
    Ref<Image> image;
    Ref<Text> text;
    Ref<Node> imageGold;
    Ref<CanvasGroup> group;
    Ref<LetterAnimation> letterAnimation;
    /// A dark rim, which lifts the letter off the landscape while it flies without its tile.
    Text::Effect textShadow;

    /// How long the letter with that index flies to the word panel.
    static constexpr float CalculateRemoveTime(int index) { return removeTime + 0.1f * static_cast<float>(index); }

    // The pool
    void Init();
    void Recycle();
    void Hide();
    void DestroyQuad() { moveMode = MoveMode::Parked; }

    // What it shows, and where
    void SetSize(float w, float h);
    void SetText(char16_t letter);
    void SetNo(int wordNo) { no = wordNo; }
    int GetNo() const { return no; }
    void SetL(int index) { l = index; }
    int GetL() const { return l; }
    void SetDataPosition(Point cell) { dataPosition = cell; }
    Point GetDataPosition() const { return dataPosition; }
    void SetHeight(int rows) { height = rows; }
    void SetWidth(int columns) { width = columns; }
    void SetOffset(float y) { offset = y; }
    void SetHorizontalOffset(float x) { horizontalOffset = x; }
    void CalculateTargetPosition();
    Vec2 GetTargetPosition() const { return targetPosition; }
    void ResetBottomButton(float drop);
    /// Still on the board.
    bool IsCanOperate() const { return isCanOp; }
    bool IsGoldQuad() const { return isGoldQuad; }
    /// Ending a tile's gold lands a coin that it has not flown.
    void SetGoldQuad(bool isGold);
    /// Whether a gold tile's coin is in the balance already, because the tile has left the saved board.
    bool IsGoldSent() const { return static_cast<bool>(goldCoin); }
    /// That coin; it flies to the counter when the tile flies off, or at once if it already has.
    void SendGoldCoin(GoldOnTheWay coin);
    bool IsHint() const { return isHint; }

    // The entrance
    void Show(std::shared_ptr<const LetterAnimationInfo> info);
    void SkipShow();
    void ShowComplete();

    // Marks
    void SetSelected();
    void ClearSelected() { ShowFace(isHint ? hintFace : normalFace); }
    void SetHint();
    void SetNormal();
    /// Takes the current theme's sprites.
    void RefreshSprite();
    /// Dims the tile, which then ignores selection, pulse, vibration and shake.
    void SetIsGuide(bool dimmed);

    // Motion
    /// Gliding does not cut a shuffle's arc short.
    void SetMoveMode(MoveMode mode);
    void SetModeZero() { moveMode = MoveMode::Glide; }
    void SelectedOnce();
    /// These two wait a moment before they do what the next two do at once.
    void HorizontalVibration();
    void VerticalVibration();
    void SetModeHorizontal() { Vibrate(0); }
    void SetModeVertical() { Vibrate(1); }
    void SetModeShake();
    /// Arcs to its target.
    void ResetMove();
    /// Flies to a letter of size `moveSize` at a world position. With `isHide` it turns into a letter of the verse.
    void HideImageAndMove(Vec2 position, float moveSize, bool isHide);
    /// Sends a copy of its letter to a world position.
    void MoveTextBonus(int index, Vec2 position);

protected:
    void Awake() override;

private:
    enum class RotateMode { None, Shake, Upright };
    enum class ScaleMode { Pulse, Follow };

    static constexpr float removeTime = 0.66f;
    static constexpr int normalFace = 0;
    static constexpr int selectedFace = 1;
    static constexpr int hintFace = 2;

    void Update() override;
    void StepPosition();
    void StepVibration();
    void StepFlight();
    void StepArc();
    void StepRotation();
    void StepScale();
    void Vibrate(int axis);
    void ShowFace(int face);
    void TextInit();
    void SetScale(float uniform);
    void EnableImageGold() { imageGold->SetActive(true); }
    void DisableImageGold() { imageGold->SetActive(false); }
    void CreateQuadText(float size);
    void FlyGoldCoin();
    void LetterAnimationComplete();

    Point dataPosition;
    int no = -1;
    int l = -1;
    /// The board's rows and columns, and its centre.
    int height = 0;
    int width = 0;
    float offset = 0;
    float horizontalOffset = 0;

    bool isCanOp = true;
    bool isHint = false;
    bool isGuide = false;
    bool isGoldQuad = false;
    GoldOnTheWay goldCoin;
    bool enableUpdate = false;

    MoveMode moveMode = MoveMode::Glide;
    Vec2 targetPosition;
    Vec2 velocity;
    /// Start, control point and end of a flight or an arc.
    std::array<Vec2, 3> path;
    double startTime = 0;
    int vibrationAxis = 0;
    /// The half swings that a vibration or a shake has made.
    int vibrationCount = 0;
    int shakeCount = 0;

    RotateMode rotateMove = RotateMode::None;
    ScaleMode scaleMode = ScaleMode::Pulse;
    Vec2 targetScale{1, 1};
    Vec2 velocity2;
    Vec2 textScale{1, 1};
    Vec2 pivotSave;
    float eulerAnglesSave = 0;
};

}  // namespace Quillmoor
