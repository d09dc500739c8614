"""The form designer in headless Chromium, used as a person uses it over the DevTools protocol: open
a description, drag a control and nudge it with the keys, size one by a handle, toggle anchors,
preview the form at other sizes, undo and redo, type an invalid value, save; then the saved text
goes through formc, and the geometry the program shows at two sizes is checked against what the
saved text's numbers and anchors give. DESIGNER_WEB_BUILD names the designer's folder,
ANCHORDEMO_FORMC the host's formc, ANCHORDEMO_SOURCE the source tree."""

import os
import re
import subprocess
import tempfile
import time
import unittest

from browser import PageTestCase, wait_until

BUILD = os.environ["DESIGNER_WEB_BUILD"]
FORMC = os.environ["ANCHORDEMO_FORMC"]
UNIT1 = os.path.join(os.environ["ANCHORDEMO_SOURCE"], "src", "app", "Unit1.form")
EDITOR = os.path.join(os.environ["ANCHORDEMO_SOURCE"], "examples", "editor", "EditorForm.form")
# Beside the build's own screenshots, for the docs: <build>/src/app/web/designer -> <build>.
SCREENSHOT = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(BUILD)))),
                          "designer-screenshot.png")

STATE = "JSON.parse(Module.ccall('designer_state', 'string', [], []))"

# The controls the program shows in the host, in the order it creates them (a panel's own follow
# it), each box relative to its parent's client area, and the client area's size.
SHOWN = """(() => {
    const client = document.querySelector('#host .anchor-form.shown .anchor-client');
    const boxes = [];
    const visit = (parent) => {
        const origin = parent.getBoundingClientRect();
        for (const e of parent.children) {
            if (e.tagName === 'LEGEND') continue;
            const r = e.getBoundingClientRect();
            boxes.push([r.x - origin.x, r.y - origin.y, r.width, r.height]);
            if (e.classList.contains('anchor-panel')) visit(e);
        }
    };
    visit(client);
    const r = client.getBoundingClientRect();
    return {client: [r.width, r.height], boxes};
})()"""

EDGES = ("akLeft", "akTop", "akRight", "akBottom")


def parse_description(text):
    """The components of a saved description: name, container, the numbers the text gives for the
    box (None where it leaves one out) and the anchors, with the form's client size."""
    components, stack = [], []
    for line in text.splitlines():
        words = line.split()
        if words and words[0] == "object":
            component = {"name": words[1].rstrip(":"), "container": stack[-1]["name"] if stack else "",
                         "box": [None] * 4, "anchors": ["akLeft", "akTop"]}
            components.append(component)
            stack.append(component)
        elif words == ["end"]:
            stack.pop()
        elif len(words) >= 3 and words[1] == "=":
            key, value = words[0], " ".join(words[2:])
            boxes = {"Position.X": 0, "Position.Y": 1, "Size.Width": 2, "Size.Height": 3,
                     "ClientWidth": 2, "ClientHeight": 3}
            if key in boxes:
                stack[-1]["box"][boxes[key]] = float(value)
            elif key == "Anchors":
                stack[-1]["anchors"] = re.findall(r"ak\w+", value)
    return components


def anchored_boxes(components, design, size):
    """Each control's box when its form's client area goes from design to size: an edge anchored
    keeps its distance to its container's edge; a panel's children follow the panel's own change."""
    changes = {components[0]["name"]: (size[0] - design[0], size[1] - design[1])}
    boxes = []
    for c in components[1:]:
        change = changes[c["container"]]
        box = list(c["box"])
        for axis in (0, 1):
            near, far = EDGES[axis] in c["anchors"], EDGES[axis + 2] in c["anchors"]
            if not near and not far:
                raise AssertionError(f"{c['name']} has no anchor on axis {axis}; the test leaves that rule out")
            if far and near:
                box[axis + 2] += change[axis]
            elif far:
                box[axis] += change[axis]
        changes[c["name"]] = (box[2] - c["box"][2], box[3] - c["box"][3])
        boxes.append(box)
    return boxes


