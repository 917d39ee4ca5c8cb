/*
 * Runs real HTTP requests against a small server on the loopback address, which lives on a thread
 * of its own for the length of one test. The completion of a request comes on another thread, so
 * results are passed back under a lock or through atomics. The server's request count shows
 * whether a call reached the network at all. Resetting the services joins the threads of the
 * requests, and tests rely on this to know that no completion can still come.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "platform/network.h"
#include "services_fixture.h"

namespace {

using platform::HttpResult;

// An HTTP server on 127.0.0.1 and a free port, one connection at a time: "/ok" answers 200,
// "/missing" 404, "/silent" never answers (the connection is held until the server stops).
class TinyServer {
 public:
  TinyServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname below reads back which it was.
    address.sin_port = 0;
    const int one = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 8) != 0)
      throw std::runtime_error("cannot listen on 127.0.0.1");
    socklen_t size = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    // Started last, when the socket is listening and the port is known.
    thread_ = std::thread([this] { Serve(); });
  }
  ~TinyServer() {
    // The flag ends the loop and the join waits for it. The listener is closed only afterwards,
    // because the thread polls it until then.
    stop_ = true;
    thread_.join();
    ::close(listener_);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int Requests() const { return requests_; }

 private:
  // Waits up to 50 ms for `fd` to be readable, so that the loop sees stop_ often.
  static bool Readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    // A timeout gives 0 and an error -1; both count as not readable.
    return ::poll(&p, 1, 50) > 0;
  }
  void Serve() {
    // Connections left open without an answer. Closing one would end the client's wait early,
    // where the test wants its time limit to do so.
    std::vector<int> held;
    while (!stop_) {
      if (!Readable(listener_)) continue;
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      std::string request;
      char buffer[1024];
      // A request may arrive in pieces, so reading goes on until the blank line that ends the
      // headers.
      while (request.find("\r\n\r\n") == std::string::npos && !stop_) {
        if (!Readable(client)) continue;
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
      }
      // Counted before the answer is sent, so a client that has its reply finds the count up to
      // date.
      ++requests_;
      // The path starts at index 4, after "GET ". In the example the next space is at 7, and 7 - 4
      // gives the three characters of "/ok".
      const auto path = request.substr(4, request.find(' ', 4) - 4);  // "GET /ok HTTP/1.1"
      if (path == "/silent") {
        held.push_back(client);
        continue;
      }
      const std::string body = path == "/ok" ? "hello" : "not here";
      const std::string status = path == "/ok" ? "200 OK" : "404 Not Found";
      const std::string reply = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                                "\r\nConnection: close\r\n\r\n" + body;
      ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      ::close(client);
    }
    for (int fd : held) ::close(fd);
  }

  int listener_ = -1;
  int port_ = 0;
  // Set by the test's thread and read by the server's; requests_ goes the other way.
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::thread thread_;
};

class NetworkTest : public ServicesTest {
 protected:
  struct Outcome {
    HttpResult result;
    std::thread::id thread;
    double seconds = 0;
  };
  // Starts the GET and waits for its one completion.
  Outcome Get(const std::string& url, double timeout) {
    std::mutex m;
    std::condition_variable cv;
    int calls = 0;
    Outcome out;
    const auto start = std::chrono::steady_clock::now();
    platform::Net().Get(url, timeout, [&](const HttpResult& r) {
      std::lock_guard lock(m);
      out.result = r;
      out.thread = std::this_thread::get_id();
      out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      ++calls;
      cv.notify_all();
    });
    std::unique_lock lock(m);
    // The limit of 10 s turns a lost completion into a failed test instead of one that hangs.
    EXPECT_TRUE(cv.wait_for(lock, std::chrono::seconds(10), [&] { return calls > 0; }));
    // Released before the reset: a completion waiting for this lock would keep its thread from
    // ending, and the reset waits for that thread.
    lock.unlock();
    platform::local::ResetServices();  // joins the request's thread
    // Read without the lock because the thread has been joined. A second completion would have
    // been counted by now.
    EXPECT_EQ(calls, 1);
    return out;
  }
  // A member, so each test has its own server and a count that starts at 0.
  TinyServer server;
};

TEST_F(NetworkTest, GetSucceedsFailsOn404AndKeepsItsTimeLimit) {
  const Outcome ok = Get(server.Url("/ok"), 5);
  EXPECT_TRUE(ok.result.success) << ok.result.error;
  EXPECT_EQ(ok.result.status, 200);
  EXPECT_NE(ok.thread, std::this_thread::get_id());

  const Outcome missing = Get(server.Url("/missing"), 5);
  EXPECT_FALSE(missing.result.success);
  EXPECT_EQ(missing.result.status, 404);
  EXPECT_FALSE(missing.result.error.empty());

  const Outcome silent = Get(server.Url("/silent"), 0.4);
  EXPECT_FALSE(silent.result.success);
  // Status 0 means that no response came, unlike the 404 above, which is an answer and still a
  // failure.
  EXPECT_EQ(silent.result.status, 0);
  EXPECT_FALSE(silent.result.error.empty());
  // Slightly under the limit of 0.4 s to leave room for timer differences, while the upper bound
  // shows that the limit was kept.
  EXPECT_GE(silent.seconds, 0.35);
  EXPECT_LT(silent.seconds, 3.0);
  // One for each Get, the silent one included, so nothing was retried.
  EXPECT_EQ(server.Requests(), 3);
}

TEST_F(NetworkTest, RefusesOtherSchemesAndOfflineWithoutARequest) {
  for (const char* url : {"ftp://127.0.0.1/file", "file:///etc/hostname", "127.0.0.1/ok"}) {
    const Outcome o = Get(url, 1);
    EXPECT_FALSE(o.result.success) << url;
    // A refusal needs no network, yet it too is reported through the callback and on another
    // thread.
    EXPECT_NE(o.thread, std::this_thread::get_id());
  }
  EXPECT_EQ(platform::Net().Reach(), platform::Reachability::ReachableViaLocalAreaNetwork);
  WriteServices(R"({"offline": true})");
  EXPECT_EQ(platform::Net().Reach(), platform::Reachability::NotReachable);
  const Outcome offline = Get(server.Url("/ok"), 1);
  EXPECT_FALSE(offline.result.success);
  EXPECT_EQ(server.Requests(), 0);
}

TEST_F(NetworkTest, ResetCancelsARequestWithoutWaitingForItsLimit) {
  std::atomic<int> calls{0};
  platform::Net().Get(server.Url("/silent"), 30, [&](const HttpResult&) { ++calls; });
  while (server.Requests() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // The clock starts once the server has seen the request, so the reset meets one that is under
  // way.
  const auto start = std::chrono::steady_clock::now();
  platform::local::ResetServices();
  // Well below the request's own limit of 30 s, so the reset can't have waited for it to run out.
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5.0);
  EXPECT_EQ(calls, 0) << "a cancelled request reports nothing";
}

}  // namespace
