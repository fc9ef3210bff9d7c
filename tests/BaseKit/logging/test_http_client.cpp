#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "BaseKit/config/qenIniRegistry.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "BaseKit/logging/qenHttpConnection.h"
#include "BaseKit/logging/qenHttpSession.h"
#include "HttpTestServer.h"
#include "tests/support/LogCapture.h"
#include "TempDir.h"
#include "platform/engine/io/igRegistry.h"

using namespace Zez;
using namespace Zez::Qen;

namespace httpClientTest {

// What the callbacks saw, per callback object.
struct HttpDelivery {
  int calls = 0;
  bool error = false;
  std::string text;
  int size = -1;
};

void onHttpText(qenHttpResponse* response, void* object) {
  auto* d = static_cast<HttpDelivery*>(object);
  auto* text = qenHttpResponseStringData::dynamicCast(response);
  ++d->calls;
  d->error = text->getError();
  d->text = text->getData();
}

void onHttpRaw(qenHttpResponse* response, void* object) {
  auto* d = static_cast<HttpDelivery*>(object);
  auto* raw = qenHttpResponseRawData::dynamicCast(response);
  ++d->calls;
  d->error = raw->getError();
  d->size = raw->getSize();
  d->text.assign(static_cast<const char*>(raw->getData()), static_cast<size_t>(raw->getSize()));
}

// A pulse manager of its own and a connection to a loopback port. The frame clock is ours:
// each frame advances it by 0.1 s, whatever the wall clock does; only the waiting for the
// network thread takes real time, and it is bounded.
class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override { qenPulseManager::init(); }
  void TearDown() override {
    if (_connection != nullptr) _connection->cleanup();
    _connection = nullptr;
    qenPulseManager::cleanup();
  }

  template <class C = qenHttpConnection>
  C* start(uint16_t port, int32_t retryCount = 0, const char* server = "127.0.0.1") {
    igSmartPointer<qenHttpConfig> config = qenHttpConfig::_instantiateRef();
    config->setServer(server);
    config->setPort(port);
    config->setPhpSite("/rpc/call.php");
    config->setPrefix("/img/");
    config->setTimeoutSec(5);
    config->setFailedRequestRetryInterval(0.5f);
    config->setFailedRequestRetryCount(retryCount);
    igSmartPointer<C> connection = C::_instantiateRef();
    EXPECT_TRUE(connection->startup(config));
    _connection = connection;
    return connection;
  }

  void frame() {
    _now += 0.1;
    qenPulseManager::getInstance()->pulse(_now, nullptr);
  }

