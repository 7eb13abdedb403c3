"""A web server for the request tests. Prints its three ports, and ends when its output is closed."""
import email
import http.server
import json
import select
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import time


class Handler(http.server.BaseHTTPRequestHandler):
    def answer(self, status, body=b"", **headers):
        self.send_response(status)
        for name, value in {"Content_Length": len(body), **headers}.items():
            self.send_header(name.replace("_", "-"), value)
        self.end_headers()
        self.wfile.write(body)

    def serve(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        kind = self.headers.get("Content-Type")
        route, _, argument = self.path[1:].partition("?")
        if route == "echo":
            self.answer(200, f"{self.command} {kind} ".encode() + body)
        elif route == "upload":
            form = email.message_from_bytes(f"Content-Type: {kind}\r\n\r\n".encode() + body)
            parts = [[part.keys(), part.get_param("name", header="Content-Disposition"), part.get_filename(),
                      part.get_content_type(), part.get_payload(decode=True).hex()] for part in form.get_payload()]
            self.answer(200, json.dumps(parts).encode())
        elif route == "cut":
            self.answer(200, b"half", Content_Length=8)
        elif route == "stall":
            time.sleep(600)
        elif route == "loop":
            self.answer(302, Location="/loop")
        else:
            self.answer(int(route), b"status page", Location=argument)

    do_GET = do_POST = do_PUT = serve

    def log_message(self, *_):
        pass


def start(tls=None):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    if tls:
        server.socket = tls.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server.server_port


def self_signed():
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout key -out cert "
                       "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1".split(),
                       cwd=folder, check=True, capture_output=True)
        context.load_cert_chain(f"{folder}/cert", f"{folder}/key")
    return context


refusing = socket.socket()  # bound, so that nobody else takes the port, but never listening
refusing.bind(("127.0.0.1", 0))
print(start(), start(self_signed()), refusing.getsockname()[1], flush=True)

output = select.poll()
output.register(sys.stdout, select.POLLERR)
output.poll()
