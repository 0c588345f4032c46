#pragma once

#include "ui/popup/PopBox.h"

namespace Quillmoor {

/// Asks before a level is skipped.
class PopBoxSkipLevel : public PopBox {
public:
    Ref<Node> message, no, yes;

    void Init(const std::any& data) override;

private:
    void Skip();
};

}  // namespace Quillmoor
