"""Runs the game, whose path is the first argument, as a person's desktop would, and stops it with SIGTERM."""

import os
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest

PROGRAM = sys.argv.pop(1)


class Program(unittest.TestCase):
    def test_a_game_stopped_with_sigterm_says_only_its_own_line(self):
        data_dir = self.enterContext(tempfile.TemporaryDirectory())
        # A port that nobody listens on: the game keeps trying, as without a server.
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            port = probe.getsockname()[1]
        environment = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        command = [PROGRAM, "--data-dir", data_dir, "--server", f"127.0.0.1:{port}", "--locale", "zh_CN"]
        game = self.enterContext(
            subprocess.Popen(command, env=environment, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        )
        self.addCleanup(game.kill)
        # The settings are written once the start-up has run.
        settings = os.path.join(data_dir, "TQUserDefault.xml")
        deadline = time.monotonic() + 60
        while not os.path.exists(settings) and game.poll() is None and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertTrue(os.path.exists(settings), "the game does not start")

        game.send_signal(signal.SIGTERM)
        out, errors = game.communicate(timeout=60)
        self.assertEqual((game.returncode, errors), (0, b""))
        # Each line of the network library reads "[pid] day month time mark message".
        messages = [line.split(b" ", 5)[-1] for line in out.splitlines()]
        self.assertEqual(messages, [b"The network engine has stopped."])


if __name__ == "__main__":
    unittest.main()
