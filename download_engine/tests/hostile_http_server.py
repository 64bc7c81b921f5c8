#!/usr/bin/env python3
"""A loopback HTTP server for the engine's Wine test that misbehaves on purpose, so that the
cases which depend on the HTTP stack are seen through WinHTTP. It serves one file under
/SCENARIO/NAME, with an ETag and a Last-Modified, honouring Range and If-Range, and frames and
cuts the responses of each scenario as its row below says:
  chunked-cut               chunked; the first two responses end after 1 MiB without the last
                            chunk (the connection simply closes)
  no-length-short-range     no length (the body ends where the connection closes); the first
                            two responses, a 200 and then a 206 whose Content-Range states the
                            total, end after 1 MiB
  no-length-short-range-down  as no-length-short-range, and after the two cut responses every
                            request is answered 503 until GET /control/up
Each answer is logged to LOG_FILE as "PATH STATUS RANGE BODY_BYTES" (RANGE "-" when none).
Usage: hostile_http_server.py PORT_FILE SERVED_FILE LOG_FILE  (writes the chosen port to PORT_FILE)."""
import socket
import sys
import threading

CUT = 1 << 20
ETAG = '"v1"'
LAST_MODIFIED = "Mon, 07 Dec 2026 10:00:00 GMT"
# scenario: (framing, cut responses, down after the cuts)
SCENARIOS = {
    "chunked-cut": ("chunked", 2, False),
    "no-length-short-range": ("close", 2, False),
    "no-length-short-range-down": ("close", 2, True),
}


class State:
    def __init__(self, body, log_file):
        self.body = body
        self.log_file = log_file
        self.lock = threading.Lock()
        self.answered = {name: 0 for name in SCENARIOS}
        self.up = False

    def next_answer(self, scenario):
        """(cut this response, answer 503) for the next response of the scenario."""
        with self.lock:
            _, cuts, goes_down = SCENARIOS[scenario]
            self.answered[scenario] += 1
            cut = self.answered[scenario] <= cuts
            return cut, goes_down and not cut and not self.up

    def log(self, line):
        with self.lock, open(self.log_file, "a") as log:
            log.write(line + "\n")


def read_head(conn):
    data = b""
    while b"\r\n\r\n" not in data and len(data) < 65536:
        piece = conn.recv(4096)
        if not piece:
            break
        data += piece
    return data.decode("latin-1")


def header(head, name):
    for line in head.split("\r\n")[1:]:
        key, _, value = line.partition(":")
        if key.strip().lower() == name.lower():
            return value.strip()
    return ""


def send_body(conn, piece, chunked):
    if chunked:
        conn.sendall(b"%x\r\n" % len(piece) + piece + b"\r\n")
    else:
        conn.sendall(piece)


def answer(conn, state, path, head):
    scenario = path.split("/")[1] if path.count("/") >= 2 else ""
    if path == "/control/up":
        with state.lock:
            state.up = True
        conn.sendall(b"HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n")
        return
    if scenario not in SCENARIOS:
        conn.sendall(b"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")
        state.log(f"{path} 404 - 0")
        return
    framing = SCENARIOS[scenario][0]
    cut, down = state.next_answer(scenario)
    wanted = header(head, "Range")
    if down:
        conn.sendall(b"HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")
        state.log(f"{path} 503 {wanted or '-'} 0")
        return
    size = len(state.body)
    first = int(wanted[6:].split("-")[0]) if wanted.startswith("bytes=") else 0
    if_range = header(head, "If-Range")
    if if_range and if_range != ETAG:
        first = 0
    if first >= size:
        conn.sendall(f"HTTP/1.1 416 Range Not Satisfiable\r\nContent-Range: bytes */{size}\r\n"
                     f"ETag: {ETAG}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n".encode())
        state.log(f"{path} 416 {wanted} 0")
        return
    status = "206 Partial Content" if first > 0 else "200 OK"
    reply = f"HTTP/1.1 {status}\r\nETag: {ETAG}\r\nLast-Modified: {LAST_MODIFIED}\r\nConnection: close\r\n"
    if first > 0:
        reply += f"Content-Range: bytes {first}-{size - 1}/{size}\r\n"
    if framing == "chunked":
        reply += "Transfer-Encoding: chunked\r\n"
    conn.sendall((reply + "\r\n").encode())
    end = min(size, first + CUT) if cut else size
    for at in range(first, end, 65536):
        send_body(conn, state.body[at:min(end, at + 65536)], framing == "chunked")
    if framing == "chunked" and not cut:
        conn.sendall(b"0\r\n\r\n")
    state.log(f"{path} {status[:3]} {wanted or '-'} {end - first}")


def serve(conn, state):
    try:
        head = read_head(conn)
        parts = head.split(" ", 2)
        if len(parts) == 3:
            answer(conn, state, parts[1], head)
    except OSError:
        pass
    finally:
        conn.close()


def main():
    port_file, served_file, log_file = sys.argv[1:4]
    with open(served_file, "rb") as served:
        state = State(served.read(), log_file)
    server = socket.socket()
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", 0))
    server.listen(16)
    with open(port_file, "w") as out:
        out.write(str(server.getsockname()[1]))
    while True:
        conn, _ = server.accept()
        threading.Thread(target=serve, args=(conn, state), daemon=True).start()


if __name__ == "__main__":
    main()
