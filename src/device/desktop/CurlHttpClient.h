#pragma once

#include <list>

#include "device/HttpClient.h"

namespace Quillmoor {

/// HTTP on libcurl. Each request has a thread of its own, so not even a name look-up can hold up a frame.
class CurlHttpClient final : public HttpClient {
public:
    /// A client that is not online fails every request at once and sends nothing.
    explicit CurlHttpClient(bool isOnline);
    /// Fails the requests that are still open.
    ~CurlHttpClient() override;

    std::unique_ptr<HttpRequest> Get(std::string_view url, HttpLimits limits = {}) override;
    /// Whether anybody is still waiting for an answer.
    bool HasOpenRequests() const;

private:
    struct Worker;

    bool isOnline;
    std::list<Worker> workers;
};

}  // namespace Quillmoor
