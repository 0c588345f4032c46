#pragma once

namespace Quillmoor {

/// Why an interstitial is shown: the player came back to the app, or won a level.
enum class InterRequestSource { ApplicationPause, GameWin };

}  // namespace Quillmoor
