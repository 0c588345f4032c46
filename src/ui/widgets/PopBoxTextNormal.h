#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"

namespace Quillmoor {

/// The standard text of a dialog: dark, wrapping, and filling the slot that it is made in.
class PopBoxTextNormal : public Component {
public:
    static const Prefab prefab;
    /// White and on one line, for a dialog's title plate.
    static const Prefab titlePrefab;

    Ref<Text> text;

    PopBoxTextNormal& SetText(std::string_view literal);
    PopBoxTextNormal& SetTextKey(std::string_view key, std::vector<std::string> insert = {});
    PopBoxTextNormal& SetTextSize(int size, bool bestFit, int minSize, int maxSize);
    PopBoxTextNormal& SetAlignment(Anchor anchor);
    PopBoxTextNormal& SetAlignByGeometry(bool byGeometry);
};

}  // namespace Quillmoor