  // Frames until `done` holds, waiting a little between frames; at most about 10 s.
  template <class Pred>
  bool runUntil(Pred done) {
    for (int i = 0; i < 1000 && !done(); ++i) {
      frame();
      if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
  }

  // Frames for a while after which nothing more may happen.
  void runFrames(int count) {
    for (int i = 0; i < count; ++i) {
      frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  igSmartPointer<qenHttpConnection> _connection;
  double _now = 1000.0;
};

TEST(HttpRequestBody, XmlRpcBodyIsOneLineOfUntypedEscapedValues) {
  struct Case {
    const char* method;
    std::vector<const char*> params;
    const char* expected;
  } cases[] = {
      {"ping", {}, "<?xml version=\"1.0\"?><methodCall><methodName>ping</methodName></methodCall>"},
      {"sails.list",
       {"gold", "a<b & 'c'"},
       "<?xml version=\"1.0\"?><methodCall><methodName>sails.list</methodName><params>"
       "<param><value>gold</value></param><param><value>a&lt;b &amp; &apos;c&apos;</value>"
       "</param></params></methodCall>"},
      {nullptr,
       {""},
       "<?xml version=\"1.0\"?><methodCall><methodName></methodName><params><param><value>"
       "</value></param></params></methodCall>"},
  };
  for (const Case& c : cases) {
    qenStringBuffer body;
    std::vector<const char*> params = c.params;
    qenHttpRequest::buildXmlRpcBody(body, c.method, params.data(), static_cast<int>(params.size()));
    EXPECT_STREQ(body.get(), c.expected);
  }
}

TEST(HttpReplyHeader, AcceptsOnlyAStatusLineWith200OkAtOffsetNine) {
  struct Case {
    const char* header;
    bool accepted;
  } cases[] = {
      {"HTTP/1.1 200 OK\r\nServer: x\r\n", true},
      {"HTTP/1.0 200 OK\r\n", true},
      {"HTTP/1.1 404 Not Found\r\n", false},
      {"HTTP/1.1 200 Fine\r\nX: 200 OK\r\n", false},
      {"HTTP/2 200\r\n", false},
      {"http/1.1 200 OK\r\n", false},
      {"XHTTP/1.1 200 OK", false},
      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qenHttpTransfer::isAcceptedReplyHeader(c.header, std::strlen(c.header)), c.accepted) << c.header;
  }
}

TEST_F(HttpClientTest, PostsTheExactBodyAndDeliversTheReplyOnAFrame) {
  LogCapture capture;
  HttpTestServer server(HttpTestServer::Replies{{"HTTP/1.1 200 OK", "sail,1,gold\n"}});
  qenHttpConnection* connection = start(server.port());
  HttpDelivery got;
  auto request = qenHttpRequestStringData::createRequest(&onHttpText, &got);
  const int sessionsBefore = qenHttpSession::getOpenedCount();
  connection->request(request, "sails.list", "gold", "<all>");
  EXPECT_TRUE(connection->_connected);
  EXPECT_EQ(got.calls, 0) << "never delivered inside the call";

  ASSERT_TRUE(runUntil([&] { return got.calls > 0; }));
  EXPECT_EQ(got.calls, 1);
  EXPECT_FALSE(got.error);
  EXPECT_EQ(got.text, "sail,1,gold\n");

  const auto received = server.received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].requestLine, "POST /rpc/call.php HTTP/1.1");
  EXPECT_EQ(received[0].body,
            "<?xml version=\"1.0\"?><methodCall><methodName>sails.list</methodName><params>"
            "<param><value>gold</value></param><param><value>&lt;all&gt;</value></param>"
            "</params></methodCall>");
  const std::string headers = received[0].headers;
  EXPECT_NE(headers.find("User-Agent: "), std::string::npos);
  for (const char* absent : {"Content-Type", "Expect", "Accept"}) {
    EXPECT_EQ(headers.find(absent), std::string::npos) << absent << " in\n" << headers;
  }

  // The last delivery closed the session; the next request opens a new one.
  EXPECT_FALSE(connection->_connected);
  EXPECT_EQ(connection->_session, nullptr);
  EXPECT_EQ(qenHttpSession::getOpenedCount(), sessionsBefore + 1);
  HttpDelivery again;
  connection->request(qenHttpRequestStringData::createRequest(&onHttpText, &again), "ping", nullptr, 0);
  ASSERT_TRUE(runUntil([&] { return again.calls > 0; }));
  EXPECT_EQ(qenHttpSession::getOpenedCount(), sessionsBefore + 2);
  EXPECT_EQ(server.received().at(1).body,
            "<?xml version=\"1.0\"?><methodCall><methodName>ping</methodName></methodCall>");
}

