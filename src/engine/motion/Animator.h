#pragma once

#include <set>

#include "engine/motion/ClipPlayer.h"

namespace Quillmoor {

/// A clip player whose clips are states, which it leaves by itself when its named flags say so.
class Animator : public ClipPlayer {
public:
    struct Transition {
        std::string from;
        std::string to;
        /// Taken while this flag has the value `when`; without a flag, when the clip `from` has ended.
        std::string flag;
        bool when = true;
    };

    std::vector<Transition> transitions;

    void SetBool(std::string_view flag, bool value);
    bool GetBool(std::string_view flag) const { return raised.contains(flag); }

protected:
    void Update() override;

private:
    std::set<std::string, std::less<>> raised;
};

}  // namespace Quillmoor
