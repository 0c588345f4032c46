#pragma once

#include "ui/popup/PopBox.h"

namespace Quillmoor {

/// Says that there is a new version. When the update is forced, there is no way out but the store.
class PopBoxAppUpdate : public PopBox {
public:
    Ref<Node> messageRT, updateRT, laterRT;
    float updateX = 200;
    float laterX = -200;

    void Init(const std::any& data) override;
    void HideHandler() override;

private:
    void GenerateUI(bool force);
};

}  // namespace Quillmoor
