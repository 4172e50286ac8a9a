#!/usr/bin/env python3
"""Small HTTPS server for the download tests, listening on 127.0.0.1 only.

Usage: https_server.py CERT KEY [ALT_CERT ALT_KEY [FILES_DIR]]
Prints "PORT <port> <alt port or 0> <plain http port>" once it listens, then serves until it is terminated.
The plain HTTP listener serves the same paths (it exists so that tests can show http is refused).

Paths (the query is ignored):
  /doc.json             200, a small JSON object
  /bad.json             200, text that is not JSON
  /redirect/<n>         302 to /redirect/<n-1>; /redirect/0 serves /doc.json
  /to-http/<path>       302 to the same <path> on the plain HTTP listener
  /stall                reads the request and never answers
  /echo                 GET or POST: 200, JSON {"method", "body", "headers": {lower-case name: value}}
  /status/<code>        that status with a short body
  /big/<n>              200, n bytes of "x"
Files from FILES_DIR (every request is also appended to FILES_DIR/requests.log as
"<method> <path> <Range header or ->"):
  /files/<name>         200 with Content-Length and Content-Type by extension; a "Range: bytes=N-" answers
                        206 with "Content-Range: bytes N-<last>/<size>" (416 when N is at or past the end)
  /norange/<name>       ignores Range: always 200 with the whole file
  /badrange/<name>      with a Range: 206 whose Content-Range starts at 0, and the whole file
  /nolength/<name>      200 without Content-Length; the connection closes after the body
  /flaky/<k>/<name>     the first k requests of this path send half the body and close; then as /files/
  /cutbody/<name>       every request sends half the body and closes
  /stallbody/<name>     sends the headers and half the body, then never more
  /stallfirst/<k>/<name> the first k requests of this path stall as /stallbody/; then as /files/
  /slow/<ms>/<name>     waits ms milliseconds before answering as /files/
  /trickle/<ms>         200 announcing 100000 bytes, then one byte every ms milliseconds (at most 120 s)
  /gate/<key>/<name>    holds the answer until the file FILES_DIR/<key> exists (at most 60 s); then as /files/
"""
import http.server
import json
import os
import ssl
import sys
import threading
import time

DOC = b'{"ServerList":[{"ServerCode":"Asia","MasterPort":9000,"ServerState":"on"}],"name":"doc"}'
TYPES = {".png": "image/png", ".jpg": "image/jpeg", ".jpeg": "image/jpeg", ".gif": "image/gif",
         ".json": "application/json"}

