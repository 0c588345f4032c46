#pragma once

#include "engine/scene/Prefab.h"
#include "ui/popup/PopBox.h"

namespace Quillmoor {

/// Offers the meaning of a word that is not found yet: for a video when one is ready, else for coins.
class PopBoxAskMean : public PopBox {
public:
    Prefab preButtonNo;
    Prefab preButton;
    /// Its first text takes "Yes (30 "; the coin and the closing bracket are its own.
    Prefab preButtonPayContent;
    Ref<Node> rectMessage, rectNo, rectYes;
    int messageSize = 0;
    bool bestFit = true;
    int price = 0;

    void ShowHandler() override;

protected:
    void Start() override;

private:
    void Update() override;
    void Pay();
    void ShowMean();

    bool isCloseVedio = false;
    bool isFinishVedio = false;
};

}  // namespace Quillmoor
