#!/usr/bin/python3
"""A local HTTPS stand-in for the translation service and the analytics endpoint.

Makes its own certificate authority and a server certificate for 127.0.0.1 in --dir (ca.pem is
the file to trust), listens on a free port of 127.0.0.1, writes that port to --dir/port once it
accepts connections, and ends by itself after --lifetime seconds. A translation of TEXT into XX is
"[XX] TEXT". Each request is logged to standard error.
"""

import argparse
import http.server
import json
import os
import ssl
import subprocess
import sys
import threading
import urllib.parse


def make_certificates(folder):
    def openssl(*args):
        subprocess.run(["openssl", *args], check=True, capture_output=True, timeout=60)

    ca_key, ca = os.path.join(folder, "ca.key"), os.path.join(folder, "ca.pem")
    key, request, cert = (os.path.join(folder, name)
                          for name in ("server.key", "server.csr", "server.pem"))
    extensions = os.path.join(folder, "server.ext")
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", ca_key, "-out", ca,
            "-days", "2", "-subj", "/CN=Throwaway test authority")
    openssl("req", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", request,
            "-subj", "/CN=127.0.0.1")
    with open(extensions, "w") as out:
        out.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                  "extendedKeyUsage=serverAuth\n")
    openssl("x509", "-req", "-in", request, "-CA", ca, "-CAkey", ca_key, "-CAcreateserial",
            "-out", cert, "-days", "2", "-extfile", extensions)
    return cert, key


def translation_reply(query):
    fields = urllib.parse.parse_qs(query, keep_blank_values=True)
    target = fields.get("tl", [""])[0]
    text = fields.get("q", [""])[0]
    return [[["[%s] %s" % (target, text), text, None, None, 10]], None, "en"]


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, context):
        super().__init__(("127.0.0.1", 0), Handler)
        self.context = context

    # The handshake runs on the connection's own thread, so a stalled client blocks no other.
    def finish_request(self, request, client_address):
        request.settimeout(30)
        super().finish_request(self.context.wrap_socket(request, server_side=True), client_address)


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def reply(self, status, body, content_type):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        address = urllib.parse.urlsplit(self.path)
        if address.path != "/translate_a/single":
            self.reply(404, b"not here\n", "text/plain")
            return
        body = json.dumps(translation_reply(address.query), ensure_ascii=False).encode()
        self.reply(200, body, "application/json; charset=utf-8")

    def do_POST(self):
        length = int(self.headers.get("Content-Length") or 0)
        self.rfile.read(length)
        self.reply(200, b"", "text/plain")

    def log_message(self, form, *args):
        sys.stderr.write("endpoint: %s\n" % (form % args))
        sys.stderr.flush()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dir", required=True)
    parser.add_argument("--lifetime", type=float, default=900)
    options = parser.parse_args()

    cert, key = make_certificates(options.dir)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server = Server(context)
    stop = threading.Timer(options.lifetime, server.shutdown)
    stop.daemon = True
    stop.start()

    port_file = os.path.join(options.dir, "port")
    with open(port_file + ".new", "w") as out:
        out.write("%d\n" % server.server_address[1])
    os.replace(port_file + ".new", port_file)
    sys.stderr.write("endpoint: listening on https://127.0.0.1:%d\n" % server.server_address[1])
    sys.stderr.flush()
    server.serve_forever()


if __name__ == "__main__":
    main()
