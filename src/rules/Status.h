#pragma once

namespace Quillmoor {

/// One cell: its letter `c`, and its identity, which is letter `l` of the word numbered `no`.
struct Status {
    char16_t c = 0;
    int no = -1;
    int l = -1;

    static constexpr Status GetEmpty() { return {}; }
    constexpr bool IsEmpty() const { return c == 0; }
    bool operator==(const Status&) const = default;
};

}  // namespace Quillmoor
