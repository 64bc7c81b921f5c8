#!/usr/bin/env python3
"""slow_echo.py ADDRESS DELAY_MS: answers the ICMP echo requests sent to ADDRESS, each after
DELAY_MS milliseconds, in place of the kernel (which the caller tells to ignore them).

The demo's probe host is 127.0.0.1, and the kernel answers it within a millisecond, a reply time
of 0 ms that the program's connectivity probe counts as offline, as it would a public host that
answered so fast. The road's network of its own runs this, so that its probe host answers as
a host on the internet does. Needs a raw socket (root in that network). It ends with the
process that started it.
"""
import os
import socket
import sys
import time

ECHO_REQUEST = 8
ECHO_REPLY = 0


def checksum(data: bytes) -> int:
    if len(data) % 2:
        data += b"\0"
    total = sum(int.from_bytes(data[i:i + 2], "big") for i in range(0, len(data), 2))
    while total >> 16:
        total = (total & 0xFFFF) + (total >> 16)
    return ~total & 0xFFFF


def echo_reply(packet: bytes, address: bytes):
    """The ICMP reply to an IPv4 packet holding an echo request to address, or None."""
    header_length = (packet[0] & 0x0F) * 4
    message = packet[header_length:]
    if packet[16:20] != address or len(message) < 8 or message[0] != ECHO_REQUEST or message[1] != 0:
        return None
    reply = bytearray(message)
    reply[0] = ECHO_REPLY
    reply[2:4] = b"\0\0"
    reply[2:4] = checksum(bytes(reply)).to_bytes(2, "big")
    return bytes(reply)


def main() -> None:
    address = socket.inet_aton(sys.argv[1])
    delay = float(sys.argv[2]) / 1000
    parent = os.getppid()
    sock = socket.socket(socket.AF_INET, socket.SOCK_RAW, socket.IPPROTO_ICMP)
    sock.settimeout(1)
    print("ready", flush=True)
    while os.getppid() == parent:
        try:
            packet, (source, _) = sock.recvfrom(65535)
        except socket.timeout:
            continue
        reply = echo_reply(packet, address)
        if reply is not None:
            time.sleep(delay)
            sock.sendto(reply, (source, 0))


if __name__ == "__main__":
    main()
