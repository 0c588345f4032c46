#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Quillmoor {

/// A request under way, to be asked once a frame. Nothing here waits; destroying it abandons the request.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    /// Until this holds, the other answers are empty.
    virtual bool IsDone() const = 0;
    /// Empty on success. Any status outside 200 to 299 is an error too.
    virtual const std::string& Error() const = 0;
    /// 0 when no answer came.
    virtual int Status() const = 0;
    /// Empty after an error.
    virtual const std::string& Body() const = 0;

    bool Succeeded() const { return IsDone() && Error().empty(); }
};

struct HttpLimits {
    /// Real time, for the whole request.
    double timeoutSeconds = 30;
    std::size_t maxBytes = 8 << 20;
};

/// Fetches http and https addresses. Main thread only.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Never empty: a request that cannot be sent comes back failed.
    virtual std::unique_ptr<HttpRequest> Get(std::string_view url, HttpLimits limits = {}) = 0;
};

}  // namespace Quillmoor
