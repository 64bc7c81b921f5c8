#!/usr/bin/env python3
"""A loopback HTTP server for the HTTP routine's Wine test: records every raw request (head and
body) to RECORD_FILE, one after another, and answers by path:
  /catalogue  200 with two Set-Cookie lines and a fixed body
  /redirect   302 to /catalogue
  /stall      reads the request and never answers
  /cut        promises 10000 bytes, sends 30 and closes
  /endless    sends up to 300 MB without a length, as fast as the client reads; the bytes it
              got out before the client closed land in RECORD_FILE.sent
Usage: recording_http_server.py PORT_FILE RECORD_FILE  (writes the chosen port to PORT_FILE)."""
import socket
import sys
import threading
import time

BODY = b"[list]\r\nlist=a\r\n"
ENDLESS_LIMIT = 300 << 20


def read_request(conn):
    data = b""
    while b"\r\n\r\n" not in data:
        chunk = conn.recv(4096)
        if not chunk:
            return data
        data += chunk
    head, _, rest = data.partition(b"\r\n\r\n")
    length = 0
    for line in head.split(b"\r\n"):
        if line.lower().startswith(b"content-length:"):
            length = int(line.split(b":", 1)[1])
    while len(rest) < length:
        chunk = conn.recv(4096)
        if not chunk:
            break
        rest += chunk
    return head + b"\r\n\r\n" + rest


def send_endless(conn, sent_file):
    conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n")
    chunk = b"y" * (1 << 20)
    sent = 0
    try:
        while sent < ENDLESS_LIMIT:
            conn.sendall(chunk)
            sent += len(chunk)
    except OSError:
        pass
    with open(sent_file, "w") as out:
        out.write(str(sent))


def answer(conn, request, record_file):
    with open(record_file, "ab") as record:
        record.write(request + b"\n=====\n")
    path = request.split(b" ", 2)[1] if request.count(b" ") >= 2 else b"/"
    if path == b"/stall":
        time.sleep(30)
        return
    if path == b"/cut":
        conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: 10000\r\nConnection: close\r\n\r\n" + b"x" * 30)
        return
    if path == b"/endless":
        send_endless(conn, record_file + ".sent")
        return
    if path == b"/redirect":
        conn.sendall(b"HTTP/1.1 302 Found\r\nLocation: /catalogue\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")
        return
    conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nSet-Cookie: a=1; path=/\r\n"
                 b"Set-Cookie: b=2; HttpOnly\r\nContent-Length: " + str(len(BODY)).encode() +
                 b"\r\nConnection: close\r\n\r\n" + BODY)


def serve(conn, record_file):
    try:
        request = read_request(conn)
        if request:
            answer(conn, request, record_file)
    finally:
        conn.close()


def main():
    port_file, record_file = sys.argv[1], sys.argv[2]
    server = socket.socket()
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", 0))
    server.listen(16)
    with open(port_file, "w") as out:
        out.write(str(server.getsockname()[1]))
    while True:
        conn, _ = server.accept()
        threading.Thread(target=serve, args=(conn, record_file), daemon=True).start()


if __name__ == "__main__":
    main()
