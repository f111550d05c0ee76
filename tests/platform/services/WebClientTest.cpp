/*
 * Runs the web client against real HTTP and HTTPS servers on the local machine. Get returns a
 * shared request at once and the transfer moves on only inside Poll, so most tests poll until the
 * request is done and then read its status, headers, body and error. The fixture's routes answer
 * on server threads, while a gate opened from the test thread holds back the slow one.
 * Parameterised suites cover status codes, body sizes around the limit, and certificates.
 */
#include "platform/services/WebClient.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <mutex>

#include "LocalHttpServer.h"
#include "TestSupport.h"

namespace zorvic::platform {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using namespace std::chrono_literals;

// Holds a handler until the test lets it go (or a long while has passed, so a
// broken test cannot hang the server).
class Gate {
public:
    // Works one way: once open it stays open, and later waits return at once. The flag is set
    // under the lock so that a waiter cannot miss the change between its check and its sleep.
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    void Wait() {
        std::unique_lock lock(mutex_);
        // The condition covers both spurious wake-ups and a gate opened before the wait began.
        // After 20 s the handler simply goes on and answers.
        changed_.wait_for(lock, 20s, [&] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

// Polls as a frame loop would until the request is done; gives up after 20 s.
void PollUntilDone(WebClient& client, const WebRequest& request) {
    // A steady clock is not moved by changes to the system time. Running out of time is not
    // reported here, so callers check Done themselves.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!request.Done() && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
}

class WebClientTest : public ::testing::Test {
protected:
    WebClientTest() {
        auto& s = http.server();
        s.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Date", "Tue, 15 Nov 1994 08:12:31 GMT");
            // Setting the same name twice sends two header lines, which lets a test see how the
            // client joins them.
            res.set_header("X-Zorvic-Test", "one");
            res.set_header("X-Zorvic-Test", "two");
            res.set_content("hello", "text/plain");
        });
        s.Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
        s.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        s.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("it broke", "text/plain");
        });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            gate.Wait();
            res.set_content("late", "text/plain");
        });
        // The number in the path is the body size. The content is set as a whole, so its length is
        // announced in the headers before the body.
        s.Get(R"(/bytes/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.matches[1]), 'z'), "application/octet-stream");
        });
        s.Get(R"(/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            const std::size_t total = std::stoul(req.matches[1]);
            res.set_chunked_content_provider(
                "application/octet-stream", [total](std::size_t offset, httplib::DataSink& sink) {
                    // The provider is called again and again with the count sent so far. For
                    // 1048577 bytes it sends sixteen chunks of 65536, then one of a single byte,
                    // and the next call ends the body.
                    if (offset >= total) {
                        sink.done();
                        return true;
                    }
                    const std::string chunk(std::min<std::size_t>(64 * 1024, total - offset), 'z');
                    return sink.write(chunk.data(), chunk.size());
                });
        });
        // Starts only after the routes above are registered, so server threads do not read the
        // route table while it changes.
        http.Start();
    }
    ~WebClientTest() override {
        gate.Open();  // before the server waits for its handlers
        http.Stop();
    }

    // Declared before the server so that it is destroyed after it; the slow handler uses it
    // through this fixture.
    Gate gate;
    testing::LocalHttpServer http;
};

TEST_F(WebClientTest, DefaultsAreTheGamesLimits) {
    WebClient client;
    EXPECT_EQ(client.Options().connectTimeout, 5s);
    EXPECT_EQ(client.Options().totalTimeout, 15s);
    // The body size cases further down sit on either side of this limit.
    EXPECT_EQ(client.Options().maxBodyBytes, 1024u * 1024u);
}

