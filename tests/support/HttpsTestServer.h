// @file Test support: a throw-away certificate authority and a local HTTPS server on 127.0.0.1.
#pragma once

#include <curl/curl.h>

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "TestPaths.h"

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

/// tests/support/https_server.py run with python3: one listener with the good certificate, one with the
/// wrong-name certificate and one of plain HTTP, all on 127.0.0.1. Terminated with the object.
///
/// With a files folder the server also serves the files in it (/files/<name> and the misbehaving
/// variants the script lists) and appends every request to "<folder>/requests.log".
class HttpsTestServer {
public:
    explicit HttpsTestServer(const TestCertificates& certs, const std::string& filesDir = std::string())
        : filesDir_(filesDir) {
        int out[2];
        if (!certs.ok() || pipe(out) != 0) return;
        const std::string script = std::string(testsupport::sourceDir()) + "/tests/support/https_server.py";
        const std::string cert = certs.path("server.pem"), key = certs.path("server.key");
        const std::string altCert = certs.path("wrongname.pem"), altKey = certs.path("wrongname.key");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            execlp("python3", "python3", script.c_str(), cert.c_str(), key.c_str(), altCert.c_str(), altKey.c_str(),
                   filesDir.c_str(), static_cast<char*>(nullptr));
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
        if (fscanf(reader, "PORT %d %d %d", &port_, &altPort_, &httpPort_) != 3) port_ = altPort_ = httpPort_ = 0;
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

    bool ok() const { return port_ > 0 && altPort_ > 0 && httpPort_ > 0; }
    /// https://127.0.0.1:<port><path> on the good listener.
    std::string url(const std::string& path) const { return base(port_) + path; }
    /// The same on the wrong-name listener.
    std::string wrongNameUrl(const std::string& path) const { return base(altPort_) + path; }
    /// http://127.0.0.1:<port><path> on the plain listener.
    std::string httpUrl(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(httpPort_) + path; }

    /// The files folder ("" without one).
    const std::string& filesDir() const { return filesDir_; }
    /// Requests logged so far whose path starts with `pathPrefix` (0 without a files folder).
    int requestCount(const std::string& pathPrefix) const { return static_cast<int>(requests(pathPrefix).size()); }
    /// The logged request lines ("<method> <path> <Range or ->") whose path starts with `pathPrefix`.
    std::vector<std::string> requests(const std::string& pathPrefix) const {
        std::vector<std::string> lines;
        if (filesDir_.empty()) return lines;
        FILE* log = fopen((filesDir_ + "/requests.log").c_str(), "r");
        if (!log) return lines;
        char line[4096];
        while (fgets(line, sizeof(line), log)) {
            std::string text = line;
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
            const std::string::size_type space = text.find(' ');
            if (space != std::string::npos && text.compare(space + 1, pathPrefix.size(), pathPrefix) == 0)
                lines.push_back(text);
        }
        fclose(log);
        return lines;
    }

private:
    static std::string base(int port) { return "https://127.0.0.1:" + std::to_string(port); }

    std::string filesDir_;  ///< served files and the request log; "" for none
    pid_t pid_ = -1;        ///< the server process
    int port_ = 0;          ///< good listener
    int altPort_ = 0;       ///< wrong-name listener
    int httpPort_ = 0;      ///< plain HTTP listener
};

/// One test CA and HTTPS server shared by the cases of a suite: call start() from
/// SetUpTestSuite and stop() from TearDownTestSuite; ready() for the per-case guard.
/// start(true) also gives the server a files folder, removed with everything in it by stop().
struct SharedHttpsServer {
    TestCertificates* certs = nullptr;  ///< the suite's CA and server certificates
    HttpsTestServer* server = nullptr;  ///< the suite's server on 127.0.0.1
    std::string files;                  ///< the served files folder, "" for none

    void start(bool withFiles = false) {
        curl_global_init(CURL_GLOBAL_ALL);
        certs = new TestCertificates();
        if (withFiles) {
            std::string pattern = ::testing::TempDir() + "orvith_httpfiles_XXXXXX";
            if (mkdtemp(&pattern[0])) files = pattern;
        }
        server = new HttpsTestServer(*certs, files);
    }
    void stop() {
        delete server;
        delete certs;
        server = nullptr;
        certs = nullptr;
        if (!files.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(files, ec);
            files.clear();
        }
    }
    /// Writes a file the server serves under /files/<name>; false without a files folder.
    bool put(const std::string& name, const std::string& bytes) const {
        if (files.empty()) return false;
        FILE* out = fopen((files + "/" + name).c_str(), "wb");
        if (!out) return false;
        const bool ok = fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
        return fclose(out) == 0 && ok;
    }
    bool ready() const { return certs && server && certs->ok() && server->ok(); }
};

}  // namespace testsupport
