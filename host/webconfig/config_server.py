#!/usr/bin/env python3
"""Stand-in of the configuration web server for the desktop run, listening on 127.0.0.1 only.

Usage: config_server.py [--master-on-input] FOLDER [CERT_FOLDER]
Makes its own certificate authority and server certificate (openssl, EC P-256 keys) in FOLDER, or
takes them from CERT_FOLDER, where they are made once and kept (renewed when older than 20 days;
they are valid for 30), then prints "PORT <port> <ca file>" once it listens and serves until it is
terminated.

Paths (the folder part before the file name is ignored, so any zone and version folder works):
  .../<zone>.GameConfig.json      the zone's game configuration (patch lists and world request beside it)
  .../<zone>.ServerState.json     the service open, one server "w01": the master server of
                                   ORVITH_MASTER_SERVER ("host:port", the login stand-in), else 127.0.0.1:9000;
                                   with --master-on-input the first line of the input instead (the server
                                   starts before the login stand-in listens): an answer waits for it, at most
                                   MASTER_WAIT_SECONDS, and without one names 127.0.0.1:9000
  .../<zone>.ServerConfig.<code>.json   an empty server configuration
  .../shared.json, .../lang_<language>.json   patch lists with nothing to install
  /world                           GET or POST: the world of every player is "w01"
With ORVITH_CONFIG_DELAY_MS set, every answer waits that many milliseconds first (a slow server).
"""
# Only what the start needs is imported here, so the port is told the sooner: json, subprocess, shutil, tempfile
# and socket (with enum) took some 30 ms of the start; each is imported where it is used, and the listener is
# made with _socket, the C module under socket.
import _socket
import os
import sys
import time


MASTER_WAIT_SECONDS = 30


def parse_master(text):
    """(host, port) of "host:port", else 127.0.0.1:9000."""
    host, _, port = text.strip().rpartition(":")
    if host and port.isdigit() and 0 < int(port) < 65536:
        return host, int(port)
    return "127.0.0.1", 9000


class Master:
    """The master server the answers name: ORVITH_MASTER_SERVER's, or the input's first line (told_on_input)."""
    address = parse_master(os.environ.get("ORVITH_MASTER_SERVER", ""))
    told = None  # with --master-on-input: a threading.Event set once the line (or the input's end) came

    @classmethod
    def told_on_input(cls):
        import threading

        cls.told = threading.Event()

        def read():
            try:
                cls.address = parse_master(sys.stdin.readline())
            finally:
                cls.told.set()

        threading.Thread(target=read, daemon=True).start()

    @classmethod
    def get(cls):
        if cls.told is not None:
            cls.told.wait(MASTER_WAIT_SECONDS)
        return cls.address


CERT_FILES = ("ca.pem", "server.pem", "server.key")
RENEW_AFTER_SECONDS = 20 * 24 * 3600


def make_certificates(folder):
    """A certificate authority and a server certificate for 127.0.0.1 signed by it, in folder."""
    ca_key = os.path.join(folder, "ca.key")
    ca_pem = os.path.join(folder, "ca.pem")
    key = os.path.join(folder, "server.key")
    csr = os.path.join(folder, "server.csr")
    pem = os.path.join(folder, "server.pem")
    ext = os.path.join(folder, "server.ext")
    import subprocess

    quiet = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL, "check": True}
    ec = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
    subprocess.run(["openssl", "req", "-x509"] + ec + ["-keyout", ca_key, "-out", ca_pem,
                    "-days", "30", "-subj", "/CN=Orvith desktop CA"], **quiet)
    subprocess.run(["openssl", "req"] + ec + ["-keyout", key, "-out", csr, "-subj", "/CN=127.0.0.1"], **quiet)
    with open(ext, "w") as out:
        out.write("subjectAltName=IP:127.0.0.1\n")
    subprocess.run(["openssl", "x509", "-req", "-in", csr, "-CA", ca_pem, "-CAkey", ca_key, "-CAcreateserial",
                    "-out", pem, "-days", "30", "-extfile", ext], **quiet)
    return ca_pem, pem, key