TEST_F(WebClientTest, ReadsStatusHeadersAndBody) {
    WebClient client;
    auto request = client.Get(http.Url("/hello"));
    EXPECT_FALSE(request->Done()) << "nothing happens before the first poll";
    PollUntilDone(client, *request);

    ASSERT_TRUE(request->Done());
    EXPECT_TRUE(request->Success()) << request->Error();
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Body(), "hello");
    EXPECT_THAT(request->Error(), IsEmpty());
    // Header names are looked up without regard to case, while values come back as they were sent.
    EXPECT_EQ(request->Header("date"), "Tue, 15 Nov 1994 08:12:31 GMT");
    EXPECT_EQ(request->Header("DATE"), "Tue, 15 Nov 1994 08:12:31 GMT");
    EXPECT_EQ(request->Header("x-zorvic-test"), "one, two");
    EXPECT_EQ(request->Header("Content-Type"), "text/plain");
    // A header that was not sent gives no value, which differs from one sent empty.
    EXPECT_EQ(request->Header("X-Missing"), std::nullopt);
    // A finished request no longer counts as active, even while the test still holds it.
    EXPECT_EQ(client.ActiveCount(), 0u);
}

struct StatusCase {
    const char* path;
    long status;
    bool success;
    const char* body;
};
// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter; without it
// the struct would be printed as raw bytes.
void PrintTo(const StatusCase& c, std::ostream* out) {
    *out << c.path;
}

// The parameter interface is added on its own because TestWithParam already derives from Test, and
// the fixture would then have that base twice.
class WebClientStatusTest : public WebClientTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(WebClientStatusTest, SuccessMeansACompletedTransferWithA2xxStatus) {
    const auto& param = GetParam();
    WebClient client;
    auto request = client.Get(http.Url(param.path));
    PollUntilDone(client, *request);
    ASSERT_TRUE(request->Done());
    EXPECT_EQ(request->Status(), param.status);
    EXPECT_EQ(request->Success(), param.success);
    // The body is kept for an error status too: /broken fails with 500 and still hands out "it
    // broke".
    EXPECT_EQ(request->Body(), param.body);
    if (param.success) {
        EXPECT_THAT(request->Error(), IsEmpty());
    } else {
        EXPECT_THAT(request->Error(), HasSubstr(std::to_string(param.status)));
    }
}

INSTANTIATE_TEST_SUITE_P(Responses, WebClientStatusTest,
                         ::testing::Values(StatusCase{"/empty", 204, true, ""},
                                           StatusCase{"/moved", 200, true, "hello"},
                                           StatusCase{"/nowhere", 404, false, ""},
                                           StatusCase{"/broken", 500, false, "it broke"}));

TEST_F(WebClientTest, RedirectsKeepOnlyTheFinalResponsesHeaders) {
    WebClient client;
    auto request = client.Get(http.Url("/moved"));
    PollUntilDone(client, *request);
    // Location came with the redirect itself, so finding it here would mean that headers of the
    // first response had leaked into the last.
    EXPECT_EQ(request->Header("Location"), std::nullopt);
    EXPECT_EQ(request->Header("X-Zorvic-Test"), "one, two");
}

