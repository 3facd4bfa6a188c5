"""Runs landlord-standin, whose path is the first argument, and talks to it with nothing of the project's own code."""

import hashlib
import json
import math
import os
import signal
import socket
import sqlite3
import struct
import subprocess
import sys
import tempfile
import threading
import time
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

    def send_many(self, command, body, count):
        self.socket.sendall((HEADER.pack(HEADER.size - 2 + len(body), b"KF", 1, 1, command, 0, 0) + body) * count)

    def wait_for(self, wanted):
        while True:
            length, _, _, _, command, _, _ = HEADER.unpack(self.stream.read(HEADER.size))
            body = self.stream.read(length + 2 - HEADER.size)
            if command == wanted:
                return body


PURCHASE = 1313
PURCHASED = 1119
GUEST_LOGIN = 259
ACCOUNT = 274
PRODUCT = b'{"pid":"com.q7rd.landlord.production3"}'
PRODUCT_COINS = 72_000


DAILY_REWARD = 1303
WEB_PAY_URL = 1312
WEB_PAY_URL_REPLY = 1129


def guest_login(peer, device, name):
    """Logs in and gives the account's coins and name."""
    peer.send(GUEST_LOGIN, b"\1" + text(device) + text(name) + struct.pack(">4i", 1, 1, 4, 1))
    account = peer.wait_for(ACCOUNT)
    coins = struct.unpack_from(">i", account, 8)[0]
    return coins, first_text(account[12:]).decode()


def session_of(peer, device):
    """Logs in and gives the account's id and session."""
    peer.send(GUEST_LOGIN, b"\1" + text(device) + text(b"guest") + struct.pack(">4i", 1, 1, 4, 1))
    account = peer.wait_for(ACCOUNT)
    return struct.unpack_from(">i", account, 4)[0], first_text(account[12 + len(text(b"guest")) :])


def upload_form(uid, session, picture):
    """The form as the client writes it: the fields that name the account come before the picture."""
    signature = hashlib.md5(str(uid).encode() + b"standin-no-salt").hexdigest().encode()
    form = b""
    for name, value in ((b"avatar", b"a.jpg"), (b"uid", str(uid).encode()), (b"session", session), (b"md5", signature)):
        form += b"--b\r\nContent-Disposition: form-data; name=\"" + name + b"\"\r\n\r\n" + value + b"\r\n"
    form += b"--b\r\nContent-Disposition: form-data; name=\"avatar\"; filename=\"f\"\r\n\r\n"
    return form + picture + b"\r\n--b--\r\n"


def upload_head(port, length):
    web = socket.create_connection(("127.0.0.1", port), timeout=60)
    web.sendall(b"POST /upload HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=b\r\n"
                b"Content-Length: " + str(length).encode() + b"\r\n\r\n")
    return web


def answer_of(web):
    """Everything up to the server's close."""
    answer = b""
    while chunk := web.recv(65536):
        answer += chunk
    return answer


def resident(pid):
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        return next(int(line.split()[1]) << 10 for line in status if line.startswith("VmRSS:"))


def sanitized(pid):
    """Whether the address sanitizer's shadow, terabytes of address space, is mapped."""
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        return next(int(line.split()[1]) << 10 for line in status if line.startswith("VmSize:")) > 1 << 40


def first_login(peer, device, name):
    """Makes an account, and gives its coins once the day's reward is in."""
    guest_login(peer, device, name)
    return struct.unpack_from(">i", peer.wait_for(DAILY_REWARD), 8)[0]


USAGE_ERROR = 2
PORT_TAKEN = 4