FILES_DIR = None
HTTP_PORT = 0
LOG_LOCK = threading.Lock()
FLAKY_LOCK = threading.Lock()
FLAKY_COUNTS = {}


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def send_body(self, status, body, content_type="application/json", extra=None):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        for name, value in (extra or []):
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def record(self):
        if not FILES_DIR:
            return
        line = "%s %s %s\n" % (self.command, self.path, self.headers.get("Range") or "-")
        with LOG_LOCK:
            with open(os.path.join(FILES_DIR, "requests.log"), "a") as log:
                log.write(line)

    def read_file(self, name):
        if not FILES_DIR or "/" in name or name.startswith("."):
            return None
        try:
            with open(os.path.join(FILES_DIR, name), "rb") as source:
                return source.read()
        except OSError:
            return None

    def content_type(self, name):
        return TYPES.get(os.path.splitext(name)[1].lower(), "application/octet-stream")

    def range_start(self):
        value = self.headers.get("Range") or ""
        if not value.startswith("bytes=") or not value.endswith("-"):
            return None
        try:
            return int(value[len("bytes="):-1])
        except ValueError:
            return None

    def half_and_close(self, data, name):
        self.send_response(200)
        self.send_header("Content-Type", self.content_type(name))
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(data[: len(data) // 2])
        self.wfile.flush()
        self.close_connection = True

    def stall_body(self, name):
        data = self.read_file(name) or b"0123456789"
        self.send_response(200)
        self.send_header("Content-Type", self.content_type(name))
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data[: len(data) // 2])
        self.wfile.flush()
        time.sleep(600)

    def trickle(self, pause):
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", "100000")
        self.end_headers()
        end = time.monotonic() + 120
        try:
            while time.monotonic() < end:
                self.wfile.write(b" ")
                self.wfile.flush()
                time.sleep(pause)
        except OSError:
            pass  # the client gave up
        self.close_connection = True

    def serve_file(self, name, ranges=True):
        data = self.read_file(name)
        if data is None:
            self.send_body(404, b'{"error":"missing"}')
            return
        start = self.range_start() if ranges else None
        if start is None or start == 0 and not self.headers.get("Range"):
            self.send_body(200, data, self.content_type(name))
        elif start >= len(data):
            self.send_body(416, b"", "text/plain", [("Content-Range", "bytes */%d" % len(data))])
        else:
            self.send_body(206, data[start:], self.content_type(name),
                           [("Content-Range", "bytes %d-%d/%d" % (start, len(data) - 1, len(data)))])

    def do_POST(self):
        self.handle_request()

    def do_GET(self):
        self.handle_request()

    def handle_request(self):
        self.record()
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length > 0 else b""
        path = self.path.split("?", 1)[0]
        parts = path.split("/")
        if path == "/doc.json":
            self.send_body(200, DOC)
        elif path == "/bad.json":
            self.send_body(200, b"this is not json", "text/plain")
        elif path == "/echo":
            headers = {name.lower(): value for name, value in self.headers.items()}
            answer = {"method": self.command, "body": body.decode("utf-8", "replace"), "headers": headers}
            self.send_body(200, json.dumps(answer).encode("utf-8"))
        elif path.startswith("/redirect/"):
            try:
                left = int(path[len("/redirect/"):])
            except ValueError:
                left = -1
            if left == 0:
                self.send_body(200, DOC)
            elif left > 0:
                self.send_response(302)
                self.send_header("Location", "/redirect/%d" % (left - 1))
                self.send_header("Content-Length", "0")
                self.end_headers()
            else:
                self.send_body(404, b"{}")
        elif path.startswith("/to-http/"):
            self.send_response(302)
            self.send_header("Location", "http://127.0.0.1:%d/%s" % (HTTP_PORT, path[len("/to-http/"):]))
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif path == "/stall":
            time.sleep(600)  # the request was read; no answer ever comes
        elif len(parts) == 3 and parts[1] == "status" and parts[2].isdigit():
            self.send_body(int(parts[2]), b"status")
        elif len(parts) == 3 and parts[1] == "big" and parts[2].isdigit():
            self.send_body(200, b"x" * int(parts[2]), "text/plain")
        elif len(parts) == 3 and parts[1] == "files":
            self.serve_file(parts[2])
        elif len(parts) == 3 and parts[1] == "norange":
            self.serve_file(parts[2], ranges=False)
        elif len(parts) == 3 and parts[1] == "badrange":
            data = self.read_file(parts[2])
            if data is None:
                self.send_body(404, b"{}")
            elif self.headers.get("Range"):
                self.send_body(206, data, self.content_type(parts[2]),
                               [("Content-Range", "bytes 0-%d/%d" % (len(data) - 1, len(data)))])
            else:
                self.send_body(200, data, self.content_type(parts[2]))
        elif len(parts) == 3 and parts[1] == "nolength":
            data = self.read_file(parts[2])
            if data is None:
                self.send_body(404, b"{}")
                return
            self.send_response(200)
            self.send_header("Content-Type", self.content_type(parts[2]))
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(data)
            self.wfile.flush()
            self.close_connection = True
        elif len(parts) == 4 and parts[1] == "flaky" and parts[2].isdigit():
            with FLAKY_LOCK:
                seen = FLAKY_COUNTS.get(path, 0)
                FLAKY_COUNTS[path] = seen + 1
            data = self.read_file(parts[3])
            if data is None:
                self.send_body(404, b"{}")
            elif seen < int(parts[2]):
                self.half_and_close(data, parts[3])
            else:
                self.serve_file(parts[3])
        elif len(parts) == 3 and parts[1] == "cutbody":
            data = self.read_file(parts[2])
            if data is None:
                self.send_body(404, b"{}")
            else:
                self.half_and_close(data, parts[2])
        elif len(parts) == 3 and parts[1] == "stallbody":
            self.stall_body(parts[2])
        elif len(parts) == 4 and parts[1] == "stallfirst" and parts[2].isdigit():
            with FLAKY_LOCK:
                seen = FLAKY_COUNTS.get(path, 0)
                FLAKY_COUNTS[path] = seen + 1
            if seen < int(parts[2]):
                self.stall_body(parts[3])
            else:
                self.serve_file(parts[3])
        elif len(parts) == 4 and parts[1] == "gate" and FILES_DIR and "." not in parts[2]:
            key = os.path.join(FILES_DIR, parts[2])
            end = time.monotonic() + 60
            while not os.path.exists(key) and time.monotonic() < end:
                time.sleep(0.005)
            self.serve_file(parts[3])
        elif len(parts) == 3 and parts[1] == "trickle" and parts[2].isdigit():
            self.trickle(max(1, int(parts[2])) / 1000.0)
        elif len(parts) == 4 and parts[1] == "slow" and parts[2].isdigit():
            time.sleep(int(parts[2]) / 1000.0)
            self.serve_file(parts[3])
        else:
            self.send_body(404, b'{"error":"missing"}')


def serve(cert, key):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    if cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    return server


def main():
    global FILES_DIR, HTTP_PORT
    if len(sys.argv) not in (3, 5, 6):
        sys.stderr.write(__doc__)
        return 2
    if len(sys.argv) == 6 and sys.argv[5]:
        FILES_DIR = sys.argv[5]
    plain = serve(None, None)
    HTTP_PORT = plain.server_address[1]
    main_server = serve(sys.argv[1], sys.argv[2])
    alt_port = 0
    if len(sys.argv) >= 5:
        alt_port = serve(sys.argv[3], sys.argv[4]).server_address[1]
    sys.stdout.write("PORT %d %d %d\n" % (main_server.server_address[1], alt_port, HTTP_PORT))
    sys.stdout.flush()
    while True:
        time.sleep(3600)


if __name__ == "__main__":
    sys.exit(main())