TEST_F(WebClientTest, PollNeverWaitsForASlowServer) {
    WebClient client;
    // The slow request is queued first, so a client that waited on it would never get to the fast
    // one.
    auto slow = client.Get(http.Url("/slow"));
    auto fast = client.Get(http.Url("/hello"));
    PollUntilDone(client, *fast);
    EXPECT_TRUE(fast->Success());
    // The server holds the slow answer until told to; polls meanwhile come back empty-handed.
    for (int frame = 0; frame < 50; ++frame) {
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_FALSE(slow->Done());
    EXPECT_EQ(client.ActiveCount(), 1u);

    gate.Open();
    PollUntilDone(client, *slow);
    EXPECT_TRUE(slow->Success());
    EXPECT_EQ(slow->Body(), "late");
}

TEST_F(WebClientTest, ASlowServerRunsIntoTheTotalTimeout) {
    WebClientOptions options;
    // Far below the 20 s the gate would hold the answer. The gate stays shut during the test body,
    // so only the timeout can end the request.
    options.totalTimeout = 200ms;
    WebClient client(options);
    auto request = client.Get(http.Url("/slow"));
    PollUntilDone(client, *request);
    ASSERT_TRUE(request->Done());
    EXPECT_FALSE(request->Success());
    // Zero means that no response arrived, which sets a timeout apart from an HTTP error status.
    EXPECT_EQ(request->Status(), 0);
    EXPECT_THAT(request->Error(), HasSubstr("timed out"));
    EXPECT_TRUE(request->TimedOut());
}

struct SizeCase {
    const char* kind;  // "bytes": length announced; "chunked": not announced
    std::size_t bytes;
    bool success;
};
void PrintTo(const SizeCase& c, std::ostream* out) {
    *out << c.kind << " " << c.bytes;
}

class WebClientBodySizeTest : public WebClientTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(WebClientBodySizeTest, BodiesOver1MiBAbortWithAnError) {
    const auto& param = GetParam();
    WebClient client;
    // Builds a path such as /chunked/1048577, which the fixture's routes turn into a body of that
    // size.
    auto request = client.Get(http.Url("/" + std::string(param.kind) + "/" + std::to_string(param.bytes)));
    PollUntilDone(client, *request);
    ASSERT_TRUE(request->Done());
    EXPECT_EQ(request->Success(), param.success) << request->Error();
    if (param.success) {
        EXPECT_EQ(request->Body().size(), param.bytes);
    } else {
        // The message is the same whether the size was announced or found out by counting.
        EXPECT_EQ(request->Error(), "response body larger than 1048576 bytes");
        EXPECT_THAT(request->Body(), IsEmpty()) << "a cut body is not handed out";
    }
}

// The limit itself is allowed: 1048576 bytes pass and 1048577 fail. Both are repeated in chunks
// because, with no length announced, only counting the received bytes can stop the transfer.
INSTANTIATE_TEST_SUITE_P(Sizes, WebClientBodySizeTest,
                         ::testing::Values(SizeCase{"bytes", 1024 * 1024, true},
                                           SizeCase{"bytes", 1024 * 1024 + 1, false},
                                           SizeCase{"chunked", 1024 * 1024, true},
                                           SizeCase{"chunked", 1024 * 1024 + 1, false},
                                           SizeCase{"chunked", 8 * 1024 * 1024, false}));

TEST(WebClientFailures, ARefusedConnectionFailsWithAnError) {
    // A bound socket that does not listen refuses connections and keeps its port to itself.
    int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    // Zeroed, so the port is 0 and the system picks a free one; getsockname then tells which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length), 0);

    WebClient client;
    auto request = client.Get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/");
    PollUntilDone(client, *request);
    ::close(sock);
    ASSERT_TRUE(request->Done());
    EXPECT_FALSE(request->Success());
    EXPECT_EQ(request->Status(), 0);
    // Leaves out the first letter so that both "Connect" and "connect" match.
    EXPECT_THAT(request->Error(), HasSubstr("onnect"));
}

TEST(WebClientFailures, OnlyHttpAndHttpsAddressesAreFetched) {
    testing::TempDir dir;
    const auto secret = dir / "secret.txt";
    // The file really exists and can be read, so the failure below comes from the kind of address
    // and not from a missing file.
    std::FILE* file = std::fopen(secret.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("local file", file);
    std::fclose(file);

    WebClient client;
    for (const std::string& url : {"file://" + secret.string(), std::string("ftp://127.0.0.1/x"),
                                   std::string("not an address"), std::string()}) {
        // Even an empty or unreadable address gives a request object that ends with an error, so
        // callers handle failure in one place.
        auto request = client.Get(url);
        PollUntilDone(client, *request);
        ASSERT_TRUE(request->Done()) << url;
        EXPECT_FALSE(request->Success()) << url;
        EXPECT_THAT(request->Error(), Not(IsEmpty())) << url;
        EXPECT_THAT(request->Body(), IsEmpty()) << url;
    }
}

TEST_F(WebClientTest, ARequestNobodyHoldsIsDroppedOnTheNextPoll) {
    WebClient client;
    // The returned handle is dropped at once. The client still counts the request until the next
    // poll, which finds no other holder and lets it go.
    client.Get(http.Url("/slow"));
    EXPECT_EQ(client.ActiveCount(), 1u);
    client.Poll();
    EXPECT_EQ(client.ActiveCount(), 0u);
}

TEST_F(WebClientTest, RequestsStillRunningWhenTheClientGoesAreCancelled) {
    // Declared outside the block so that it outlives the client; its result must stay readable
    // after the client is gone.
    std::shared_ptr<const WebRequest> request;
    {
        WebClient client;
        request = client.Get(http.Url("/slow"));
        client.Poll();
    }
    EXPECT_TRUE(request->Done());
    EXPECT_FALSE(request->Success());
    EXPECT_EQ(request->Error(), "cancelled");
}

// A self-signed certificate for the given subject alternative name, written as PEM files.
struct TestCertificate {
    std::filesystem::path cert;
    std::filesystem::path key;
};

TestCertificate MakeCertificate(const testing::TempDir& dir, const std::string& altName) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* x509 = X509_new();
    // The field counts from zero, so 2 means X.509 version 3, the version that allows the
    // extensions added below.
    X509_set_version(x509, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // Valid from an hour ago until a day from now, so a small clock difference does not make it
    // look not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509), 24 * 3600);
    X509_set_pubkey(x509, key);
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("zorvic test"), -1, -1, 0);
    // Issuer and subject are the same name, as a self-signed certificate needs.
    X509_set_issuer_name(x509, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, x509, x509, nullptr, nullptr, 0);
    // The alternative name is what a client compares with the host it called. The CA mark lets the
    // certificate act as its own authority when the client is given it.
    for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, altName},
                                     std::pair{NID_basic_constraints, std::string("critical,CA:TRUE")}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
        // Adds a copy, so the local extension is still ours to free.
        X509_add_ext(x509, extension, -1);
        X509_EXTENSION_free(extension);
    }
    // Comes after the fields and extensions are set, because the signature covers them; a later
    // change would make it invalid.
    X509_sign(x509, key, EVP_sha256());

    TestCertificate files{dir / (altName + ".crt"), dir / (altName + ".key")};
    std::FILE* certFile = std::fopen(files.cert.c_str(), "w");
    PEM_write_X509(certFile, x509);
    std::fclose(certFile);
    std::FILE* keyFile = std::fopen(files.key.c_str(), "w");
    // No cipher is given, so the key is written unencrypted and the server can load it without a
    // passphrase.
    PEM_write_PrivateKey(keyFile, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(keyFile);
    X509_free(x509);
    EVP_PKEY_free(key);
    return files;
}

