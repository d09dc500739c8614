"""Headless Chromium driven over the DevTools protocol, and a local server for the web build.

Chromium runs with a fresh profile and every background service off (the network is closed);
it never reaches beyond 127.0.0.1."""

import base64
import functools
import http.server
import itertools
import json
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time
import unittest
import urllib.request

import websocket

CHROMIUM_FLAGS = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                  "--disable-background-networking", "--disable-component-update", "--disable-sync",
                  "--disable-default-apps", "--disable-extensions", "--mute-audio",
                  "--window-size=800,600", "--remote-debugging-port=0"]


class PageTestCase(unittest.TestCase):
    """Serves the folder BUILD and keeps one Chromium for the class; each test ends with no error on
    the page's console."""

    BUILD = None

    @classmethod
    def setUpClass(cls):
        cls.server = Server(cls.BUILD)
        cls.addClassCleanup(cls.server.close)
        cls.browser = Browser()
        cls.addClassCleanup(cls.browser.close)

    def tearDown(self):
        self.assertEqual(self.browser.console_errors(), [])


class Server:
    """Serves a folder on a free port of 127.0.0.1 from a thread until close()."""

    def __init__(self, root):
        handler = functools.partial(_QuietHandler, directory=root)
        self._httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.address = f"http://127.0.0.1:{self._httpd.server_address[1]}"
        self._thread = threading.Thread(target=self._httpd.serve_forever, daemon=True)
        self._thread.start()

    def wait(self):
        self._thread.join()

    def close(self):
        self._httpd.shutdown()
        self._httpd.server_close()


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, *args):
        pass


class ProtocolError(RuntimeError):
    pass


class Browser:
    """One headless Chromium with one page, driven over the DevTools protocol."""

    def __init__(self):
        self._profile = tempfile.mkdtemp(prefix="web-chromium-")
        self._process = subprocess.Popen(
            [shutil.which("chromium") or "chromium", *CHROMIUM_FLAGS, f"--user-data-dir={self._profile}",
             "about:blank"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        try:
            port = self._devtools_port()
            targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list", timeout=10))
            page = next(t for t in targets if t["type"] == "page")
            self._socket = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=60,
                                                       suppress_origin=True)
        except BaseException:
            self._stop()
            raise
        self._ids = itertools.count(1)
        self.events = []
        for domain in ("Page", "Runtime"):
            self.send(f"{domain}.enable")

    def _devtools_port(self):
        for line in self._process.stderr:
            found = re.search(r"DevTools listening on ws://127\.0\.0\.1:(\d+)/", line)
            if found:
                # Chromium keeps writing to stderr; an unread pipe would block it.
                threading.Thread(target=self._process.stderr.read, daemon=True).start()
                return int(found.group(1))
        raise RuntimeError("Chromium ended before it offered the DevTools protocol")

    def send_only(self, method, **params):
        """Sends one command and returns its id without waiting for its result (which send() and
        wait_for_event() then keep among the events): for a command the browser answers only once
        the test has done something else, such as a navigation to a paused request."""
        command_id = next(self._ids)
        self._socket.send(json.dumps({"id": command_id, "method": method, "params": params}))
        return command_id

    def send(self, method, **params):
        """Sends one command and returns its result; events that arrive meanwhile are kept."""
        command_id = self.send_only(method, **params)
        while True:
            message = json.loads(self._socket.recv())
            if message.get("id") == command_id:
                if "error" in message:
                    raise ProtocolError(f"{method}: {message['error']}")
                return message.get("result", {})
            self.events.append(message)

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page (awaited if it is a promise)."""
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise ProtocolError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def navigate(self, url):
        """Loads url and returns once its load event fired, so nothing of the page before remains."""
        self.events.clear()
        self.send("Page.navigate", url=url)
        self.wait_for_event("Page.loadEventFired")

    def wait_for_event(self, method, where=lambda params: True):
        """The first kept or coming event of the method whose parameters meet the condition."""
        def found():
            return next((event for event in self.events
                         if event.get("method") == method and where(event.get("params", {}))), None)
        while not found():
            self.events.append(json.loads(self._socket.recv()))
        return found()

    def resize_viewport(self, width, height, scale=1):
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=scale,
                  mobile=False)

    def key(self, key, code, key_code, shift=False, text=None, alt=False, ctrl=False):
        """A key pressed and released, as the keyboard delivers it."""
        modifiers = (8 if shift else 0) | (1 if alt else 0) | (2 if ctrl else 0)
        down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": code,
                "windowsVirtualKeyCode": key_code, "modifiers": modifiers}
        if text:
            down["text"] = text
        self.send("Input.dispatchKeyEvent", **down)
        self.send("Input.dispatchKeyEvent", type="keyUp", key=key, code=code, windowsVirtualKeyCode=key_code,
                  modifiers=modifiers)

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    def screenshot(self, path):
        data = self.send("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as file:
            file.write(base64.b64decode(data))

    def console_errors(self):
        """Exceptions thrown in the page, and errors and warnings it logged (an aborted program
        warns), since the last navigation."""
        errors = []
        for event in self.events:
            if event.get("method") == "Runtime.exceptionThrown":
                errors.append(event["params"]["exceptionDetails"].get("text", ""))
            elif event.get("method") == "Runtime.consoleAPICalled" and event["params"]["type"] in ("error", "warning"):
                errors.append(" ".join(str(a.get("value", "")) for a in event["params"]["args"]))
        return errors

    def close(self):
        try:
            self._socket.close()
        finally:
            self._stop()

    def _stop(self):
        self._process.terminate()
        try:
            self._process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self._process.kill()
            self._process.wait()
        shutil.rmtree(self._profile, ignore_errors=True)


def wait_until(browser, condition, timeout=30.0, what="condition"):
    """Waits in the page, frame by frame, until the JavaScript expression condition is true."""
    script = f"""new Promise((resolve) => {{
        const deadline = performance.now() + {timeout * 1000};
        const check = () => {{
            let value = false;
            try {{ value = {condition}; }} catch (error) {{}}
            if (value || performance.now() > deadline) resolve(Boolean(value));
            else requestAnimationFrame(check);
        }};
        check();
    }})"""
    if not browser.evaluate(script):
        raise AssertionError(f"timed out after {timeout:.0f} s waiting for {what}")
