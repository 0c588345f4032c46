#pragma once

namespace Quillmoor {

/// A rule that watches the play for a pattern, reports itself done when it has seen it, and is then invoked.
class IUserActionListener {
public:
    virtual ~IUserActionListener() = default;

    virtual bool IsInitialized() const = 0;
    virtual bool IsStart() const = 0;
    virtual bool IsDone() const = 0;

    virtual void Init() = 0;
    virtual void Start() = 0;
    virtual void Restart() = 0;
    virtual void Update() = 0;
    virtual void Invoke() = 0;
    /// Stops it and forgets what it has seen.
    virtual void Reset() = 0;
    virtual void Stop() = 0;
    virtual void Dispose() = 0;
};

}  // namespace Quillmoor
