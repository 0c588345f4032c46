#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Quillmoor {

/// A question in a small desktop window of its own.
struct Prompt {
    enum class Icon { Information, Warning, Error };

    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    /// The one that Return presses.
    int defaultButton = 0;
    Icon icon = Icon::Information;

    /// Blocks until a button is pressed, and answers its index. Nothing when the window is closed or cannot open.
    std::optional<int> Ask() const;
};

}  // namespace Quillmoor
