/*
 * Serves canned answers over real HTTP from a background thread, for clients that must cope with
 * text, redirects and endless streams. The port is bound at construction, so links can be made
 * before Start.
 */
#pragma once

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

namespace mirt {

// A real HTTP server on a free port. Give it its paths, then start it.
class LoopbackServer {
 public:
  LoopbackServer() : port_(server_.bind_to_any_port("127.0.0.1")) {
    // Keeps clients that honour this variable from sending local requests through a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
  }

  ~LoopbackServer() {
    // Stopping makes the listening call return; without it the join would wait forever.
    server_.stop();
    thread_.join();
  }

  void Start() {
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }

  std::string Link(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", port_, path);
  }

  void Serve(const std::string& path, const std::string& body) {
    server_.Get(path, [=](const Request&, Response& out) { out.set_content(body, "text/plain"); });
  }

  // Only the pointer is captured, so `target` must outlive the server.
  void Redirect(const char* path, const char* target) {
    server_.Get(path, [=](const Request&, Response& out) { out.set_redirect(target); });
  }

  // Never ends.
  void Stream(const char* path, std::size_t bytes, std::chrono::milliseconds pause) {
    server_.Get(path, [=](const Request&, Response& out) {
      out.set_chunked_content_provider("text/plain", [=](std::size_t, httplib::DataSink& sink) {
        // Each call sends one chunk after the pause and never marks the end.
        std::this_thread::sleep_for(pause);
        return sink.write(std::string(bytes, 'x').data(), bytes);
      });
    });
  }

 private:
  using Request = httplib::Request;
  using Response = httplib::Response;

  httplib::Server server_;
  std::thread thread_;
  int port_;
};

}  // namespace mirt
