#pragma once

#include "engine/ui/Image.h"
#include "ui/popup/PopBox.h"

namespace Quillmoor {

/// Asks for a rating: with stars to pick, or, further into the game and in some countries, for five stars outright.
class PopBoxRate : public PopBox {
public:
    Ref<Node> rectMessage, rectStars, rectRate, rectLater;
    std::vector<Ref<Image>> imageStars;
    /// The five-star form's places.
    float messageY = -15;
    float starsY = 155;
    float rateX = 200;
    float laterX = -200;

    void Init(const std::any& data) override;
    void OnButtonStarClick(int index);

private:
    void BuildStarForm();
    void BuildFiveStarForm();
    void Rate();
    void RateForReward();
    void ShakeStars();
    static void MarkAsAnswered();
    static void OpenStore();

    int starCount = 0;
};

}  // namespace Quillmoor