class Usage(unittest.TestCase):
    def run_with(self, *options):
        return subprocess.run([PROGRAM, *options], capture_output=True, timeout=60, check=False)

    def test_a_mistake_is_named_with_its_rule_and_ends_with_status_2(self):
        cases = [
            (["--port", "0"], b"--port takes a whole number from 1 to 65535"),
            (["--port", "many"], b"--port takes a whole number from 1 to 65535"),
            (["--port=70000"], b"--port takes a whole number from 1 to 65535"),
            (["--seed", "-1"], b"--seed takes a whole number from 0 to 4294967295"),
            (["--new-version", "soon"], b"--new-version takes optional or forced"),
            (["--data-dir"], b"--data-dir needs a value"),
            (["--what", "--wild"], b"unknown option --what"),
            (["surplus"], b"unknown option surplus"),
        ]
        for options, words in cases:
            with self.subTest(options=options):
                answer = self.run_with(*options)
                self.assertEqual((answer.returncode, answer.stdout), (USAGE_ERROR, b""))
                first, *rest = answer.stderr.splitlines()
                self.assertEqual(first, b"landlord-standin: " + words)
                self.assertEqual(rest, [b"Try landlord-standin --help for its options."])

    def test_the_help_names_every_option_in_our_words(self):
        answer = self.run_with("--help")
        self.assertEqual((answer.returncode, answer.stderr), (0, b""))
        for option in [b"--port PORT", b"--seed N", b"--wild", b"--new-version optional|forced", b"--data-dir DIR"]:
            self.assertIn(option, answer.stdout)
        self.assertIn(b"--reset", answer.stdout)
        self.assertIn(b"from 1 to 65535 (default: 20201)", answer.stdout)
        for parser_words in [b"UINT", b"INT in", b"TEXT", b"=20201"]:
            self.assertNotIn(parser_words, answer.stdout)


