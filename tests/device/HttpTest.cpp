/*
 * Runs CurlHttpClient against a real httplib server on the loopback interface and checks what a
 * finished request reports. The fixture's routes echo, redirect, run on without end, break off or
 * stall, and Fetch starts a request and polls it until it is done. Stalled handlers wait on a
 * shared future that the fixture's destructor fulfils before the server's thread is joined.
 */
#include <future>

#include <gmock/gmock.h>
#include <httplib.h>

#include "device/desktop/CurlHttpClient.h"

namespace Quillmoor {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// Runs a server on a free loopback port.
class Listening {
public:
    // Members initialise in the order of their declaration, so the port is bound before the thread
    // starts to listen. The wait keeps a request or a stop from coming ahead of the accept loop.
    explicit Listening(httplib::Server& server)
        : server(server),
          port(server.bind_to_any_port("127.0.0.1")),
          thread([&server] { server.listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::sleep_for(1ms);
    }
    // Once stop() makes listen_after_bind return, the jthread member joins as it is destroyed. The
    // server is held by reference and must outlive this object.
    ~Listening() { server.stop(); }

    std::string Url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port) + path;
    }

private:
    httplib::Server& server;
    int port;
    std::jthread thread;
};

struct HttpTest : testing::Test {
    HttpTest() {
        server.Get("/echo", [this](const auto& request, auto& response) {
            ++hits;
            response.set_content(request.get_param_value("text"), "application/octet-stream");
        });
        server.Get("/to", [](const auto& request, auto& response) {
            response.set_redirect(request.has_param("url") ? request.get_param_value("url") : "/to");
        });
        server.Get("/endless", [](const auto&, auto& response) {
            // The provider is called again after each successful write and never marks an end, so
            // the body goes on until the client hangs up.
            response.set_chunked_content_provider("text/plain",
                                                  [](std::size_t, auto& sink) { return sink.write("0123456789", 10); });
        });
        server.Get("/cut", [](const auto&, auto& response) {
            // The header promises 100 bytes, but 4 are sent before false breaks the connection
            // off.
            response.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, auto& sink) {
                sink.write("half", 4);
                return false;
            });
        });
        server.Get("/stall", [this](const auto&, auto&) { released.wait(); });
        site.emplace(server);
    }
    // This runs before the members go. Destroying site joins the server's thread, which would hang
    // on any handler still waiting in /stall.
    ~HttpTest() override { release.set_value(); }

    std::unique_ptr<HttpRequest> Fetch(const std::string& url, HttpLimits limits = {}) {
        auto request = client.Get(url, limits);
        while (!request->IsDone()) std::this_thread::sleep_for(1ms);
        return request;
    }

    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    std::atomic<int> hits = 0;
    CurlHttpClient client{true};
    httplib::Server server;
    std::optional<Listening> site;
};

TEST_F(HttpTest, FetchesBytesThroughARedirectAndPastAnyProxy) {
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    // The server decodes url once to /echo?text=a%00b, and the redirected request decodes that to
    // a, a zero byte and b. These 3 bytes just fit the limit.
    const auto request = Fetch(site->Url("/to?url=/echo%3Ftext%3Da%2500b"), {.maxBytes = 3});
    unsetenv("http_proxy");
    EXPECT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Body(), std::string("a\0b", 3));
    EXPECT_FALSE(client.HasOpenRequests());
}

TEST_F(HttpTest, EveryFailureHasAnErrorAndNoBody) {
    const std::pair<std::string, std::string> cases[] = {
        {site->Url("/missing"), "404"},
        {site->Url("/endless"), "larger than 1000"},
        {site->Url("/cut"), "partial"},
        {site->Url("/to"), "redirects"},
        {site->Url("/to?url=file:///etc/passwd"), "protocol"},
        {"file:///etc/passwd", "protocol"},
        {site->Url("/echo", "ftp"), "protocol"},
        {site->Url(std::string("/echo\0x", 7)), "URL"},
        {"http://127.0.0.1:1/", "connect"},
    };
    for (const auto& [url, error] : cases) {
        // For /endless, 100 pieces of ten bytes still fit in 1000, and the next one breaks the
        // limit.
        const auto request = Fetch(url, {.maxBytes = 1000});
        EXPECT_THAT(request->Error(), HasSubstr(error)) << url;
        EXPECT_EQ(request->Body(), "") << url;
    }
    // Just /echo counts hits, so neither the ftp address nor the one with a zero byte, cut short
    // at that byte, was sent there as plain http.
    EXPECT_EQ(hits, 0);
}

TEST_F(HttpTest, AStalledRequestHoldsUpNobody) {
    auto stalled = client.Get(site->Url("/stall"), {.timeoutSeconds = 3600});
    EXPECT_THAT(Fetch(site->Url("/stall"), {.timeoutSeconds = 0.05})->Error(), HasSubstr("Timeout"));
    EXPECT_EQ(Fetch(site->Url("/echo?text=yes"))->Body(), "yes");
    EXPECT_FALSE(stalled->IsDone());
    EXPECT_TRUE(client.HasOpenRequests());

    // Dropping the handle is enough to close a request that is still running.
    stalled.reset();
    EXPECT_FALSE(client.HasOpenRequests());

    // The temporary client is gone at the end of this statement, so the request it leaves behind
    // must already be finished as failed.
    const auto orphan = CurlHttpClient(true).Get(site->Url("/stall"), {.timeoutSeconds = 3600});
    EXPECT_TRUE(orphan->IsDone() && !orphan->Succeeded());
}

TEST_F(HttpTest, OfflineNothingIsSent) {
    const auto request = CurlHttpClient(false).Get(site->Url("/echo"));
    EXPECT_TRUE(request->IsDone());
    EXPECT_THAT(request->Error(), HasSubstr("No server"));
    EXPECT_EQ(hits, 0);
}

TEST_F(HttpTest, ASelfSignedServerIsRefused) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Subject and issuer are the same name and the key signs itself, which makes the certificate
    // self-signed. Its dates are valid now, so they give no reason to refuse it.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    ASSERT_GT(X509_sign(certificate.get(), key.get(), EVP_sha256()), 0);

    httplib::SSLServer impostor(certificate.get(), key.get());
    ASSERT_TRUE(impostor.is_valid());
    const Listening secure(impostor);
    EXPECT_THAT(Fetch(secure.Url("/", "https"))->Error(), HasSubstr("certificate"));
}

}  // namespace
}  // namespace Quillmoor