class DesignerTest(PageTestCase):
    BUILD = BUILD

    def setUp(self):
        self.browser.resize_viewport(1280, 900)
        self.browser.navigate(f"{self.server.address}/index.html")
        wait_until(self.browser, "document.body.dataset.ready === 'true'", what="the designer")
        self.downloads = tempfile.mkdtemp(prefix="designer-downloads-")
        self.browser.send("Browser.setDownloadBehavior", behavior="allow", downloadPath=self.downloads)

    # What the page shows and what the program holds.

    def state(self):
        return self.browser.evaluate(STATE)

    def component(self, name):
        return next(c for c in self.state()["components"] if c["name"] == name)

    def shown(self):
        return self.browser.evaluate(SHOWN)

    def wait_for_shown(self, expected_client, expected_boxes, what):
        """Waits for the program to show the form's client area and controls so (it places them
        once it has taken the host's resize)."""
        expected = {"client": list(expected_client), "boxes": [list(box) for box in expected_boxes]}
        deadline = time.monotonic() + 10
        while self.shown() != expected and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertEqual(self.shown(), expected, what)

    def rect(self, selector):
        return self.browser.evaluate(f"document.querySelector({selector!r}).getBoundingClientRect().toJSON()")

    def surface_point(self, x, y):
        surface = self.rect("#surface")
        return surface["x"] + x, surface["y"] + y

    # What a person does.

    def open_file(self, path):
        root = self.browser.send("DOM.getDocument")["root"]["nodeId"]
        node = self.browser.send("DOM.querySelector", nodeId=root, selector="#open-file")["nodeId"]
        self.browser.send("DOM.setFileInputFiles", files=[path], nodeId=node)

    def drop_file(self, path):
        data = {"items": [], "files": [path], "dragOperationsMask": 1}
        for kind in ("dragEnter", "dragOver", "drop"):
            self.browser.send("Input.dispatchDragEvent", type=kind, x=600, y=300, data=data)

    def open_and_wait(self, path, by_drop=False):
        self.browser.evaluate("document.querySelector('#status').textContent = ''")
        (self.drop_file if by_drop else self.open_file)(path)
        wait_until(self.browser, f"document.querySelector('#status').textContent === 'Opened {os.path.basename(path)}.'",
                   what="the opened file")

    def mouse(self, kind, x, y, alt=False, pressed=False):
        self.browser.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, modifiers=1 if alt else 0,
                          button="left" if pressed or kind != "mouseMoved" else "none",
                          buttons=1 if pressed else 0, clickCount=1 if kind != "mouseMoved" else 0)

    def drag(self, start, delta, alt=False):
        end = (start[0] + delta[0], start[1] + delta[1])
        self.mouse("mouseMoved", *start)
        self.mouse("mousePressed", *start, alt=alt, pressed=True)
        for step in (1, 2, 3, 4):
            self.mouse("mouseMoved", start[0] + delta[0] * step / 4, start[1] + delta[1] * step / 4, alt=alt,
                       pressed=True)
        self.mouse("mouseReleased", *end, alt=alt)

    def click_on(self, selector):
        r = self.rect(selector)
        self.browser.click(r["x"] + r["width"] / 2, r["y"] + r["height"] / 2)

    def click_control(self, name):
        x, y, w, h = self.component(name)["bounds"]
        self.browser.click(*self.surface_point(x + w / 2, y + h / 2))

    def ctrl_key(self, key, code, key_code, shift=False):
        modifiers = 2 | (8 if shift else 0)
        for kind in ("rawKeyDown", "keyUp"):
            self.browser.send("Input.dispatchKeyEvent", type=kind, key=key, code=code, windowsVirtualKeyCode=key_code,
                              modifiers=modifiers)

    def type_into(self, field_id, text):
        self.browser.evaluate(f"(() => {{ const e = document.getElementById({field_id!r}); e.focus(); e.select(); }})()")
        self.browser.send("Input.insertText", text=text)
        self.browser.key("Enter", "Enter", 13, text="\r")

    def save(self, name):
        path = os.path.join(self.downloads, name)
        self.click_on("#save")
        deadline = time.monotonic() + 20
        while not os.path.exists(path) and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertTrue(os.path.exists(path), f"{name} was not downloaded")
        with open(path, encoding="utf-8") as file:
            return path, file.read()

    def preview_typed(self, width, height):
        for field, value in (("preview-width", width), ("preview-height", height)):
            self.browser.evaluate(f"(() => {{ const e = document.getElementById({field!r}); e.focus(); e.select(); }})()")
            self.browser.send("Input.insertText", text=str(value))
        self.browser.key("Enter", "Enter", 13, text="\r")

    def menu_bar(self):
        """The bar's captions as shown, with the letters they underline."""
        return self.browser.evaluate("[...document.querySelectorAll('#host .anchor-form.shown [role=menubar] > * > "
                                     "[role=menuitem]')].map((e) => [e.textContent, e.querySelector('u')?.textContent])")

    def wait_for_client(self, size, what):
        client = "(() => { const r = document.querySelector('#host .anchor-form.shown .anchor-client')" \
                 ".getBoundingClientRect(); return [r.width, r.height]; })()"
        wait_until(self.browser, f"JSON.stringify({client}) === JSON.stringify({list(size)})", what=what)

    def type_menu_text(self, text):
        self.browser.evaluate("(() => { const e = document.getElementById('menu-text'); e.focus(); e.select(); })()")
        self.browser.send("Input.insertText", text=text)
        self.click_on("#menu-apply")

    def formc(self, *args):
        return subprocess.run([FORMC, *args], capture_output=True, text=True, timeout=60)

    def compile(self, path):
        binary = path + ".bin"
        result = self.formc("compile", path, binary)
        self.assertEqual(result.returncode, 0, result.stderr)
        return binary

    # The cases.

    def test_a_person_edits_unit1_and_the_saved_text_builds_and_lays_out_as_its_anchors_say(self):
        self.open_and_wait(UNIT1)
        self.assertEqual(self.state()["designSize"], [529, 312])
        self.assertEqual([c["name"] for c in self.state()["components"]], ["Form1", "Memo1", "Button1", "Edit1"])

        # Dragging snaps the position to the grid, Alt held leaves it free; arrows nudge by 1, Shift by 8.
        for alt, delta, expected in [(False, (21, 13), [280, 24]), (True, (-5, 3), [275, 27])]:
            with self.subTest(alt=alt):
                x, y, w, h = self.component("Edit1")["bounds"]
                self.drag(self.surface_point(x + w / 2, y + h / 2), delta, alt=alt)
                self.assertEqual(self.component("Edit1")["bounds"], [*expected, 185, 22])
        for key, code, key_code, shift, expected in [("ArrowLeft", "ArrowLeft", 37, False, [274, 27]),
                                                     ("ArrowDown", "ArrowDown", 40, True, [274, 35])]:
            self.browser.key(key, code, key_code, shift=shift)
            self.assertEqual(self.component("Edit1")["bounds"], [*expected, 185, 22])
        self.assertEqual(self.shown()["boxes"][2], [274, 35, 185, 22])

        # The south-east handle sizes the memo, its edges on the grid.
        self.click_control("Memo1")
        self.drag(self.surface_point(8 + 513, 40 + 265), (-30, -20))
        self.assertEqual(self.component("Memo1")["bounds"], [8, 40, 480, 248])

        # Tab from the memo selects the button; its anchors go to the top right edges.
        self.browser.key("Tab", "Tab", 9)
        self.assertEqual(self.browser.evaluate("document.querySelector('#anchors-of').textContent"), "Button1")
        self.assertEqual(self.browser.evaluate("document.activeElement.id"), "surface")
        self.click_on(".anchor-edge[data-bit='2']")
        self.click_on(".anchor-edge[data-bit='0']")
        button = self.component("Button1")
        self.assertEqual(button["anchors"], ["akTop", "akRight"])
        self.assertEqual(self.browser.evaluate("[...document.querySelectorAll('.anchor-edge')]"
                                               ".map((b) => [b.textContent, b.getAttribute('aria-pressed')])"),
                         [["Left", "false"], ["Top", "true"], ["Right", "true"], ["Bottom", "false"]])
        x, y, w, h = button["bounds"]
        self.assertEqual(self.browser.evaluate("['left', 'top', 'right', 'bottom'].map((s) => "
                                               "Number(document.getElementById('distance-' + s).textContent))"),
                         [x, y, 529 - x - w, 312 - y - h])
        self.browser.screenshot(SCREENSHOT)

        # The memo anchored on every edge; Ctrl+Z takes back the last toggle, Ctrl+Shift+Z makes it again.
        self.click_control("Memo1")
        for bit in (2, 3):
            self.click_on(f".anchor-edge[data-bit='{bit}']")
        every = ["akLeft", "akTop", "akRight", "akBottom"]
        self.assertEqual(self.component("Memo1")["anchors"], every)
        for shift, expected in [(False, every[:3]), (True, every)]:
            self.ctrl_key("z", "KeyZ", 90, shift=shift)
            self.assertEqual(self.component("Memo1")["anchors"], expected)

        # A value the check refuses is shown at its field and not kept.
        self.click_control("Edit1")
        self.type_into("property-TabOrder", "many")
        field = self.browser.evaluate("""(() => {
            const e = document.getElementById('property-TabOrder');
            const message = document.getElementById(e.getAttribute('aria-describedby').split(' ')[0]);
            return [e.getAttribute('aria-invalid'), e.value, message.className, message.textContent,
                    document.activeElement === e];
        })()""")
        self.assertEqual(field[:3], ["true", "many", "field-error"])
        self.assertTrue(field[3])
        self.assertTrue(field[4], "the field lost the focus")
        properties = self.browser.evaluate("JSON.parse(Module.ccall('designer_properties', 'string', ['string'], ['Edit1']))")
        self.assertEqual(next(p["value"] for p in properties if p["name"] == "TabOrder"), "2")
        # A valid value is kept and the error goes.
        self.type_into("property-TabOrder", "5")
        self.assertEqual(self.component("Edit1")["tabOrder"], 5)
        self.assertIsNone(self.browser.evaluate("document.getElementById('property-TabOrder').getAttribute('aria-invalid')"))

        # Escape selects the form, whose border style is picked from its values, and undone.
        self.browser.evaluate("document.getElementById('surface').focus()")
        self.browser.key("Escape", "Escape", 27)
        field = "document.getElementById('property-BorderStyle')"
        self.assertEqual(self.browser.evaluate(f"[{field}.tagName, [...{field}.options].map((o) => o.value)]"),
                         ["SELECT", ["", "None", "Single", "Sizeable", "Dialog"]])
        self.browser.evaluate(f"(() => {{ {field}.value = 'Dialog'; {field}.dispatchEvent(new Event('change')); }})()")
        border = "JSON.parse(Module.ccall('designer_properties', 'string', ['string'], ['Form1']))" \
                 ".find((p) => p.name === 'BorderStyle').value"
        self.assertEqual(self.browser.evaluate(border), "Dialog")
        self.browser.evaluate("document.getElementById('surface').focus()")
        self.ctrl_key("z", "KeyZ", 90)
        self.assertEqual(self.browser.evaluate(border), "")

        # The corner grip previews a bigger form: the program places every control as its anchors say.
        state = self.state()
        design = state["designSize"]
        designed = [{**c, "box": c["bounds"]} for c in state["components"]]
        grip = self.rect("#grip")
        self.drag((grip["x"] + 7, grip["y"] + 7), (120, 80))
        self.wait_for_shown([design[0] + 120, design[1] + 80],
                            anchored_boxes(designed, design, (design[0] + 120, design[1] + 80)),
                            "the preview by the grip")
        self.assertEqual(self.browser.evaluate("getComputedStyle(document.getElementById('surface')).display"), "none")
        self.click_on("#design-size")
        self.wait_for_shown(design, [c["bounds"] for c in state["components"][1:]], "the design size again")

        # The saved text compiles, prints back as itself, and lays out at two sizes as its anchors say.
        path, text = self.save("Unit1.form")
        binary = self.compile(path)
        self.assertEqual(self.formc("print", binary).stdout, text)
        components = parse_description(text)
        self.open_and_wait(path)
        design = [int(v) for v in components[0]["box"][2:]]
        # A size the text leaves out is the class's own: the one the program shows at the design size.
        shown = self.shown()
        for component, box in zip(components[1:], shown["boxes"]):
            component["box"] = [given if given is not None else seen for given, seen in zip(component["box"], box)]
        self.wait_for_shown(design, [c["box"] for c in components[1:]], "the saved form at its design size")
        for size in [(700, 450), (420, 280)]:
            with self.subTest(size=size):
                self.preview_typed(*size)
                self.wait_for_shown(list(size), anchored_boxes(components, design, size), f"the form at {size}")

    def test_the_editor_s_menu_bar_is_shown_and_its_menu_edited_as_text_saves_and_builds(self):
        # The page's first form has no menu, and no Menus section is shown for it.
        self.assertIsNone(self.browser.evaluate("document.getElementById('menus-section').offsetParent"))
        self.open_and_wait(EDITOR)
        self.assertIsNotNone(self.browser.evaluate("document.getElementById('menus-section').offsetParent"))
        bar = [["File", "F"], ["Edit", "E"], ["Help", "H"]]
        self.assertEqual(self.menu_bar(), bar)
        # The bar lies over the client area, which keeps the design size, and the surface over that.
        design = self.state()["designSize"]
        self.wait_for_client(design, "the client area under the bar")
        self.assertEqual(self.rect("#surface")["y"], self.rect("#host .anchor-client")["y"])
        self.assertEqual(self.browser.evaluate("[...document.getElementById('menu-choice').options].map((o) => o.value)"),
                         ["MainMenu1", "MemoPopup"])

        text = self.browser.evaluate("document.getElementById('menu-text').value")
        self.assertTrue(text.startswith("object MainMenu1: TMainMenu\n") and text.endswith("\nend\n"), text)
        view = "  object ViewMenu: TMenuItem\n    Caption = '&View'\n  end\n"
        edited = text[:-len("end\n")] + view + "end\n"
        self.type_menu_text(edited)
        self.assertEqual(self.menu_bar(), bar + [["View", "V"]])
        self.click_on("#undo")
        self.assertEqual(self.menu_bar(), bar)
        self.assertEqual(self.browser.evaluate("document.getElementById('menu-text').value"), text)
        self.wait_for_client(design, "the client area after Undo")
        self.click_on("#redo")
        self.assertEqual(self.menu_bar(), bar + [["View", "V"]])

        # A mistake is shown at its line of the text, which stays to be mended; nothing changes.
        before = (self.state(), self.browser.evaluate("Module.ccall('designer_save', 'string', [], [])"))
        lines = edited.splitlines(keepends=True)
        lines.insert(2, "    Captoin = 'Oops'\n")
        self.type_menu_text("".join(lines))
        status = self.browser.evaluate("document.getElementById('status').textContent")
        self.assertRegex(status, r"^MainMenu1:3:\d+: error: .*Captoin")
        self.assertEqual(self.browser.evaluate("[document.getElementById('menu-text').getAttribute('aria-invalid'), "
                                               "document.getElementById('menu-error').textContent]"), ["true", status])
        self.assertEqual(self.browser.evaluate("document.getElementById('menu-text').value"), "".join(lines))
        self.assertEqual((self.state(), self.browser.evaluate("Module.ccall('designer_save', 'string', [], [])")),
                         before)
        self.assertEqual(self.menu_bar(), bar + [["View", "V"]])

        path, saved = self.save("EditorForm.form")
        self.assertIn("".join("  " + line for line in view.splitlines(keepends=True)), saved)
        self.compile(path)

    def test_unit1_dropped_on_the_page_and_saved_unchanged_compiles_as_it_did(self):
        expected = self.formc("print", self.compile_source()).stdout
        self.open_and_wait(UNIT1, by_drop=True)
        path, text = self.save("Unit1.form")
        self.assertEqual(text, expected)
        self.assertEqual(os.path.getsize(self.compile(path)), 771)

    def compile_source(self):
        binary = os.path.join(self.downloads, "source.bin")
        result = self.formc("compile", UNIT1, binary)
        self.assertEqual(result.returncode, 0, result.stderr)
        return binary

    def test_the_palette_puts_a_new_control_where_it_covers_none_at_its_own_size(self):
        # Room for a small box above the button, and for the panel only beside it.
        room = os.path.join(self.downloads, "Room.form")
        with open(room, "w", encoding="utf-8") as file:
            file.write("object Form1: TForm1\n  ClientHeight = 300\n  ClientWidth = 400\n"
                       "  object Button1: TButton\n    Position.X = 8.0\n    Position.Y = 40.0\n  end\nend\n")
        self.open_and_wait(room)
        self.click_on("#add-TPanel")
        wait_until(self.browser, f"{STATE}.components.some((c) => c.name === 'Panel1')", what="the new panel")
        boxes = {c["name"]: c["bounds"] for c in self.state()["components"][1:]}
        panel, button = boxes["Panel1"], boxes["Button1"]
        self.assertEqual(panel[2:], [185, 105])
        self.assertFalse(panel[0] < button[0] + button[2] and button[0] < panel[0] + panel[2] and
                         panel[1] < button[1] + button[3] and button[1] < panel[1] + panel[3], boxes)

    def test_a_description_with_problems_lists_them_at_formc_places_and_keeps_the_design(self):
        with open(UNIT1, encoding="utf-8") as file:
            text = file.read()
        broken = os.path.join(self.downloads, "Broken.form")
        with open(broken, "w", encoding="utf-8") as file:
            file.write(text.replace("TabOrder = 1", "TabOrder = x").replace("ClientWidth = 529", "ClientWidth = -4"))
        places = re.findall(r":(\d+):(\d+): error: ", self.formc("compile", broken, broken + ".bin").stderr)
        self.assertEqual(len(places), 2)
        before = self.state()
        self.open_file(broken)
        wait_until(self.browser, "!document.getElementById('problems-section').hidden", what="the problems")
        listed = self.browser.evaluate("[...document.querySelectorAll('#problems .place')].map((e) => e.textContent)")
        self.assertEqual(listed, [f"Line {line}, column {column}" for line, column in places])
        self.assertEqual(self.state(), before)


if __name__ == "__main__":
    unittest.main()
