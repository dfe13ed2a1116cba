#!/usr/bin/env python3
"""Loopback stand-in for the partner site, for the upload tests.

Serves the site's .cfm requests over HTTPS and takes uploads over explicit
FTPS (TLS required on control and data connections). A test CA and the
server certificates are made at start in the given folder with the openssl
command. Prints one JSON line with the ports and the CA file, then serves
until its standard input closes.

Per test, the file scenario.json in the folder says how to answer:
  uploadTo        the upload directory of a file request (default "incoming")
  fileRequestXML  a whole file-request reply in its place
  completeXML     a whole confirmation reply in its place
  omit            file names the confirmation leaves out
  statuses        {file name: status} for the confirmation (default "accepted")
  photoURL        the photo address of a photo request
Logs: requests.log (request lines and headers, never bodies), bodies.log
(the request bodies), ftp.log (FTP commands, the password masked).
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
from xml.sax.saxutils import escape

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import ThreadedFTPServer

BIG_PHOTO_BYTES = 50 * 1024 * 1024


def run(args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def make_certs(folder):
    ca_key, ca_crt = os.path.join(folder, "ca.key"), os.path.join(folder, "ca.pem")
    # Elliptic-curve keys: made in milliseconds, where RSA keys take a while.
    run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", ca_key, "-out", ca_crt,
         "-days", "2", "-subj", "/CN=KIVU Test CA", "-addext", "basicConstraints=critical,CA:TRUE",
         "-addext", "keyUsage=critical,keyCertSign,cRLSign"])
    made = {}
    for name, san in (("server", "DNS:localhost,IP:127.0.0.1"), ("wrong", "DNS:wrong.example")):
        key, csr, crt = (os.path.join(folder, name + ext) for ext in (".key", ".csr", ".pem"))
        ext = os.path.join(folder, name + ".ext")
        with open(ext, "w") as f:
            f.write("subjectAltName=%s\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n" % san)
        run(["openssl", "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", key, "-out", csr, "-subj", "/CN=" + name])
        run(["openssl", "x509", "-req", "-in", csr, "-CA", ca_crt, "-CAkey", ca_key, "-CAcreateserial", "-out", crt,
             "-days", "2", "-extfile", ext])
        made[name] = (crt, key)
    return ca_crt, made


class Site:
    def __init__(self, folder, user, password):
        self.folder = folder
        self.user = user
        self.password = password
        self.ftp_root = os.path.join(folder, "ftproot")
        os.makedirs(os.path.join(self.ftp_root, "incoming"), exist_ok=True)
        self.lock = threading.Lock()

    def scenario(self):
        try:
            with open(os.path.join(self.folder, "scenario.json")) as f:
                return json.load(f)
        except FileNotFoundError:
            return {}

    def log(self, name, text):
        with self.lock, open(os.path.join(self.folder, name), "a") as f:
            f.write(text + "\n")


def envelope(inner):
    return ('<?xml version="1.0"?><soap:Envelope xmlns:soap="urn:soap" xmlns:m="urn:wqh"><soap:Body>'
            '<m:wqhResponse>%s</m:wqhResponse></soap:Body></soap:Envelope>' % inner)


def handler_for(site):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):
            pass

        def record(self, body=b""):
            site.log("requests.log", "%s %s\n%s" % (self.command, self.path, str(self.headers).strip()))
            if body:
                site.log("bodies.log", body.decode("latin-1"))

        def reply(self, status, body, content_type="text/xml", headers=()):
            data = body.encode() if isinstance(body, str) else body
            self.send_response(status)
            self.send_header("Content-Type", content_type)
            self.send_header("Content-Length", str(len(data)))
            for k, v in headers:
                self.send_header(k, v)
            self.end_headers()
            self.wfile.write(data)

        def logged_in(self, body):
            form = urllib.parse.parse_qs(body.decode("latin-1"), keep_blank_values=True)
            return form.get("user") == [site.user] and form.get("pass") == [site.password]

        def do_POST(self):
            body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
            self.record(body)
            sc = site.scenario()
            path = urllib.parse.urlsplit(self.path).path
            if not self.logged_in(body):
                return self.reply(200, envelope("<m:errorMsg>Invalid login</m:errorMsg>"))
            if path == "/wqh/file-request.cfm":
                if "fileRequestXML" in sc:
                    return self.reply(200, sc["fileRequestXML"])
                return self.reply(200, envelope("<m:uploadTo>%s</m:uploadTo>" % escape(sc.get("uploadTo", "incoming"))))
            if path == "/wqh/repPhotos.cfm":
                url = sc.get("photoURL", "")
                return self.reply(200, envelope("<m:images><m:photoURL>%s</m:photoURL></m:images>" % escape(url)))
            self.reply(404, "not found", "text/plain")

        def do_GET(self):
            self.record()
            sc = site.scenario()
            parts = urllib.parse.urlsplit(self.path)
            query = urllib.parse.parse_qs(parts.query)
            if parts.path == "/wqh/file-complete.cfm":
                if "completeXML" in sc:
                    return self.reply(200, sc["completeXML"])
                folder = os.path.join(site.ftp_root, query.get("directoryID", [""])[0])
                names = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
                statuses = sc.get("statuses", {})
                items = "".join('<m:fileName Status="%s">%s</m:fileName>' % (escape(statuses.get(n, "accepted")),
                                                                             escape(n))
                                for n in names if n not in sc.get("omit", []))
                return self.reply(200, envelope("<m:fileProcess>%s</m:fileProcess>" % items))
            if parts.path == "/photo.jpg":
                with open(os.path.join(site.folder, "photo.jpg"), "rb") as f:
                    return self.reply(200, f.read(), "image/jpeg")
            if parts.path == "/redirect":
                return self.reply(302, "", "text/plain", [("Location", query["to"][0])])
            if parts.path == "/big.jpg":
                self.send_response(200)
                self.send_header("Content-Type", "image/jpeg")
                self.send_header("Transfer-Encoding", "chunked")
                self.end_headers()
                chunk = b"\xff" * 65536
                sent = 0
                try:
                    while sent < BIG_PHOTO_BYTES:
                        self.wfile.write(b"%x\r\n%s\r\n" % (len(chunk), chunk))
                        sent += len(chunk)
                    self.wfile.write(b"0\r\n\r\n")
                except OSError:
                    pass
                site.log("requests.log", "BIG SENT %d" % sent)
                return
            self.reply(404, "not found", "text/plain")

    return Handler


def https_server(site, cert):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler_for(site))
    server.daemon_threads = True
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.minimum_version = ssl.TLSVersion.TLSv1_2
    context.load_cert_chain(*cert)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def ftps_server(site, cert, ftp_user, ftp_password):
    authorizer = DummyAuthorizer()
    authorizer.add_user(ftp_user, ftp_password, site.ftp_root, perm="elrw")

    class UnbufferedFS(AbstractedFS):
        # The server answers "226" before it closes the stored file; without a
        # buffer every byte is in the file by then.
        def open(self, filename, mode):
            if "w" in mode or "a" in mode:
                return open(filename, mode, buffering=0)
            return super().open(filename, mode)

    class DataHandler(TLS_DTPHandler):
        # libcurl starts the data connection's TLS handshake as soon as it
        # connects, before the transfer command; the stock handler would
        # close a data connection that is readable that early.
        def readable(self):
            if self._ssl_accepting or self._ssl_want_read:
                return True
            return super().readable()

    class Handler(TLS_FTPHandler):
        def on_connect(self):
            site.log("ftp.log", "CONNECT")

        def pre_process_command(self, line, cmd, arg):
            site.log("ftp.log", "PASS ***" if cmd == "PASS" else line)
            return super().pre_process_command(line, cmd, arg)

    Handler.dtp_handler = DataHandler
    Handler.abstracted_fs = UnbufferedFS
    Handler.authorizer = authorizer
    Handler.certfile, Handler.keyfile = cert
    Handler.tls_control_required = True
    Handler.tls_data_required = True
    Handler.banner = "test ftps ready"
    server = ThreadedFTPServer(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, kwargs={"handle_exit": False}, daemon=True).start()
    return server


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--ftp-user", required=True)
    parser.add_argument("--ftp-password", required=True)
    args = parser.parse_args()
    import logging
    # A handler of its own keeps pyftpdlib from logging to the terminal.
    logging.getLogger("pyftpdlib").addHandler(logging.NullHandler())
    logging.getLogger("pyftpdlib").propagate = False
    ca, certs = make_certs(args.dir)
    site = Site(args.dir, args.user, args.password)
    https = https_server(site, certs["server"])
    wrong = https_server(site, certs["wrong"])
    ftps = ftps_server(site, certs["server"], args.ftp_user, args.ftp_password)
    print(json.dumps({"https": https.server_address[1], "wrong_https": wrong.server_address[1],
                      "ftps": ftps.socket.getsockname()[1], "ca": ca, "ftp_root": site.ftp_root}), flush=True)
    sys.stdin.read()


if __name__ == "__main__":
    main()
