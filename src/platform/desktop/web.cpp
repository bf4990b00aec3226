/*
 * Fetches web links with libcurl's multi interface, a little on each poll. Get checks the link,
 * adds a transfer to the list and returns; Advance then moves all transfers on, and Finish posts
 * the response of one that has ended. Refusals are posted in the same way. A transfer stays in the
 * list while libcurl works on it, because libcurl holds a pointer to it.
 */
#include <algorithm>
#include <list>

#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/desktop/services.h"

namespace mirt::platform {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr int kScriptedWaitMilliseconds = 16;

// Must stay at the same address once Configure has run, since libcurl passes that address to
// Receive.
struct Transfer {
  std::unique_ptr<CURL, void (*)(CURL*)> easy{curl_easy_init(), curl_easy_cleanup};
  Callback<const WebResponse&> done;
  std::size_t maxBytes = 0;
  std::string body;
};

// Counts the bytes that arrive, since a server may lie about the length or give none.
std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  // Taking fewer bytes than arrived makes libcurl stop with CURLE_WRITE_ERROR, which Conclude
  // reports. With 100 allowed and 90 held, 10 more fit and 11 do not.
  if (transfer.body.size() + count > transfer.maxBytes) return 0;
  transfer.body.append(bytes, count);
  return count;
}

void Configure(Transfer& transfer, const std::string& link, float seconds) {
  CURL* easy = transfer.easy.get();
  // libcurl copies its string options, so the link and the user agent may be temporaries.
  curl_easy_setopt(easy, CURLOPT_URL, link.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
  // Redirects get the same limit, so that a web address cannot lead on to a file, for example.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  // At least 1, because libcurl takes 0 for no time limit: 0.0004 seconds would otherwise be cut
  // down to 0.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(seconds * 1000)));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Otherwise a transfer that is given up waits for its name lookup, and the frame with it.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, fmt::format("mirt-brask/{}", AppVersion()).c_str());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
}

WebResponse Conclude(Transfer& transfer, CURLcode result) {
  if (result == CURLE_WRITE_ERROR) return {.error = "The answer is too large"};
  if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
  long status = 0;
  curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
  // Any status from 200 to 299 is a success; the body of another answer is dropped.
  if (status / 100 != 2) return {.error = fmt::format("HTTP status {}", status)};
  return {.body = std::move(transfer.body)};
}

class CurlWeb final : public Web, public Tracked {
 public:
  explicit CurlWeb(Context& context) : context_(context) {
    context.onPoll.Connect(*this, &CurlWeb::Advance);
  }

  ~CurlWeb() override {
    if (!multi_) return;
    // Each handle leaves the multi handle before clear frees it, and the multi handle goes last.
    // Nothing is posted for transfers that are still running.
    for (Transfer& transfer : transfers_) curl_multi_remove_handle(multi_, transfer.easy.get());
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  void Get(std::string_view link, Callback<const WebResponse&> done, WebLimits limits) override {
    context_.requests.Add("web", "get", link);
    if (!IsWebLink(link)) return Refuse(std::move(done), "Only http and https are fetched");
    if (!context_.outside.isNetworkOn) return Refuse(std::move(done), "There is no network");
    // Most launches make no request, and are spared starting the library.
    if (!multi_) {
      curl_global_init(CURL_GLOBAL_DEFAULT);
      multi_ = curl_multi_init();
    }
    Transfer transfer{.done = std::move(done), .maxBytes = limits.bytes};
    // Moved into the list before it is configured, because a list never moves its elements
    // afterwards.
    Transfer& running = transfers_.emplace_back(std::move(transfer));
    Configure(running, std::string(link), limits.seconds);
    if (const CURLMcode error = curl_multi_add_handle(multi_, running.easy.get())) {
      // The callback is taken out before pop_back destroys the transfer.
      Refuse(std::move(running.done), curl_multi_strerror(error));
      transfers_.pop_back();
    }
  }

 private:
  void Refuse(Callback<const WebResponse&> done, const char* reason) {
    context_.answers.Post(std::move(done), WebResponse{.error = reason});
  }

  void Advance() {
    // Also protects the calls below from a multi handle that is still null.
    if (transfers_.empty()) return;
    // A script's clock would otherwise race minutes ahead of the server.
    if (context_.isScripted)
      curl_multi_poll(multi_, nullptr, 0, kScriptedWaitMilliseconds, nullptr);
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      // Both values are passed as copies, since the message does not outlive the removal of its
      // handle in Finish.
      if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
    }
  }

  void Finish(CURL* easy, CURLcode result) {
    const auto transfer =
        std::ranges::find(transfers_, easy, [](const Transfer& each) { return each.easy.get(); });
    // The status is read from the handle and the body from the transfer, so this has to come
    // before the erase that frees them.
    context_.answers.Post(std::move(transfer->done), Conclude(*transfer, result));
    curl_multi_remove_handle(multi_, easy);
    transfers_.erase(transfer);
  }

  Context& context_;
  // Null until the first request that passes the checks in Get.
  CURLM* multi_ = nullptr;
  std::list<Transfer> transfers_;
};

}  // namespace

std::unique_ptr<Web> MakeWeb(Context& context) { return std::make_unique<CurlWeb>(context); }

}  // namespace mirt::platform
