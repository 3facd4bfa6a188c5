"""Runs landlord-standin, whose path is the first argument, and talks to it with nothing of the project's own code."""

import json
import socket
import struct
import subprocess
import sys
import unittest
import urllib.request

PROGRAM = sys.argv.pop(1)
HEADER = struct.Struct(">H2sBBIIB")


def text(value):
    return struct.pack(">i", len(value) + 1) + value + b"\0"


def first_text(body):
    return body[4 : 3 + struct.unpack_from(">i", body)[0]]


class Peer:
    def __init__(self, test, port):
        self.socket = test.enterContext(socket.create_connection(("127.0.0.1", port), timeout=60))
        self.stream = test.enterContext(self.socket.makefile("rb"))

    def send(self, command, body=b""):
        self.socket.sendall(HEADER.pack(HEADER.size - 2 + len(body), b"KF", 1, 1, command, 0, 0) + body)

    def wait_for(self, wanted):
        while True:
            length, _, _, _, command, _, _ = HEADER.unpack(self.stream.read(HEADER.size))
            body = self.stream.read(length + 2 - HEADER.size)
            if command == wanted:
                return body


class Program(unittest.TestCase):
    def setUp(self):
        # Somebody else may take the free port before the server does.
        for _ in range(5):
            with socket.socket() as probe:
                probe.bind(("127.0.0.1", 0))
                self.port = probe.getsockname()[1]
            self.command = [PROGRAM, "--port", str(self.port), "--seed", "1"]
            self.server = self.enterContext(subprocess.Popen(self.command, stdout=subprocess.PIPE))
            self.addCleanup(self.server.kill)
            if self.server.stdout.readline():
                return
        self.fail("the server does not start")

    def test_from_the_router_to_a_deal(self):
        hall = Peer(self, self.port)
        hall.send(1025)
        self.assertEqual(hall.wait_for(1025), b"\0\0\0\0" + text(b"127.0.0.1") + struct.pack(">i", self.port))

        hall.send(259, b"\1" + text(b"device") + text(b"guest") + struct.pack(">4i", 1, 1, 4, 1))
        account = hall.wait_for(274)
        session = first_text(account[12 + len(text(b"guest")) :])
        hall.send(1124)
        hall.wait_for(1123)

        room = Peer(self, self.port)
        room.send(289, account[4:8] + text(session))
        room.send(6410, struct.pack(">i", 0))
        room.send(6401)
        self.assertEqual(len(room.wait_for(6503)), 2 + 17)

        self.server.terminate()
        self.assertEqual(self.server.wait(60), 0)

    def test_serves_http_on_the_same_port(self):
        hall = Peer(self, self.port)
        hall.send(308)
        upload_url = json.loads(first_text(hall.wait_for(308)))["UploadHeaderURL"]

        web = urllib.request.build_opener(urllib.request.ProxyHandler({}))
        with web.open(upload_url, data=bytes(200_000), timeout=60) as answer:
            self.assertEqual(json.load(answer), {"ret": 1})
        with web.open(f"http://127.0.0.1:{self.port}/pictures/tea.png", timeout=60) as answer:
            self.assertEqual(answer.headers["Content-Type"], "image/png")
            self.assertTrue(answer.read().startswith(b"\x89PNG"))

    def test_keeps_to_its_loopback_address_and_reports_a_taken_port(self):
        with self.assertRaises(ConnectionRefusedError):
            socket.create_connection(("127.0.0.2", self.port), timeout=60)
        second = subprocess.run(self.command, capture_output=True, timeout=60, check=False)
        self.assertEqual((second.returncode, second.stdout), (2, b""))


if __name__ == "__main__":
    unittest.main()
