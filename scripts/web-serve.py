#!/usr/bin/env python3
"""Serves the web build's page: web-serve.py FOLDER [--host ADDR] [--port N].

Only the page's own files at the top of FOLDER are served, each with its type (the browser
compiles a .wasm while it arrives only as application/wasm), not cached (a rebuilt page is seen
at once), and isolated from other origins.
"""
import argparse
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
}


def handler_for(folder):
    class PageHandler(http.server.SimpleHTTPRequestHandler):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=folder, **kwargs)

        def send_head(self):
            name = self.path.split("?", 1)[0].lstrip("/") or "index.html"
            if "/" in name or os.path.splitext(name)[1] not in TYPES:
                self.send_error(404)
                return None
            return super().send_head()

        def guess_type(self, path):
            return TYPES.get(os.path.splitext(path)[1], "application/octet-stream")

        def end_headers(self):
            self.send_header("Cache-Control", "no-store")
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
            super().end_headers()

        def log_message(self, format, *args):
            if os.environ.get("ZUV_SERVE_QUIET") != "1":
                super().log_message(format, *args)

    return PageHandler


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--host", default="127.0.0.1", help="address to listen on (default 127.0.0.1)")
    parser.add_argument("--port", type=int, default=8080, help="port (default 8080; 0 picks a free one)")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.folder, "index.html")):
        sys.exit(f"web-serve: no page in {args.folder}: scripts/web.sh builds it")
    server = http.server.ThreadingHTTPServer((args.host, args.port), handler_for(args.folder))
    host, port = server.server_address[:2]
    print(f"Serving the game on http://{host}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