TEST_F(HttpClientTest, FailingRepliesAreRetriedThenDeliveredAsErrors) {
  struct Case {
    int32_t retryCount;
    int expectedRequests;
  } cases[] = {{0, 1}, {1, 2}, {3, 4}};
  for (const Case& c : cases) {
    LogCapture capture;
    HttpTestServer server(HttpTestServer::Replies{{"HTTP/1.1 404 Not Found", "gone"}});
    qenHttpConnection* connection = start(server.port(), c.retryCount);
    HttpDelivery got;
    auto request = qenHttpRequestStringData::createRequest(&onHttpText, &got);
    connection->request(request, "sails.list", "gold");
    ASSERT_TRUE(runUntil([&] { return got.calls > 0; })) << c.retryCount;
    EXPECT_EQ(got.calls, 1);
    EXPECT_TRUE(got.error);
    EXPECT_EQ(got.text, "") << "a failed reply carries no data";
    EXPECT_EQ(server.requestCount(), c.expectedRequests);
    EXPECT_EQ(request->getResendCount(), c.retryCount);
    const std::string expected = "Invalid header for qenHttpRequestStringData http request (0x" + [&] {
      char hex[16];
      std::snprintf(hex, sizeof(hex), "%08X", static_cast<unsigned>(reinterpret_cast<uintptr_t>(request.get())));
      return std::string(hex);
    }() + "): HTTP/1.1 404 Not Found";
    EXPECT_TRUE(LogCapture::contains(expected)) << LogCapture::dump();
    connection->cleanup();
  }
}

TEST_F(HttpClientTest, AFailureIsRetriedUntilTheServerAnswers) {
  HttpTestServer server(
      HttpTestServer::Replies{{"HTTP/1.1 500 Internal Server Error", ""}, {"HTTP/1.1 200 OK", "late but fine"}});
  qenHttpConnection* connection = start(server.port(), 5);
  HttpDelivery got;
  connection->request(qenHttpRequestStringData::createRequest(&onHttpText, &got), "m", "p");
  ASSERT_TRUE(runUntil([&] { return got.calls > 0; }));
  EXPECT_FALSE(got.error);
  EXPECT_EQ(got.text, "late but fine");
  EXPECT_EQ(server.requestCount(), 2);
}

TEST_F(HttpClientTest, TransportFailuresAndUnopenableConnectionsEndAsErrors) {
  // A port nobody listens on: take one from a server that is gone again.
  uint16_t deadPort = 0;
  {
    HttpTestServer gone(HttpTestServer::Replies{{"HTTP/1.1 200 OK", ""}});
    deadPort = gone.port();
  }
  struct Case {
    const char* name;
    uint16_t port;
    const char* server;
    const char* logged;
  } cases[] = {
      {"nobody listening", deadPort, "127.0.0.1", "Error 12029 occurred during a call to API_SEND_REQUEST"},
      {"no server name", deadPort, "", "Unable to open the connection for qenHttpRequestRawData http request"},
  };
  for (const Case& c : cases) {
    LogCapture capture;
    qenHttpConnection* connection = start(c.port, 1, c.server);
    HttpDelivery got;
    auto request = igSmartPointer<qenHttpRequestRawData>(qenHttpRequestRawData::_instantiateRef());
    request->setup(&onHttpRaw, &got);
    connection->request(request, "m", "p");
    ASSERT_TRUE(runUntil([&] { return got.calls > 0; })) << c.name;
    EXPECT_TRUE(got.error) << c.name;
    EXPECT_EQ(got.size, 0) << c.name;
    EXPECT_EQ(request->getResendCount(), 1) << c.name;
    bool found = false;
    for (const auto& line : LogCapture::lines()) found |= line.text.find(c.logged) == 0;
    EXPECT_TRUE(found) << c.name << "\n" << LogCapture::dump();
    connection->cleanup();
  }
}

TEST_F(HttpClientTest, CancelledRequestsNeverCallBack) {
  HttpTestServer server(HttpTestServer::Replies{{"HTTP/1.1 200 OK", "ok"}});
  qenHttpConnection* connection = start(server.port());
  HttpDelivery cancelled, kept;
  connection->request(qenHttpRequestStringData::createRequest(&onHttpText, &cancelled), "a", "1");
  connection->request(qenHttpRequestStringData::createRequest(&onHttpText, &kept), "b", "2");
  connection->cancelRequests(&cancelled);
  ASSERT_TRUE(runUntil([&] { return kept.calls > 0; }));
  runUntil([&] { return connection->_requests->getCount() == 0; });
  runFrames(5);
  EXPECT_EQ(cancelled.calls, 0);
  EXPECT_EQ(kept.calls, 1);
}

