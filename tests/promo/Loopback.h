/*
 * Runs a small HTTP server inside the test process, and draws icons for it to serve. Requests are
 * answered on the server's threads while the test changes the contents from its own, so the maps
 * share one mutex. A stalled path holds its request until the stall is lifted, which happens on
 * destruction.
 */
#pragma once

#include <condition_variable>

#include <httplib.h>

#include "base/Color.h"
#include "engine/render/Bitmap.h"

namespace Quillmoor {

/// A content server on a free loopback port. What it was not given is not found.
class Loopback {
public:
    Loopback() {
        server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(mutex);
            // A request counts before it may stall, so Hits also includes requests that are still
            // waiting. The wait gives up the mutex, so the test can go on changing contents
            // meanwhile.
            ++hits[request.path];
            for (const auto& [name, value] : request.params) parameters[name] = value;
            released.wait(lock, [&] { return !stalled.contains(request.path); });
            if (files.contains(request.path)) return response.set_content(files[request.path], "text/plain");
            response.status = 404;
        });
        // Binding comes before the thread starts, so the port is known and Address is valid once
        // the constructor ends.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    // Stalled handlers are let go before the server stops; otherwise they would wait forever and
    // the thread could not be joined.
    ~Loopback() {
        Change([&] { stalled.clear(); });
        server.stop();
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port); }
    void Serve(const std::string& path, const std::string& bytes) {
        Change([&] { files[path] = bytes; });
    }
    void Stall(const std::string& path) {
        Change([&] { stalled.insert(path); });
    }
    // A path that was never requested gives 0, as the lookup creates the entry.
    int Hits(const std::string& path) {
        const std::scoped_lock lock(mutex);
        return hits[path];
    }

    /// Decoded, from the last query that had it.
    std::string Parameter(const std::string& name) {
        const std::scoped_lock lock(mutex);
        return parameters[name];
    }

private:
    void Change(const std::function<void()>& change) {
        const std::scoped_lock lock(mutex);
        change();
        released.notify_all();
    }

    std::mutex mutex;
    std::condition_variable released;
    std::map<std::string, std::string> files;
    std::set<std::string> stalled;
    std::map<std::string, int> hits;
    std::map<std::string, std::string> parameters;
    httplib::Server server;
    int port = 0;
    // Declared last so that it is destroyed, and thereby joined, before the server, the maps and
    // the mutex that it uses.
    std::jthread thread;
};

/// An app's icon as a PNG: a white disc on a colour.
inline std::string Icon(Color color, int side = 96) {
    const auto byte = [](float share) { return static_cast<std::uint8_t>(share * 255); };
    Bitmap bitmap(side, side, {byte(color.r), byte(color.g), byte(color.b), 255});
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Both sides of the comparison are doubled distances, so the radius is a quarter of
            // the side: 24 pixels for an icon of 96.
            if (std::hypot(2 * x - side, 2 * y - side) < side / 2) bitmap.At(x, y) = {255, 255, 255, 255};
        }
    }
    return EncodePng(bitmap);
}

}  // namespace Quillmoor
