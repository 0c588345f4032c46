/*
 * Chains the living `Sources` through `outer`: the constructor installs the new instance and the
 * destructor brings back the previous one, so they must be destroyed in reverse order.
 */
#include "base/Sources.h"

#include <random>
#include <utility>

namespace Quillmoor {
namespace {

Sources* installed = nullptr;

}  // namespace

Sources::Sources(Clock& clock, std::uint64_t seed)
    : ownClock(clock), ownRandom(seed), outer(std::exchange(installed, this)) {}

Sources::~Sources() {
    installed = outer;
}

Clock& Sources::clock() {
    static SystemClock system;
    return installed ? installed->ownClock : system;
}

Random& Sources::random() {
    static Random entropy(std::random_device{}());
    return installed ? installed->ownRandom : entropy;
}

}  // namespace Quillmoor