TEST_F(HttpClientTest, RequestsWaitingForARetryAreDroppedWhenCancelled) {
  HttpTestServer server(HttpTestServer::Replies{{"HTTP/1.1 503 Service Unavailable", ""}});
  qenHttpConnection* connection = start(server.port(), 100);
  HttpDelivery got;
  connection->request(qenHttpRequestStringData::createRequest(&onHttpText, &got), "a", "1");
  ASSERT_TRUE(runUntil([&] { return connection->_failedRequests->getCount() > 0; }));
  connection->cancelRequests(&got);
  EXPECT_EQ(connection->_failedRequests->getCount(), 0);
  const int sent = server.requestCount();
  runFrames(20);  // four retry intervals
  EXPECT_EQ(server.requestCount(), sent) << "a cancelled request is never sent again";
  EXPECT_EQ(got.calls, 0);
}

TEST_F(HttpClientTest, GetRequestsJoinPrefixPageAndParameters) {
  HttpTestServer server(HttpTestServer::Replies{{"HTTP/1.1 200 OK", ""}});
  auto* connection = start<qenSimpleHttpConnection>(server.port());
  HttpDelivery a, b, c, d;
  connection->request("sail.png", &onHttpRaw, &a);
  auto withParams = qenHttpRequestStringData::createRequest(&onHttpText, &b);
  connection->requestWithParams(withParams, "list.php", "cur=gold&n=2");
  auto defaultPage = qenHttpRequestStringData::createRequest(&onHttpText, &c);
  connection->requestWithParams(defaultPage, "id=7");
  auto plain = qenHttpRequestStringData::createRequest(&onHttpText, &d);
  connection->request(plain);
  ASSERT_TRUE(runUntil([&] { return a.calls + b.calls + c.calls + d.calls == 4; }));
  std::vector<std::string> lines;
  for (const auto& r : server.received()) lines.push_back(r.requestLine);
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (std::vector<std::string>{"GET /img//rpc/call.php HTTP/1.1", "GET /img//rpc/call.php?id=7 HTTP/1.1",
                                             "GET /img/list.php?cur=gold&n=2 HTTP/1.1", "GET /img/sail.png HTTP/1.1"}));
  EXPECT_EQ(a.size, 0);
  EXPECT_EQ(b.text, "") << "an empty text reply is the empty text";
  EXPECT_FALSE(b.error);
}

TEST(HttpConnection, StartupFromAMissingSectionSetsNothingUp) {
  TempDir dir;
  dir.write("web.ini", "[CrashUpload]\nserver=reports.example\nport=8080\nphpSite=/up.php\n");
  auto registry = createInsensitiveRegistry();
  ASSERT_TRUE(registry->load(dir.file("web.ini").c_str(), "."));
  qenPulseManager::init();
  {
    igSmartPointer<qenHttpConnection> missing = qenHttpConnection::_instantiateRef();
    EXPECT_FALSE(missing->startup(registry, "Newsletter"));
    EXPECT_EQ(missing->_failedRequestRetryPulse, qenPulseObject::InvalidInterval);
    igSmartPointer<qenHttpConnection> found = qenHttpConnection::_instantiateRef();
    EXPECT_TRUE(found->startup(registry, "CrashUpload"));
    EXPECT_STREQ(found->getConfig()->getServer(), "reports.example");
    EXPECT_EQ(found->getConfig()->getPort(), 8080);
    EXPECT_EQ(found->getConfig()->getTimeoutSec(), 60u);
    EXPECT_NE(found->_failedRequestRetryPulse, qenPulseObject::InvalidInterval);
    found->cleanup();
    EXPECT_FALSE(missing->startup(static_cast<qenHttpConfig*>(nullptr)));
  }
  qenPulseManager::cleanup();
}

}  // namespace httpClientTest
