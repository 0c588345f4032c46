#pragma once

#include <cassert>

namespace Quillmoor {

/// Base of an engine service: one instance lives inside the `Engine`, and `Current` reaches it from anywhere.
template <class Service>
class Ambient {
public:
    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

    static Service& Current() {
        assert(current && "no engine is running");
        return static_cast<Service&>(*current);
    }

protected:
    Ambient() { current = this; }
    ~Ambient() { current = nullptr; }

private:
    static inline Ambient* current = nullptr;
};

}  // namespace Quillmoor