struct TlsCase {
    const char* altName;  // whom the server's certificate names
    bool trusted;         // the client is given the certificate to trust
    bool success;
    const char* error;
};
void PrintTo(const TlsCase& c, std::ostream* out) {
    *out << c.altName << (c.trusted ? " trusted" : " untrusted");
}

class WebClientTlsTest : public ::testing::TestWithParam<TlsCase> {};

TEST_P(WebClientTlsTest, ServersAreVerified) {
    const auto& param = GetParam();
    // Declared before the server and the client, so the certificate files stay in place until both
    // are gone.
    testing::TempDir dir;
    const TestCertificate certificate = MakeCertificate(dir, param.altName);
    auto server = std::make_unique<httplib::SSLServer>(certificate.cert.c_str(), certificate.key.c_str());
    // False when the certificate or key could not be loaded, which would otherwise show up later
    // as a puzzling connection error.
    ASSERT_TRUE(server->is_valid());
    server->Get("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("secure", "text/plain");
    });
    testing::LocalHttpServer https(std::move(server));
    https.Start();

    WebClientOptions options;
    // Without this the client knows no authority that vouches for the self-signed certificate.
    if (param.trusted) options.caFile = certificate.cert;
    WebClient client(options);
    auto request = client.Get(https.Url("/", "https"));
    PollUntilDone(client, *request);
    ASSERT_TRUE(request->Done());
    EXPECT_EQ(request->Success(), param.success) << request->Error();
    if (param.success) {
        EXPECT_EQ(request->Body(), "secure");
    } else {
        EXPECT_THAT(request->Error(), HasSubstr(param.error));
        EXPECT_THAT(request->Body(), IsEmpty());
    }
}

// The first server has the right name and a known authority. The second has the right name but an
// unknown authority. The third is known but names another host, so the error mentions the address
// that was called.
INSTANTIATE_TEST_SUITE_P(Certificates, WebClientTlsTest,
                         ::testing::Values(TlsCase{"IP:127.0.0.1", true, true, ""},
                                           TlsCase{"IP:127.0.0.1", false, false, "certificate"},
                                           TlsCase{"DNS:elsewhere.invalid", true, false, "127.0.0.1"}));

}  // namespace
}  // namespace zorvic::platform
