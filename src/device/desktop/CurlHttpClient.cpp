/*
 * Runs each GET on a thread of its own and hands the caller a handle to ask for the outcome. `Get`
 * makes an `Exchange` that handle and thread share; the thread drives a `Transfer`, then stores
 * its response there and sets `done`. In the other direction, `abandoned` tells the thread to give
 * up, whether the handle or the client goes first. The client keeps its threads in `workers`,
 * removes finished ones on the next `Get` and joins the rest before it cleans libcurl up.
 */
#include "device/desktop/CurlHttpClient.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <curl/curl.h>
#include <fmt/core.h>

namespace Quillmoor {
namespace {

constexpr long maxRedirects = 5;
/// How soon a transfer notices that it has been abandoned.
constexpr int pollMilliseconds = 20;

struct Response {
    std::string error;
    int status = 0;
    std::string body;
};

/// What a request and its thread share. The response is the thread's until `done` is set.
struct Exchange {
    Response response;
    std::atomic<bool> done = false;
    std::atomic<bool> abandoned = false;

    // `done` must come last: its atomic store publishes the response, so a reader that sees it set
    // may read the response without a lock.
    void Finish(Response result) {
        response = std::move(result);
        done = true;
    }
};

class Request final : public HttpRequest {
public:
    explicit Request(std::shared_ptr<Exchange> exchange) : exchange(std::move(exchange)) {}
    ~Request() override { exchange->abandoned = true; }

    bool IsDone() const override { return exchange->done; }
    const std::string& Error() const override { return Result().error; }
    int Status() const override { return Result().status; }
    const std::string& Body() const override { return Result().body; }

private:
    // Until `done` is set the getters see an empty response with status 0, because the thread may
    // be writing the real one.
    const Response& Result() const {
        static const Response none;
        return IsDone() ? exchange->response : none;
    }

    std::shared_ptr<Exchange> exchange;
};

template <class T, auto release>
using Handle = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

/// A proxy named by the environment could not reach this machine's own servers.
bool IsLoopback(const std::string& url) {
    const Handle<CURLU, curl_url_cleanup> parts(curl_url());
    char* text = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    if (curl_url_get(parts.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) return false;
    const Handle<char, curl_free> owned(text);
    const std::string_view host = text;
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

/// One GET, from its start to its end, on the calling thread.
class Transfer {
public:
    Transfer(const std::string& url, HttpLimits limits) : maxBytes(limits.maxBytes) {
        const bool secure = curl_strnequal(url.c_str(), "https:", 6);
        // libcurl takes 0 as no time limit, so anything under a millisecond is raised to 1; 2.5
        // seconds become 2500. The upper bound fits a 32-bit `long`.
        const double milliseconds = std::clamp(limits.timeoutSeconds * 1000, 1.0, 1e9);
        Set(CURLOPT_URL, url.c_str());
        // These protocols hold for redirects too, so a request that began with https cannot be
        // sent on to plain http.
        Set(CURLOPT_PROTOCOLS_STR, secure ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, maxRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(milliseconds));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Giving up must not wait for a name look-up that hangs.
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (IsLoopback(url)) Set(CURLOPT_PROXY, "");
    }

    Response Run(const std::atomic<bool>& abandoned) {
        const CURLcode code = setUpCode == CURLE_OK ? Perform(abandoned) : setUpCode;
        long status = 0;
        if (easy) curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);

        // The texts leave the address out, because its query may hold a receipt.
        Response response{.status = static_cast<int>(status)};
        // This goes before the test of `code`, since a refusal by `Receive` also ends the transfer
        // with a write error, whose text would say less.
        if (tooLarge) {
            response.error = fmt::format("The answer is larger than {} bytes", maxBytes);
        } else if (code != CURLE_OK) {
            response.error = curl_easy_strerror(code);
        } else if (status / 100 != 2) {
            response.error = fmt::format("HTTP status {}", status);
        } else {
            response.body = std::move(body);
        }
        return response;
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        // The first failure sticks and skips the options after it; `Run` then reports it without
        // performing.
        if (setUpCode == CURLE_OK) setUpCode = curl_easy_setopt(easy.get(), option, value);
    }

    CURLcode Perform(const std::atomic<bool>& abandoned) {
        const Handle<CURLM, curl_multi_cleanup> multi(curl_multi_init());
        if (curl_multi_add_handle(multi.get(), easy.get()) != CURLM_OK) return CURLE_FAILED_INIT;

        int running = 0;
        // The multi interface gives control back between steps, so `abandoned` is looked at again
        // after at most about 20 ms of waiting.
        while (!abandoned && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
            curl_multi_poll(multi.get(), nullptr, 0, pollMilliseconds, nullptr);
        }
        int queued = 0;
        const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
        // An abandoned transfer leaves no message and counts as aborted. The result is copied here
        // because removing the handle invalidates the message.
        const CURLcode code = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi.get(), easy.get());
        return code;
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // libcurl passes 1 as the item size, so `count` is in bytes. With a limit of 10 and 8
        // bytes held, 2 more are taken, but 3 make 11 and end the transfer.
        transfer.tooLarge = transfer.body.size() + count > transfer.maxBytes;
        if (transfer.tooLarge) return CURL_WRITEFUNC_ERROR;
        transfer.body.append(bytes, count);
        return count;
    }

    Handle<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    CURLcode setUpCode = easy ? CURLE_OK : CURLE_FAILED_INIT;
    std::size_t maxBytes;
    std::string body;
    bool tooLarge = false;
};

}  // namespace

struct CurlHttpClient::Worker {
    std::shared_ptr<Exchange> exchange;
    std::jthread thread;
};

CurlHttpClient::CurlHttpClient(bool isOnline) : isOnline(isOnline) {
    if (isOnline) curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlHttpClient::~CurlHttpClient() {
    // All are told before any is joined, so they wind down side by side. Clearing the list joins
    // the threads, and only then may libcurl's global state go.
    for (Worker& worker : workers) worker.exchange->abandoned = true;
    workers.clear();
    if (isOnline) curl_global_cleanup();
}

std::unique_ptr<HttpRequest> CurlHttpClient::Get(std::string_view url, HttpLimits limits) {
    workers.remove_if([](const Worker& worker) { return worker.exchange->done.load(); });

    const auto exchange = std::make_shared<Exchange>();
    if (!isOnline) {
        exchange->Finish({.error = "No server is set"});
    } else if (url.find('\0') != url.npos) {
        exchange->Finish({.error = curl_easy_strerror(CURLE_URL_MALFORMAT)});
    } else {
        // The thread has its own copy of the address, since the view may be gone once `Get`
        // returns, and its own share of the exchange, since the handle may go first.
        workers.push_back({exchange, std::jthread([exchange, address = std::string(url), limits] {
                               Response response = Transfer(address, limits).Run(exchange->abandoned);
                               exchange->Finish(std::move(response));
                           })});
    }
    return std::make_unique<Request>(exchange);
}

bool CurlHttpClient::HasOpenRequests() const {
    return std::ranges::any_of(
        workers, [](const Worker& worker) { return !worker.exchange->done && !worker.exchange->abandoned; });
}

}  // namespace Quillmoor
