#!/usr/bin/env python3
"""Small HTTPS server for the document download tests, listening on 127.0.0.1 only.

Usage: https_server.py CERT KEY [ALT_CERT ALT_KEY]
Prints "PORT <port> <alt port or 0>" once it listens, then serves until it is terminated.

Paths (the query is ignored):
  /doc.json        200, a small JSON object
  /bad.json        200, text that is not JSON
  /redirect/<n>    302 to /redirect/<n-1>; /redirect/0 serves /doc.json
  /stall           reads the request and never answers
  anything else    404
"""
import http.server
import ssl
import sys
import threading
import time

DOC = b'{"ServerList":[{"ServerCode":"Asia","MasterPort":9000,"ServerState":"on"}],"name":"doc"}'


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def send_body(self, status, body, content_type="application/json"):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        path = self.path.split("?", 1)[0]
        if path == "/doc.json":
            self.send_body(200, DOC)
        elif path == "/bad.json":
            self.send_body(200, b"this is not json", "text/plain")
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
        elif path == "/stall":
            time.sleep(600)  # the request was read; no answer ever comes
        else:
            self.send_body(404, b'{"error":"missing"}')


def serve(cert, key):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    return server


def main():
    if len(sys.argv) not in (3, 5):
        sys.stderr.write(__doc__)
        return 2
    main_server = serve(sys.argv[1], sys.argv[2])
    alt_port = 0
    if len(sys.argv) == 5:
        alt_port = serve(sys.argv[3], sys.argv[4]).server_address[1]
    sys.stdout.write("PORT %d %d\n" % (main_server.server_address[1], alt_port))
    sys.stdout.flush()
    while True:
        time.sleep(3600)


if __name__ == "__main__":
    sys.exit(main())
