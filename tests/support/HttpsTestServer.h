// @file Test support: a throw-away certificate authority and a local HTTPS server on 127.0.0.1.
#pragma once

#include <curl/curl.h>

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace testsupport {

/// Certificates made with the openssl command in a fresh temporary folder:
/// - ca.pem: the test authority; server.pem / server.key: signed by it for 127.0.0.1 and localhost;
/// - wrongname.pem / wrongname.key: signed by it for "other.invalid" only;
/// - otherca.pem: an unrelated authority that signed nothing the server shows.
/// The folder is removed with the object.
class TestCertificates {
public:
    TestCertificates() {
        std::string patternText = ::testing::TempDir() + "orvith_tls_XXXXXX";
        char* pattern = &patternText[0];
        const char* made = mkdtemp(pattern);
        if (!made) return;
        dir_ = made;
        const std::string d = dir_ + "/";
        const std::string quiet = " >/dev/null 2>&1";
        const std::string ec = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
        ok_ = run("openssl req -x509" + ec + " -keyout " + d + "ca.key -out " + d +
                  "ca.pem -days 2 -subj /CN=OrvithTestCA" + quiet) &&
              run("openssl req -x509" + ec + " -keyout " + d + "otherca.key -out " + d +
                  "otherca.pem -days 2 -subj /CN=OrvithOtherCA" + quiet) &&
              sign("server", "IP:127.0.0.1,DNS:localhost", quiet, ec) &&
              sign("wrongname", "DNS:other.invalid", quiet, ec);
    }
    ~TestCertificates() {
        if (!dir_.empty()) run("rm -rf '" + dir_ + "'");
    }
    TestCertificates(const TestCertificates&) = delete;
    TestCertificates& operator=(const TestCertificates&) = delete;

    bool ok() const { return ok_; }
    std::string path(const char* name) const { return dir_ + "/" + name; }

private:
    static bool run(const std::string& command) { return std::system(command.c_str()) == 0; }

    bool sign(const std::string& name, const std::string& altNames, const std::string& quiet,
              const std::string& ec) {
        const std::string d = dir_ + "/";
        FILE* ext = fopen((d + name + ".ext").c_str(), "w");
        if (!ext) return false;
        fprintf(ext, "subjectAltName=%s\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n", altNames.c_str());
        fclose(ext);
        return run("openssl req" + ec + " -keyout " + d + name + ".key -out " + d + name +
                   ".csr -subj /CN=" + name + quiet) &&
               run("openssl x509 -req -in " + d + name + ".csr -CA " + d + "ca.pem -CAkey " + d +
                   "ca.key -CAcreateserial -days 2 -out " + d + name + ".pem -extfile " + d + name + ".ext" +
                   quiet);
    }

    std::string dir_;  ///< the temporary folder
    bool ok_ = false;  ///< every certificate was made
};

/// tests/support/https_server.py run with python3: one listener with the good certificate and one
/// with the wrong-name certificate, both on 127.0.0.1. Terminated with the object.
class HttpsTestServer {
public:
    explicit HttpsTestServer(const TestCertificates& certs) {
        int out[2];
        if (!certs.ok() || pipe(out) != 0) return;
        const std::string script = std::string(ORVITH_SOURCE_DIR) + "/tests/support/https_server.py";
        const std::string cert = certs.path("server.pem"), key = certs.path("server.key");
        const std::string altCert = certs.path("wrongname.pem"), altKey = certs.path("wrongname.key");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            execlp("python3", "python3", script.c_str(), cert.c_str(), key.c_str(), altCert.c_str(), altKey.c_str(),
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        if (pid_ < 0) {
            close(out[0]);
            return;
        }
        FILE* reader = fdopen(out[0], "r");
        if (!reader) {
            close(out[0]);
            return;
        }
        if (fscanf(reader, "PORT %d %d", &port_, &altPort_) != 2) port_ = altPort_ = 0;
        fclose(reader);
    }
    ~HttpsTestServer() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    bool ok() const { return port_ > 0 && altPort_ > 0; }
    /// https://127.0.0.1:<port><path> on the good listener.
    std::string url(const std::string& path) const { return base(port_) + path; }
    /// The same on the wrong-name listener.
    std::string wrongNameUrl(const std::string& path) const { return base(altPort_) + path; }

private:
    static std::string base(int port) { return "https://127.0.0.1:" + std::to_string(port); }

    pid_t pid_ = -1;  ///< the server process
    int port_ = 0;    ///< good listener
    int altPort_ = 0; ///< wrong-name listener
};

/// One test CA and HTTPS server shared by the cases of a suite: call start() from
/// SetUpTestSuite and stop() from TearDownTestSuite; ready() for the per-case guard.
struct SharedHttpsServer {
    TestCertificates* certs = nullptr;  ///< the suite's CA and server certificates
    HttpsTestServer* server = nullptr;  ///< the suite's server on 127.0.0.1

    void start() {
        curl_global_init(CURL_GLOBAL_ALL);
        certs = new TestCertificates();
        server = new HttpsTestServer(*certs);
    }
    void stop() {
        delete server;
        delete certs;
        server = nullptr;
        certs = nullptr;
    }
    bool ready() const { return certs && server && certs->ok() && server->ok(); }
};

}  // namespace testsupport