class Program(unittest.TestCase):
    def setUp(self):
        self.data_dir = self.enterContext(tempfile.TemporaryDirectory())
        self.start()

    def start(self, *options):
        # Somebody else may take the free port before the server does.
        for _ in range(5):
            with socket.socket() as probe:
                probe.bind(("127.0.0.1", 0))
                self.port = probe.getsockname()[1]
            self.command = [PROGRAM, "--port", str(self.port), "--seed", "1", "--data-dir", self.data_dir, *options]
            self.server = self.enterContext(subprocess.Popen(self.command, stdout=subprocess.PIPE))
            self.addCleanup(self.server.kill)
            if self.server.stdout.readline():
                return
        self.fail("the server does not start")

    def stop(self):
        self.server.terminate()
        self.assertEqual(self.server.wait(60), 0)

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

    def test_an_upload_under_a_wrong_session_is_refused_before_its_picture(self):
        uid, session = session_of(Peer(self, self.port), b"device")
        picture = b"\xff\xd8" + bytes(3 << 20)
        for what, named, answered in (("wrong", b"0" + session, b'{"ret":1}'), ("right", session, b'{"data"')):
            with self.subTest(what), upload_head(self.port, len(upload_form(uid, named, picture))) as web:
                form = upload_form(uid, named, picture)
                web.sendall(form[: form.index(picture)])
                if what == "right":
                    web.sendall(form[form.index(picture) :])
                self.assertIn(answered, answer_of(web))

    def test_uploads_held_unfinished_are_bounded_in_memory(self):
        uid, session = session_of(Peer(self, self.port), b"device")
        player = Peer(self, self.port)
        session_of(player, b"player")
        # The largest body that it takes.
        form = upload_form(uid, session, bytes((10 << 20) - len(upload_form(uid, session, b""))))
        before = resident(self.server.pid)
        held = [self.enterContext(upload_head(self.port, len(form))) for _ in range(12)]
        # Those turned away are closed with their bodies unread, so a reset may overtake the answer, or the body.
        turned_away = 0
        for web in list(held):
            try:
                web.sendall(form[: 9 << 20])
            except (ConnectionResetError, BrokenPipeError):
                turned_away += 1
                held.remove(web)
        for web in held:
            web.settimeout(2)
            try:
                turned_away += b" 503 " in answer_of(web)
            except ConnectionResetError:
                turned_away += 1
            except TimeoutError:
                pass
        player.send(257, text(b"here"))
        player.wait_for(257)
        self.assertEqual(turned_away, 9, "room for three at once")
        # A sanitizer keeps freed memory aside, and its own beside the program's.
        if not sanitized(self.server.pid):
            self.assertLess(resident(self.server.pid) - before, 64 << 20)

    def test_a_newcomer_logs_in_past_a_crowd_of_connections_that_have_not(self):
        player = Peer(self, self.port)
        session_of(player, b"player")
        crowd = [self.enterContext(socket.create_connection(("127.0.0.1", self.port), timeout=60))
                 for _ in range(1100)]
        for stranger in crowd[::2]:
            stranger.sendall(HEADER.pack(13, b"KF", 1, 1, 257, 0, 0)[:7])
        self.assertGreater(session_of(Peer(self, self.port), b"newcomer")[0], 0)
        player.send(257, text(b"here"))
        self.assertEqual(first_text(player.wait_for(257)), b"here")

        # Those beyond the 1,024 that have not logged in made room, the least recently heard first.
        def ended(stranger):
            stranger.setblocking(False)
            try:
                return stranger.recv(1) == b""
            except BlockingIOError:
                return False
            except ConnectionResetError:
                return True

        self.assertEqual(sum(map(ended, crowd)), len(crowd) + 1 - 1024)

    def test_writes_the_payment_page_in_the_language_of_the_request(self):
        hall = Peer(self, self.port)
        guest_login(hall, b"device", b"guest")
        web = urllib.request.build_opener(urllib.request.ProxyHandler({}))
        for language, paid in ((1, "金币已到账"), (2, "金幣已到賬")):
            with self.subTest(language=language):
                order = json.dumps({"pid": "com.q7rd.landlord.production3", "language": language}).encode()
                hall.send(WEB_PAY_URL, text(order))
                reply = hall.wait_for(WEB_PAY_URL_REPLY)
                page = first_text(reply[4 + len(text(b"")) :]).decode()
                with web.open(page, timeout=60) as answer:
                    self.assertIn(paid, answer.read().decode())

    def test_keeps_to_its_loopback_address_and_reports_a_taken_port(self):
        with self.assertRaises(ConnectionRefusedError):
            socket.create_connection(("127.0.0.2", self.port), timeout=60)
        other_data = self.enterContext(tempfile.TemporaryDirectory())
        command = self.command[:-1] + [other_data]
        second = subprocess.run(command, capture_output=True, timeout=60, check=False)
        self.assertEqual((second.returncode, second.stdout), (PORT_TAKEN, b""))
        self.assertIn(str(self.port).encode(), second.stderr)

    def test_a_new_process_finds_the_account_its_name_and_its_coins(self):
        coins = first_login(Peer(self, self.port), b"device", "小明".encode())
        hall = Peer(self, self.port)
        guest_login(hall, b"device", b"Linux PC")
        hall.send(PURCHASE, text(PRODUCT))
        hall.wait_for(PURCHASED)
        self.stop()

        self.start()
        # Every login after the first gives the device's name, which the account does not take.
        self.assertEqual(guest_login(Peer(self, self.port), b"device", b"Linux PC"), (coins + PRODUCT_COINS, "小明"))
        self.stop()

        self.start("--reset")
        self.assertEqual(guest_login(Peer(self, self.port), b"device", "阿明".encode())[1], "阿明")

    def test_a_kill_during_writes_loses_nothing_that_was_answered(self):
        hall = Peer(self, self.port)
        coins = first_login(hall, b"device", b"guest")

        # Purchases keep coming until the server dies among them.
        def buy():
            try:
                while True:
                    hall.send_many(PURCHASE, text(PRODUCT), 20)
            except OSError:
                pass

        buyer = threading.Thread(target=buy)
        buyer.start()
        for _ in range(500):
            answered = struct.unpack_from(">i", hall.wait_for(PURCHASED), 4 + len(text("充值成功".encode())))[0]
        self.server.send_signal(signal.SIGKILL)
        self.server.wait(60)
        buyer.join(60)

        # Each purchase is one transaction: the coins and their record, or neither.
        with sqlite3.connect(os.path.join(self.data_dir, "standin.sqlite")) as database:
            bought = database.execute("SELECT count(*) FROM purchases").fetchone()[0]
            kept = database.execute("SELECT coins FROM accounts WHERE device = 'device'").fetchone()[0]
        database.close()
        self.assertGreaterEqual(kept, answered)
        self.assertEqual(kept, coins + bought * PRODUCT_COINS)
        self.start()
        self.assertEqual(guest_login(Peer(self, self.port), b"device", b"guest")[0], kept)

    def kept(self, device):
        """The play time that the file alone holds for the guest of the device; no log may lie beside it."""
        self.assertEqual(os.listdir(self.data_dir), ["standin.sqlite"])
        with sqlite3.connect(os.path.join(self.data_dir, "standin.sqlite")) as database:
            row = database.execute("SELECT online_seconds FROM accounts WHERE device = ?", (device,)).fetchone()
        database.close()
        return row[0] if row else None

    def test_a_stop_by_signal_keeps_everything_and_the_play_time_in_the_one_file(self):
        for stop, status in ((signal.SIGTERM, 0), (signal.SIGINT, 1)):
            with self.subTest(stop.name):
                device = stop.name.encode()
                hall = Peer(self, self.port)
                asked = time.monotonic()
                guest_login(hall, device, b"guest")
                logged_in = time.monotonic()
                # Long enough to count, too short for the minute's count.
                time.sleep(1.2)
                stopped = time.monotonic()
                self.server.send_signal(stop)
                self.assertEqual(self.server.wait(60), status)
                ended = time.monotonic()
                seconds = self.kept(device.decode())
                self.assertGreaterEqual(seconds, math.floor(stopped - logged_in))
                self.assertLessEqual(seconds, math.ceil(ended - asked))
                self.start()
        self.stop()
        self.assertIsNotNone(self.kept("SIGTERM"), "the first guest")

    def test_a_stop_while_it_starts_comes_once_the_start_is_done(self):
        self.stop()
        database = os.path.join(self.data_dir, "standin.sqlite")
        # Passwords kept as typed by an earlier stand-in, which take a while to hash.
        with sqlite3.connect(database) as old:
            columns = [row[1] for row in old.execute("PRAGMA table_info(accounts)")]
            listed = ", ".join(columns)
            chosen = ", ".join("? + id" if name == "id" else "'139' || (? + id)" if name == "phone" else name
                               for name in columns)
            for more in range(1, 41):
                old.execute(f"INSERT INTO accounts ({listed}) SELECT {chosen} FROM accounts WHERE phone = '13800138000'",
                            (more, more))
            old.executescript("ALTER TABLE accounts RENAME COLUMN password_hash TO password; "
                              "UPDATE accounts SET password = 'tea-' || phone; PRAGMA user_version = 2;")
        old.close()
        starting = subprocess.Popen(self.command, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.addCleanup(starting.kill)
        self.assertIn(b"hashing the passwords of 41 accounts", starting.stderr.readline())
        starting.terminate()
        out, _ = starting.communicate(timeout=120)
        self.assertEqual((starting.returncode, out), (0, b""))
        self.assertEqual(os.listdir(self.data_dir), ["standin.sqlite"])
        with sqlite3.connect(database) as new:
            self.assertEqual(new.execute("SELECT count(*) FROM accounts WHERE password_hash LIKE 'tea-%'").fetchone(),
                             (0,))
        new.close()

    def test_refuses_the_store_of_a_stand_in_that_runs(self):
        self.refused(os.path.join(self.data_dir, "standin.sqlite"), b"is in use by another stand-in")
        guest_login(Peer(self, self.port), b"device", b"guest")
        self.stop()
        self.assertEqual(self.kept("device"), 0)

    def test_a_damaged_store_and_the_log_beside_it_are_left_as_they_are(self):
        guest_login(Peer(self, self.port), b"device", b"guest")
        self.server.kill()
        self.server.wait(60)
        database = os.path.join(self.data_dir, "standin.sqlite")
        # Cut short, with a log whose last frame was half written, and an index of the log beside them.
        os.truncate(database, os.path.getsize(database) - 1)
        os.truncate(database + "-wal", os.path.getsize(database + "-wal") - 100)
        with open(database + "-shm", "wb") as index:
            index.write(bytes(range(256)) * 128)

        def contents():
            found = {}
            for name in sorted(os.listdir(self.data_dir)):
                with open(os.path.join(self.data_dir, name), "rb") as each:
                    found[name] = hashlib.sha256(each.read()).hexdigest()
            return found

        before = contents()
        self.assertEqual(list(before), ["standin.sqlite", "standin.sqlite-shm", "standin.sqlite-wal"])
        self.refused(database, b"is damaged (cut short); it is left as it is, and so is the log beside it "
                               b"(standin.sqlite-wal and standin.sqlite-shm)")
        self.assertEqual(contents(), before)

    def refused(self, database, reason, **options):
        refused = subprocess.run(self.command, capture_output=True, timeout=60, check=False, **options)
        self.assertEqual((refused.returncode, refused.stdout), (3, b""), refused.stderr)
        self.assertEqual(len(refused.stderr.splitlines()), 1)
        self.assertIn(database.encode(), refused.stderr)
        self.assertIn(reason, refused.stderr)

    def test_refuses_a_database_that_is_not_its_own_or_is_damaged_and_keeps_it(self):
        self.stop()
        database = os.path.join(self.data_dir, "standin.sqlite")
        with sqlite3.connect(database) as ours:
            version = ours.execute("PRAGMA user_version").fetchone()[0]
        ours.close()

        def write_garbage():
            with open(database, "wb") as damaged:
                damaged.write(b"\x5a" * 4096)

        with open(database, "rb") as saved:
            ours = saved.read()

        def write(sql):
            with sqlite3.connect(database) as other:
                other.executescript(sql)
            other.close()

        def write_ours(sql, cut=0):
            with open(database, "wb") as copy:
                copy.write(ours)
            write(sql)
            os.truncate(database, os.path.getsize(database) - cut)

        cases = [
            ("damaged", write_garbage, b"cannot be read"),
            ("another program's", lambda: write("CREATE TABLE notes (text); INSERT INTO notes VALUES ('milk');"),
             b"belongs to another program"),
            ("ours without our tables", lambda: write(f"PRAGMA user_version = {version};"),
             b"lacks the stand-in's tables"),
            ("ours with coins beyond 32 bits", lambda: write_ours("UPDATE accounts SET coins = 99999999999;"),
             b"its accounts row 100001 column coins holds 99999999999"),
            ("ours with a rollback journal, cut by a byte", lambda: write_ours("PRAGMA journal_mode = DELETE;", 1),
             b"is damaged (cut short)"),
        ]
        for what, prepare, reason in cases:
            with self.subTest(what):
                for name in os.listdir(self.data_dir):
                    os.remove(os.path.join(self.data_dir, name))
                prepare()
                with open(database, "rb") as before:
                    content = before.read()
                self.refused(database, reason)
                with open(database, "rb") as kept:
                    self.assertTrue(kept.read() == content, "changed")
                self.assertEqual(sorted(os.listdir(self.data_dir)), ["standin.sqlite"])

    def test_says_so_when_its_folder_or_its_file_cannot_be_written(self):
        self.stop()
        database = os.path.join(self.data_dir, "standin.sqlite")
        # The superuser writes wherever it likes, so the server runs as somebody who does not.
        user = "nobody" if os.geteuid() == 0 else None
        cases = [
            ("folder", 0o555, 0o644, b"is in a folder that cannot be written"),
            ("file", 0o777, 0o444, b"cannot be written: the file is read-only"),
        ]
        try:
            for what, folder_mode, file_mode, reason in cases:
                with self.subTest(what):
                    os.chmod(database, file_mode)
                    os.chmod(self.data_dir, folder_mode)
                    self.refused(database, reason, user=user)
        finally:
            os.chmod(self.data_dir, 0o700)
            os.chmod(database, 0o600)


if __name__ == "__main__":
    unittest.main()
