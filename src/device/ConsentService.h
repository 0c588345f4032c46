#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Quillmoor {

/// The outside service that asks the player's leave to show adverts. It answers on the main thread, at once or later.
class ConsentService {
public:
    enum class DebugGeography { Disabled, EEA };

    struct Request {
        bool underAgeOfConsent = false;
        DebugGeography debugGeography = DebugGeography::Disabled;
    };

    using Answer = std::function<void(std::optional<std::string> error)>;

    virtual ~ConsentService() = default;

    virtual void Update(const Request& request, Answer answer) = 0;
    virtual bool CanRequestAds() = 0;
    virtual void ShowFormIfRequired(Answer answer) = 0;
};

}  // namespace Quillmoor