def kept_certificates(folder):
    """The certificates kept in folder, made there first when missing or due for renewal. A new set is made
    in a private folder and moved in whole, so runs that share the folder never read half a set; the check
    and the making hold the folder's lock, so runs that start together make one set and all take it (two
    sets made at once left a run with the other's authority and a failed connection)."""
    import fcntl

    os.makedirs(folder, exist_ok=True)
    current = os.path.join(folder, "current")
    paths = [os.path.join(current, name) for name in CERT_FILES]
    with open(os.path.join(folder, "lock"), "a") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        try:
            fresh = (time.time() - os.path.getmtime(paths[0]) < RENEW_AFTER_SECONDS
                     and all(map(os.path.isfile, paths)))
        except OSError:
            fresh = False
        if not fresh:
            import shutil
            import tempfile

            staging = tempfile.mkdtemp(prefix="new-", dir=folder)
            make_certificates(staging)
            retired = tempfile.mkdtemp(prefix="old-", dir=folder)
            try:
                os.replace(current, os.path.join(retired, "current"))
            except OSError:
                pass
            os.replace(staging, current)
            shutil.rmtree(retired, ignore_errors=True)
    return tuple(paths)


def handler_class():
    """The request handler (http.server is imported here: the port is told before, see main)."""
    import http.server
    import json

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"
        # Headers and body go out as two writes: without this the body waits for the client's delayed ACK.
        disable_nagle_algorithm = True
        port = 0
        delay = 0

        def log_message(self, *args):
            pass

        def send_json(self, status, document):
            body = json.dumps(document).encode("utf-8")
            self.send_response(status)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def do_POST(self):
            self.answer()

        def do_GET(self):
            self.answer()

        def answer(self):
            length = int(self.headers.get("Content-Length") or 0)
            if length > 0:
                self.rfile.read(length)
            if Handler.delay > 0:
                time.sleep(Handler.delay / 1000.0)
            path = self.path.split("?", 1)[0]
            name = path.rsplit("/", 1)[-1]
            base = "https://127.0.0.1:%d" % Handler.port
            if path == "/world":
                self.send_json(200, {"errorCode": 0, "resultData": [{"worldId": "w01"}]})
            elif name.endswith(".GameConfig.json"):
                self.send_json(200, {
                    "SupportLanguage": ["en"], "DefaultLanguage": "en",
                    "GameCode": "ORVITH", "KZSZone": "live", "SkuZone": "us",
                    "SharedPatchInfo": "##CURPATH##/shared.json",
                    "LanguagePatchInfo": "##CURPATH##/lang_##LANGUAGE##.json",
                    "ReqSize": 5024000,
                    "GetWorld": {"URL": base + "/world",
                                 "Param": {"gameCode": "##GAMECODE##", "playerID": "##PLAYERID##",
                                           "joinedCountryCode": "##JOINEDCOUNTRY##", "time": "##TIME##"}},
                })
            elif name.endswith(".ServerState.json"):
                host, port = Master.get()
                self.send_json(200, {"AllServerState": "on",
                                     "ServerList": [{"ServerCode": "w01", "MasterIP": host,
                                                     "MasterPort": port, "ServerState": "on"}]})
            elif ".ServerConfig." in name:
                self.send_json(200, {})
            elif name == "shared.json" or name.startswith("lang_"):
                self.send_json(200, {"UpdateBaseURL": "##CURPATH##/", "UpdateFileList": []})
            else:
                self.send_json(404, {"error": "not found"})

    return Handler


def main():
    args = sys.argv[1:]
    on_input = args[:1] == ["--master-on-input"]
    if on_input:
        args = args[1:]
    if len(args) not in (1, 2):
        sys.stderr.write("usage: config_server.py [--master-on-input] FOLDER [CERT_FOLDER]\n")
        return 2
    folder = args[0]
    os.makedirs(folder, exist_ok=True)
    if len(args) == 2:
        ca_pem, pem, key = kept_certificates(args[1])
    else:
        ca_pem, pem, key = make_certificates(folder)
    # The port is told as soon as it listens: the rest of the start-up (the web modules, TLS) runs while the
    # caller starts its program, and an early request waits in the listen queue.
    listener = _socket.socket(_socket.AF_INET, _socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen(64)
    port = listener.getsockname()[1]
    print("PORT %d %s" % (port, ca_pem), flush=True)
    if on_input:
        Master.told_on_input()
    import http.server
    import socket
    import ssl
    listener = socket.socket(fileno=listener.detach())
    Handler = handler_class()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler, bind_and_activate=False)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(pem, key)
    # The key exchange on P-256, the curve of the certificates: the default choice took the server some 5 ms of
    # every handshake, and the client opens a connection per document.
    context.set_ecdh_curve("prime256v1")
    server.socket.close()
    server.socket = context.wrap_socket(listener, server_side=True)
    Handler.port = port
    delay = os.environ.get("ORVITH_CONFIG_DELAY_MS", "")
    Handler.delay = int(delay) if delay.isdigit() else 0
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
