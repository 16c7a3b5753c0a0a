#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's page in a real browser: Debian's Chromium, headless, driven through
ChromeDriver with the DevTools protocol's commands, the page served from 127.0.0.1 only.

    tests/system/web_page.py <site folder> [<figures file> [<screenshot>]]

The window's controls are found in Chromium's accessibility tree, by their roles and
names, as a screen reader finds them; a click goes to the place the tree gives.

Checks the window's size, place and sharpness; its buttons, texts and focus in the
accessibility tree; a click, the keyboard and a screen reader's press each revealing the
right answer (read back from the page's live region, from the accessibility tree and from
a screenshot, compared with the answers drawn in the window's font); a deal and a toggle
changing the card, the tips coming from the served file one per reveal, the hand pointer
over the buttons, a click in the window taking the keyboard back from the page's links,
and the farewell in the page; then the same page without tips, with a
server that answers for the tips with no content or not at all, and in German and in
Chinese, each with the tips shipped in its language (and tips.txt where the server has
none in it); a phone's narrow screen; the page zoomed in and out and moved to a screen of
another pixel ratio while open, then drawn as a fresh load draws it. Writes the measured
figures (time from navigation to the first card, the page's memory) to the figures file
when one is given, and a screenshot of the page after the first answer to the screenshot
file.
"""

import base64
import functools
import http.server
import io
import json
import math
import os
import re
import socket
import subprocess
import sys
import tempfile
import threading
import time

from PIL import Image
from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service as ChromeService

WIDTH, HEIGHT = 472, 365
RATIO = 2  # the device pixel ratio the page is shown at
TIMEOUT = 60  # seconds; only ever the limit for a page that has stopped answering

# The window's canvas, wherever Qt puts it in the window's element: the element itself,
# or within it, behind a shadow root.
WINDOW_CANVAS = """(function find(element) {
    if (element.tagName === 'CANVAS')
        return element;
    const inside = [...(element.shadowRoot ? element.shadowRoot.children : []),
                    ...element.children];
    for (const child of inside) {
        const found = find(child);
        if (found)
            return found;
    }
    return null;
})(document.getElementById('screen'))"""
# The mouse pointer that the browser shows at a place in the page: that of the innermost
# element there, through shadow roots.
POINTER_AT = """((x, y) => {
    let element = document.elementFromPoint(x, y);
    for (let inner; element.shadowRoot && (inner = element.shadowRoot.elementFromPoint(x, y))
         && inner !== element;)
        element = inner;
    return getComputedStyle(element).cursor;
})(%f, %f)"""

# The controls' names, as the English window gives them to screen readers.
ANSWER_BUTTON = 'Answer'
OPERATION = {'+': 'plus', 'x': 'times'}
CLICK_BELOW = 'Click below for the answer'

TIPS = ['Tip one: café, in UTF-8', 'Tip two, after a CR LF']
OWN_LETTERS = '龘靐齉麤爨驫鱻'  # Chinese characters that no shipped text holds
STALLED_TIPS = b'First tip\nSecond t'
STALL_SECONDS = 10  # how long the page waits for more of a download
# No inline script or style. Qt 6.4's loader runs the program's script from its text, so
# the page needs 'unsafe-eval'.
STRICT_POLICY = ("default-src 'self'; script-src 'self' 'unsafe-eval' 'wasm-unsafe-eval'; "
                 "style-src 'self'; img-src 'self' data: blob:")


def fail(message):
    print('FAIL: ' + message, file=sys.stderr)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)


# --- pictures ----------------------------------------------------------------------------

def read_png(data):
    """Width, height and rows of RGB triples of a PNG."""
    try:
        image = Image.open(io.BytesIO(data), formats=['PNG']).convert('RGB')
    except OSError:
        fail('the screenshot is no PNG')
    width, height = image.size
    pixels = list(image.getdata())
    return width, height, [pixels[y * width:(y + 1) * width] for y in range(height)]


def ink(rows, box):
    """The dark pixels of a part of the screenshot, inside the button's edge and focus
    frame, as a set of (x, y) from the top-left corner of their bounding box."""
    left, top, width, height = (v * RATIO for v in box)
    margin = 6 * RATIO
    dark = {(x, y) for y in range(top + margin, top + height - margin)
            for x in range(left + margin, left + width - margin) if sum(rows[y][x]) < 3 * 128}
    return normalised(dark)


def normalised(dark):
    if not dark:
        return frozenset()
    x0 = min(x for x, _ in dark)
    y0 = min(y for _, y in dark)
    return frozenset((x - x0, y - y0) for x, y in dark)


# Each text drawn by the browser in the window's font, Arial's metrics from Liberation Sans
# Bold at 72 points, at the page's pixel ratio: the dark pixels of each within their
# bounding box, as row strings.
DRAW_TEXTS = '''
(texts => texts.map(text => {
  const width = 600, height = 300;
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext('2d');
  context.fillStyle = '#fff';
  context.fillRect(0, 0, width, height);
  context.fillStyle = '#000';
  context.font = 'bold %dpx "Liberation Sans"';
  context.fillText(text, 20, 250);
  const pixels = context.getImageData(0, 0, width, height).data;
  const dark = (x, y) => pixels[4 * (width * y + x)] < 128;
  let top = height, bottom = -1, left = width, right = -1;
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x)
      if (dark(x, y)) {
        top = Math.min(top, y); bottom = Math.max(bottom, y);
        left = Math.min(left, x); right = Math.max(right, x);
      }
  const rows = [];
  for (let y = top; y <= bottom; ++y) {
    let row = '';
    for (let x = left; x <= right; ++x)
      row += dark(x, y) ? '1' : '0';
    rows.push(row);
  }
  return rows;
}))(%s)
'''


def read_answer(page, rows, expected):
    """Which text the answer button shows: the expected one or a text that differs from it
    in one digit, whichever is drawn most alike; nothing when the button is empty."""
    shown = ink(rows, page.box(ANSWER_BUTTON))
    if not shown:
        return ''
    digits = '0123456789ABCDEF'
    candidates = [expected] + [expected[:i] + d + expected[i + 1:]
                               for i in range(len(expected)) for d in digits if d != expected[i]]
    drawn = page.browser.evaluate(DRAW_TEXTS % (96 * RATIO, json.dumps(candidates)))

    def distance(rows_drawn):
        dark = frozenset((x, y) for y, row in enumerate(rows_drawn)
                         for x, c in enumerate(row) if c == '1')
        return len(dark ^ shown) / len(dark | shown)
    scores = sorted((distance(d), c) for d, c in zip(drawn, candidates))
    best_distance, best = scores[0]
    # Two renderers draw one font a pixel apart here and there, no more.
    check(best_distance < 0.25, 'the answer button shows none of %r (%.2f)'
          % (candidates, best_distance))
    return best


# --- the browser -------------------------------------------------------------------------

class Browser:
    """Chromium, headless, through ChromeDriver (Debian's python3-selenium and
    chromium-driver), with the DevTools protocol's commands sent through it to the page."""

    def __init__(self, profile):
        options = webdriver.ChromeOptions()
        options.binary_location = '/usr/bin/chromium'
        for argument in ['--headless=new', '--use-angle=swiftshader',
                         '--enable-unsafe-swiftshader', '--user-data-dir=' + profile,
                         '--no-first-run', '--no-default-browser-check',
                         '--disable-background-networking', '--disable-component-update',
                         '--disable-sync', '--window-size=800,600']:
            options.add_argument(argument)
        if os.geteuid() == 0:
            options.add_argument('--no-sandbox')  # Chromium's sandbox refuses to run as root
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        self.profile = profile
        self.driver = webdriver.Chrome(options=options,
                                       service=ChromeService('/usr/bin/chromedriver'))
        self.console = []
        self.watch = None  # the script that counts the live region's changes

    def call(self, method, **params):
        try:
            return self.driver.execute_cdp_cmd(method, params)
        except WebDriverException as error:
            fail('%s: %s' % (method, error.msg))

    def evaluate(self, expression):
        result = self.call('Runtime.evaluate', expression=expression, returnByValue=True)
        check('exceptionDetails' not in result, 'in the page: %s: %s'
              % (expression, result.get('exceptionDetails')))
        return result['result'].get('value')

    def wait_for(self, expression, what):
        deadline = time.monotonic() + TIMEOUT
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                self.console += [entry['message'] for entry in self.driver.get_log('browser')]
                fail('waited in vain for %s; the page said: %s'
                     % (what, ' | '.join(self.console[-5:])))
            time.sleep(0.02)

    def renderers_kb(self):
        """The resident memory of this browser's largest renderer process, in KiB: among
        the processes that ChromeDriver started, those of type renderer."""
        parents, arguments = {}, {}
        for pid in filter(str.isdigit, os.listdir('/proc')):
            try:
                with open('/proc/%s/stat' % pid) as stat:
                    parents[int(pid)] = int(stat.read().rsplit(')', 1)[1].split()[1])
                # Chromium writes its processes' command lines anew, as one string.
                with open('/proc/%s/cmdline' % pid, 'rb') as cmdline:
                    arguments[int(pid)] = cmdline.read()
            except OSError:
                continue  # ended meanwhile
        ours = {self.driver.service.process.pid}
        while True:
            more = {pid for pid, parent in parents.items() if parent in ours} - ours
            if not more:
                break
            ours |= more
        largest = 0
        for pid in ours:
            if b'--type=renderer' in arguments.get(pid, b''):
                with open('/proc/%d/status' % pid) as status:
                    rss = int(re.search(r'VmRSS:\s+(\d+)', status.read()).group(1))
                largest = max(largest, rss)
        return largest

    def close(self):
        self.driver.quit()


def role(node):
    return node.get('role', {}).get('value')


def node_name(node):
    return node.get('name', {}).get('value', '')


def texts(node, by_id):
    """The texts under a node of the accessibility tree, in order."""
    if role(node) == 'StaticText':
        return [node_name(node)]
    return [t for child in node.get('childIds', []) if child in by_id
            for t in texts(by_id[child], by_id)]


# What the page shows: counted changes of the live region, and the moment of the first.
WATCH_SPEECH = '''
document.addEventListener('DOMContentLoaded', function () {
  window.speechChanges = 0;
  new MutationObserver(function () {
    if (!window.speechChanges)
      window.firstCardAt = performance.now();
    ++window.speechChanges;
  }).observe(document.getElementById('speech'), {childList: true});
});
'''


class Page:
    def __init__(self, browser, url, language='en-US', screen=(800, 600, False), ratio=RATIO):
        self.browser = browser
        browser.call('Page.enable')
        # The browser's language, as a learner sets it: the page's navigator.languages.
        agent = browser.evaluate('navigator.userAgent')
        browser.call('Emulation.setUserAgentOverride', userAgent=agent, acceptLanguage=language)
        browser.call('Accessibility.enable')
        browser.call('DOM.enable')
        width, height, mobile = screen
        browser.call('Emulation.setDeviceMetricsOverride', width=width, height=height,
                     deviceScaleFactor=ratio, mobile=mobile)
        browser.call('Emulation.setFocusEmulationEnabled', enabled=True)
        # One watch at a time, whatever page the tab showed before.
        if browser.watch:
            browser.call('Page.removeScriptToEvaluateOnNewDocument', identifier=browser.watch)
        browser.watch = browser.call('Page.addScriptToEvaluateOnNewDocument',
                                     source=WATCH_SPEECH)['identifier']
        browser.call('Page.navigate', url=url)
        self.changes = 0
        self.speech = self.next_speech('the first card')
        self.locate()

    def locate(self):
        """Where the window is in the page now."""
        self.left, self.top = self.browser.evaluate(
            "(r => [r.left, r.top])(document.getElementById('screen').getBoundingClientRect())")

    def next_speech(self, what):
        """The live region's paragraphs once it has changed again."""
        self.changes = self.browser.wait_for(
            'window.speechChanges > %d && window.speechChanges' % self.changes, what)
        return self.browser.evaluate(
            "[...document.getElementById('speech').children].map(p => p.textContent)")

    def tree(self):
        nodes = self.browser.call('Accessibility.getFullAXTree')['nodes']
        return nodes, {node['nodeId']: node for node in nodes}

    def heard(self):
        """The live region's text as Chromium's accessibility tree gives it."""
        nodes, by_id = self.tree()
        regions = [n for n in nodes if role(n) == 'status']
        check(len(regions) == 1, 'the page has %d live regions, not one' % len(regions))
        return texts(regions[0], by_id)

    def window(self):
        """The window's controls as a screen reader finds them, in the tree's order: each
        a dictionary of its role, name, description and node, the focused one marked."""
        nodes, by_id = self.tree()
        windows = [n for n in nodes if role(n) == 'group' and node_name(n).startswith(
            self.browser.evaluate("document.getElementById('screen').ariaLabel"))]
        check(len(windows) == 1, 'the accessibility tree has %d windows, not one'
              % len(windows))
        focused = [related['backendDOMNodeId'] for p in windows[0].get('properties', [])
                   if p['name'] == 'activedescendant'
                   for related in p['value'].get('relatedNodes', [])]
        controls = []

        def walk(node):
            for child in node.get('childIds', []):
                child = by_id.get(child)
                if not child:
                    continue
                if role(child) in ('button', 'StaticText', 'image'):
                    controls.append({
                        'role': role(child), 'name': node_name(child),
                        'description': child.get('description', {}).get('value', ''),
                        'node': child.get('backendDOMNodeId'),
                        'focused': child.get('backendDOMNodeId') in focused})
                else:
                    walk(child)
        walk(windows[0])
        return controls

    def control(self, name, kind='button'):
        """The first control of the kind with the name (the window shows a card's digit
        twice when both are the same; the upper one comes first)."""
        found = [c for c in self.window() if c['name'] == name and c['role'] == kind]
        check(found, 'the window has no %s named %r: %r' % (kind, name, self.window()))
        return found[0]

    def box(self, name, kind='button'):
        """Where the control is, in the window's pixels: left, top, width, height."""
        return self.node_box(self.control(name, kind)['node'])

    def node_box(self, backend_node, rounded=True):
        node = self.browser.call('DOM.resolveNode', backendNodeId=backend_node)
        place = self.browser.call(
            'Runtime.callFunctionOn', objectId=node['object']['objectId'], returnByValue=True,
            functionDeclaration='''function () {
                const r = (this.nodeType === Node.TEXT_NODE ? this.parentElement : this)
                    .getBoundingClientRect();
                return [r.left, r.top, r.width, r.height];
            }''')['result']['value']
        box = (place[0] - self.left, place[1] - self.top, place[2], place[3])
        return tuple(map(round, box)) if rounded else box

    def click(self, name, kind='button'):
        """A click of the mouse where the accessibility tree places the control."""
        left, top, width, height = self.box(name, kind)
        x = self.left + left + width / 2
        y = self.top + top + height / 2
        for event in ('mouseMoved', 'mousePressed', 'mouseReleased'):
            self.browser.call('Input.dispatchMouseEvent', type=event, x=x, y=y, button='left',
                              clickCount=1)

    def wait_for_focus(self, name, what):
        """Until the control with the name has the focus in the accessibility tree: the
        window takes a key after the browser has handed it over."""
        deadline = time.monotonic() + TIMEOUT
        while True:
            focused = [c['name'] for c in self.window() if c['focused']]
            if focused == [name]:
                return
            if time.monotonic() > deadline:
                fail('%s: the focus in the accessibility tree is on %r, not on %r'
                     % (what, focused, name))
            time.sleep(0.02)

    def press(self, name):
        """A screen reader's press on the button: the default action of its node, which
        Chromium performs as a click on its element."""
        node = self.browser.call('DOM.resolveNode', backendNodeId=self.control(name)['node'])
        self.browser.call('Runtime.callFunctionOn', objectId=node['object']['objectId'],
                          functionDeclaration='function () { this.click(); }')

    def hover(self, name, kind='button'):
        """The mouse moved over the control; gives the place in the page."""
        left, top, width, height = self.box(name, kind)
        x, y = self.left + left + width / 2, self.top + top + height / 2
        self.browser.call('Input.dispatchMouseEvent', type='mouseMoved', button='none', x=x, y=y)
        return x, y

    def key(self, name, shift=False):
        keys = {'Tab': ('Tab', 9, ''), 'Space': (' ', 32, ' '), 'Enter': ('Enter', 13, '\r')}
        key, code, text = keys[name]
        for kind in ('keyDown', 'keyUp'):
            event = {'type': kind, 'key': key, 'code': name, 'windowsVirtualKeyCode': code,
                     'modifiers': 8 if shift else 0}
            if kind == 'keyDown' and text:
                event['text'] = text
            self.browser.call('Input.dispatchKeyEvent', **event)

    def capture(self, width=WIDTH, height=HEIGHT):
        """A PNG of the page from the window's top-left corner."""
        shot = self.browser.call('Page.captureScreenshot', format='png', clip={
            'x': self.left, 'y': self.top, 'width': width, 'height': height, 'scale': 1})
        return base64.b64decode(shot['data'])

    def screenshot(self):
        return read_png(self.capture())


# --- what the page says ------------------------------------------------------------------

CARD = re.compile(r'^([0-9A-F]), (plus|times) ([0-9A-F])$')
ANSWER = re.compile(r'^([0-9A-F]), (plus|times) ([0-9A-F]), equals hex ([0-9A-F ]+), '
                    r'binary ([01 ]+), decimal (\d+)$')


def card_of(speech):
    match = CARD.match(speech[0]) if len(speech) == 1 else None
    check(match, 'the live region holds no card alone: %r' % speech)
    return match.groups()


def check_answer(page, speech, card, tip, how):
    match = ANSWER.match(speech[0])
    check(match, '%s: the live region holds no answer: %r' % (how, speech))
    a, operation, b, hexadecimal, binary, decimal = match.groups()
    check((a, operation, b) == card, '%s: the answer is for %s, not for the card %s'
          % (how, (a, operation, b), card))
    value = int(a, 16) + int(b, 16) if operation == 'plus' else int(a, 16) * int(b, 16)
    check(hexadecimal.replace(' ', '') == '%X' % value, '%s: wrong hex answer %r for %s'
          % (how, hexadecimal, card))
    digits = len('%X' % value)
    check(binary.replace(' ', '') == format(value, '0%db' % (4 * digits)),
          '%s: wrong binary answer %r' % (how, binary))
    check(decimal == str(value), '%s: wrong decimal answer %r' % (how, decimal))
    check(speech[1:] == ([tip] if tip else []), '%s: the tip heard is %r, not %r'
          % (how, speech[1:], tip))
    check(page.heard() == speech, '%s: the accessibility tree holds %r, the page %r'
          % (how, page.heard(), speech))
    width, height, rows = page.screenshot()
    shown = read_answer(page, rows, '%X' % value)
    check(shown == '%X' % value, '%s: the answer button shows %r, not %X'
          % (how, shown, value))
    print('%s: %s %s %s = %X, heard and seen; tip %r' % (how, a, operation, b, value, tip))


# The languages the page is tried in: the browser's languages, the page's language as
# its markup names it, the answer button's name, a piece of a spoken answer, and the
# shipped tips it reads. Catalan has no translation: the learner's next language is taken.
LANGUAGES = {
    'de-DE': ('de', 'Lösung', ', gleich hexadezimal ', 'de'),
    'zh-CN': ('zh-CN', '答案', '，等于十六进制 ', 'zh_CN'),
    'ca,es': ('es', 'Respuesta', ', igual a: hexadecimal ', 'es'),
}


def own_words(page):
    """The page's and the window's own words, as the page shows them or a screen reader
    reads them when the first card is shown."""
    evaluate = page.browser.evaluate
    words = {evaluate('document.title'), evaluate("document.getElementById('screen').ariaLabel"),
             evaluate("document.getElementById('licences').textContent"),
             evaluate("document.getElementById('farewell').textContent")}
    for control in page.window():
        words |= {control['name'], control['description']}
    return words


def first_line(path):
    with open(path, encoding='utf-8-sig') as text:
        return text.readline().rstrip('\r\n')


def check_language(page, language, expected, english, tip, tips_asked):
    """The page in the language of the learner's browser; the tip heard ends with the one
    given, and the tips asked for are those of the learner's language alone."""
    lang, answer_button, answer_words, _ = expected
    check(page.browser.evaluate('document.documentElement.lang') == lang,
          '%s: the page is marked as %r' % (language, page.browser.evaluate(
              'document.documentElement.lang')))
    # Every sentence of the English page is gone (single letters, digits and the
    # program's name are the same in every language).
    sentences = {w for w in english if re.search(r'[A-Za-z]{2,}\W+[A-Za-z]{2,}', w)}
    check(sentences, 'no English sentence to look for')
    left = sentences & own_words(page)
    check(not left, '%s: English left in the page: %r' % (language, left))
    card = page.speech
    page.press(answer_button)
    answer = page.next_speech('the answer in ' + language)
    check(answer[0].startswith(card[0]) and answer_words in answer[0],
          '%s: the answer heard is %r' % (language, answer))
    check(len(answer) == 2 and answer[1].endswith(tip), '%s: the tip heard is %r, not %r'
          % (language, answer[1:], tip))
    chosen = expected[3].split('_')[0]
    others = [path for path in tips_asked if not path.startswith('/tips/' + chosen)]
    check(tips_asked and not others, '%s: the tips asked for are %r' % (language, tips_asked))
    print('%s: the page in its language, marked %r; heard %r, then %r'
          % (language, lang, answer[0], answer[1]))


def check_precompressed(site):
    """Each precompressed file, which a web server may send in the place of its file,
    holds that file as it is now."""
    for name in ('zorvantile.wasm', 'zorvantile.js', 'qtloader.js'):
        with open(os.path.join(site, name), 'rb') as plain:
            content = plain.read()
        for suffix, command in (('.gz', ['gzip', '-dc']), ('.br', ['brotli', '-dc'])):
            packed = os.path.join(site, name + suffix)
            check(os.path.exists(packed), 'no %s beside the page' % (name + suffix))
            unpacked = subprocess.run(command + [packed], capture_output=True, check=True)
            check(unpacked.stdout == content, '%s%s is not %s as it is now'
                  % (name, suffix, name))
    print('precompressed: .gz and .br of the program and its loader, each as it is')


def write_tips(served):
    """The test's own tips.txt: two lines, a byte-order mark and a character beyond ASCII,
    ending in CR LF."""
    with open(os.path.join(served, 'tips.txt'), 'wb') as tips:
        tips.write(b'\xef\xbb\xbf' + '\r\n'.join(TIPS).encode() + b'\r\n')


def main():
    # Selenium reaches ChromeDriver by the name localhost, which only /etc/hosts gives a
    # machine without a name service of its own.
    try:
        socket.getaddrinfo('localhost', None)
    except socket.gaierror:
        print('SKIP: the name localhost is unknown here (no /etc/hosts: Debian package'
              ' netbase), and ChromeDriver is reached by it')
        sys.exit(77)
    site = os.path.abspath(sys.argv[1])
    check_precompressed(site)
    figures = sys.argv[2] if len(sys.argv) > 2 else None
    picture = sys.argv[3] if len(sys.argv) > 3 else None
    work = tempfile.mkdtemp(prefix='zorvantile-web-')
    # The page as served, with tips of the test's own.
    served = os.path.join(work, 'site')
    os.mkdir(served)
    for name in os.listdir(site):
        if name != 'tips.txt':
            os.symlink(os.path.join(site, name), os.path.join(served, name))
    write_tips(served)

    asked = []
    tips_answer = {'kind': 'file', 'missing': set()}
    policy = {'header': None}  # a Content-Security-Policy sent with every answer
    sent = [0]  # bytes of the tips file sent in ranges
    released = threading.Event()
    held = []  # the requests for the tips kept waiting

    class Handler(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            asked.append(self.path)

        def send_ranges(self, path):
            """The file as a server that takes ranges sends it (one range at a time)."""
            size = os.path.getsize(path)
            wanted = re.fullmatch(r'bytes=(\d+)-(\d*)', self.headers.get('Range', ''))
            if not wanted:
                first, last, status = 0, size - 1, 200
            else:
                first = int(wanted.group(1))
                last = min(int(wanted.group(2) or size - 1), size - 1)
                status = 206
                if first >= size:
                    self.send_response(416)
                    self.send_header('Content-Range', 'bytes */%d' % size)
                    self.end_headers()
                    return
            self.send_response(status)
            self.send_header('Content-Type', 'text/plain; charset=utf-8')
            self.send_header('ETag', '"%d"' % size)
            self.send_header('Accept-Ranges', 'bytes')
            if status == 206:
                self.send_header('Content-Range', 'bytes %d-%d/%d' % (first, last, size))
            self.send_header('Content-Length', str(last - first + 1))
            self.end_headers()
            with open(path, 'rb') as tips:
                tips.seek(first)
                left = last - first + 1
                try:
                    while left:
                        block = tips.read(min(left, 65536))
                        self.wfile.write(block)
                        sent[0] += len(block)
                        left -= len(block)
                except (BrokenPipeError, ConnectionResetError):
                    pass  # the page had read enough

        def end_headers(self):
            if policy['header']:
                self.send_header('Content-Security-Policy', policy['header'])
            super().end_headers()

        def do_GET(self):
            if self.path == '/tips.txt' and tips_answer['kind'] == 'no content':
                self.send_response(204)
                self.end_headers()
            elif self.path == '/tips.txt' and tips_answer['kind'] == 'no answer':
                held.append(self.path)
                released.wait()  # the server never answers while the page is open
            elif self.path == '/tips.txt' and tips_answer['kind'] == 'stalled':
                # The length of a whole file announced, a line and a half sent, and then
                # nothing while the page is open.
                self.send_response(200)
                self.send_header('Content-Type', 'text/plain; charset=utf-8')
                self.send_header('Content-Length', '100000')
                self.end_headers()
                self.wfile.write(STALLED_TIPS)
                self.wfile.flush()
                released.wait()
            elif self.path == '/tips.txt' and tips_answer['kind'] == 'ranges':
                self.send_ranges(tips_answer['file'])
            elif (tips_answer['kind'] == 'index page'
                  and (self.path == '/tips.txt' or self.path.startswith('/tips/'))):
                # A single-page site's fallback: its index page, with 200, for any file
                # it lacks. Without its date: Python's server would later answer "not
                # modified" for the real file, older than the page, and the browser would
                # read the page from its cache in the file's place.
                with open(os.path.join(served, 'index.html'), 'rb') as index:
                    body = index.read()
                self.send_response(200)
                self.send_header('Content-Type', 'text/html; charset=utf-8')
                self.send_header('Content-Length', str(len(body)))
                self.end_headers()
                self.wfile.write(body)
            elif self.path in tips_answer['missing']:
                self.send_error(404)
            else:
                super().do_GET()
    server = http.server.ThreadingHTTPServer(
        ('127.0.0.1', 0), functools.partial(Handler, directory=served))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    origin = 'http://127.0.0.1:%d/' % server.server_address[1]

    browser = Browser(os.path.join(work, 'profile'))
    try:
        page = Page(browser, origin)
        english, measured = run_checks(page, browser, asked, picture)
        # No tips beside the page: no error, and the thank-you text stays.
        os.remove(os.path.join(served, 'tips.txt'))
        page = Page(browser, origin)
        card = card_of(page.speech)
        page.click(ANSWER_BUTTON)
        check_answer(page, page.next_speech('the answer without tips'), card, None,
                     'without tips')
        # A server that answers for the tips with no content, or never answers: the
        # program starts all the same, and shows no tip.
        for kind in ('no content', 'no answer'):
            tips_answer['kind'] = kind
            page = Page(browser, origin)
            card = card_of(page.speech)
            page.click(ANSWER_BUTTON)
            check_answer(page, page.next_speech('the answer, tips with ' + kind), card, None,
                         'tips with ' + kind)
        check(held, 'the page started without asking for the tips')
        # A site that answers for every file it lacks with its index page, the tips
        # folder deleted too: no tips, in English and in German, and no HTML heard.
        tips_answer['kind'] = 'index page'
        for language, answer_button in (('en-US', ANSWER_BUTTON),
                                         ('de-DE', LANGUAGES['de-DE'][1])):
            page = Page(browser, origin, language=language)
            page.press(answer_button)
            heard = page.next_speech('the answer behind a fallback to the index page')
            check(len(heard) == 1, '%s: behind a fallback to the index page, the tip heard is'
                  ' %r' % (language, heard[1:]))
        print('a fallback to the index page: no tips, in English and in German')
        # A download that stalls is taken as ended: the reveal after the wait shows what
        # came, not the last tip again, and the next starts the tips afresh.
        tips_answer['kind'] = 'stalled'
        page = Page(browser, origin)
        page.click(ANSWER_BUTTON)
        first = page.next_speech('the answer, the download stalled')
        check(first[1:] == ['Tip: First tip'], 'a stalled download: the first tip heard is %r'
              % first[1:])
        time.sleep(STALL_SECONDS + 1)
        page.click(ANSWER_BUTTON)
        page.next_speech('a card dealt after the stall')
        page.click(ANSWER_BUTTON)
        after = page.next_speech('the answer after the stall')
        check(after[1:] == ['Tip: Second t'], 'after a stall the tip heard is %r, not the'
              ' rest that came' % after[1:])
        print('a stalled download: taken as ended after %d s' % STALL_SECONDS)
        check_large_tips(browser, origin, work, tips_answer, sent)
        # A learner whose browser speaks another language finds the page in it, marked
        # as such, so that a screen reader reads it with that language's voice, and the
        # tips shipped in that language in the place of tips.txt; where the server lacks
        # them, tips.txt.
        tips_answer['kind'] = 'file'
        write_tips(served)
        for language, expected in LANGUAGES.items():
            tips = first_line(os.path.join(site, 'tips', expected[3] + '.txt'))
            before = len(asked)
            page = Page(browser, origin, language=language)
            tips_asked = [path for path in asked[before:] if path.startswith('/tips/')]
            check_language(page, language, expected, english, tips, tips_asked)
        tips_answer['missing'] = {'/tips/de.txt'}
        check_language(Page(browser, origin, language='de-DE'), 'de-DE', LANGUAGES['de-DE'],
                       english, TIPS[0], ['/tips/de.txt'])
        faces = [path for path in asked if path.startswith('/fonts/')]
        check(not faces, 'faces fetched for the shipped texts alone: %r' % faces)
        check_own_letters(browser, origin, served, site, asked)
        write_tips(served)
        # A site that allows no inline script or style: the program starts and deals its
        # first card all the same.
        policy['header'] = STRICT_POLICY
        page = Page(browser, origin + 'index.html?strict')  # not the copy in the cache
        card_of(page.speech)
        policy['header'] = None
        print('a strict Content-Security-Policy: the first card is dealt')
        # Opened from a file, the page says to serve it from a web server.
        browser.call('Page.navigate', url='file://' + os.path.join(site, 'index.html'))
        said = browser.wait_for("(l => l && l.isConnected && l.textContent.includes("
                                "'python3 -m http.server') && l.textContent)"
                                "(document.getElementById('loading'))",
                                'the word to serve the page from a web server')
        print('opened from a file: %r' % said)
        check_phone(browser, origin)
        check_zoom(browser, origin)
    finally:
        released.set()
        browser.close()
        server.shutdown()
        subprocess.run(['rm', '-rf', work])
    if figures:
        with open(figures, 'w') as out:
            json.dump(measured, out)
    print('PASS')


def check_phone(browser, origin):
    """On a phone's screen, 360 by 640, the whole window is in sight at first, scaled
    down, and a tap on the answer button where it is seen reveals the answer."""
    page = Page(browser, origin, screen=(360, 640, True))
    browser.wait_for('window.visualViewport.scale < 1', 'the page scaled down to the screen')
    seen = browser.evaluate('(v => [v.offsetLeft, v.offsetTop, v.width, v.height, v.scale])'
                            '(window.visualViewport)')
    shown = browser.evaluate("(r => [r.left, r.top, r.right, r.bottom])"
                             "(document.getElementById('screen').getBoundingClientRect())")
    check(seen[0] <= shown[0] and seen[1] <= shown[1] and shown[2] <= seen[0] + seen[2]
          and shown[3] <= seen[1] + seen[3],
          'on a phone the window %r is not wholly in sight %r' % (shown, seen))
    card = card_of(page.speech)
    page.click(ANSWER_BUTTON)  # the browser's coordinates are the page's, scaled or not
    heard = page.next_speech('the answer after a tap on a phone')
    answer = ANSWER.match(heard[0])
    check(answer and answer.groups()[:3] == card, 'a tap on a phone: heard %r' % heard)
    browser.call('Emulation.clearDeviceMetricsOverride')
    print('a phone: the window in sight at a scale of %.2f' % seen[4])


def check_own_letters(browser, origin, served, site, asked):
    """A site's own tip in Chinese characters that no shipped text holds, on an English
    page, which carries no Chinese face at all: the page fetches the whole face once, and
    the tip is drawn whole, not as blank gaps."""
    tips = os.path.join(site, 'tips')
    shipped = set(''.join(open(os.path.join(tips, name), encoding='utf-8').read()
                          for name in os.listdir(tips)))
    check(not set(OWN_LETTERS) & shipped, 'a shipped tip holds one of %r' % OWN_LETTERS)
    with open(os.path.join(served, 'tips.txt'), 'w', encoding='utf-8') as out:
        out.write(OWN_LETTERS + '\n')
    before = len(asked)
    page = Page(browser, origin)
    page.click(ANSWER_BUTTON)
    tip = 'Tip: ' + OWN_LETTERS
    heard = page.next_speech('the answer, a tip of letters the page does not carry')
    check(heard[1:] == [tip], 'a tip of letters the page does not carry: heard %r' % heard[1:])
    left, top, width, height = (v * RATIO for v in page.box(tip, 'StaticText'))
    # Drawn, the seven letters reach well past "Tip: ", which alone is about 20 pixels
    # wide; as blank gaps, they leave nothing past it.
    deadline = time.monotonic() + TIMEOUT
    while True:
        rows = page.screenshot()[2]
        inked = [x for y in range(top, top + height) for x in range(left, left + width)
                 if sum(rows[y][x]) < 3 * 128]
        reach = (max(inked) - left) / RATIO if inked else 0
        if reach > 60:
            break
        check(time.monotonic() < deadline, 'the tip %r is drawn %d pixels wide: its letters'
              ' are blank' % (tip, reach))
        time.sleep(0.1)
    faces = [path for path in asked[before:] if path.startswith('/fonts/')]
    check(faces == ['/fonts/zh_CN.otf'], 'the faces fetched for the tip: %r' % faces)
    print('a tip of letters the page does not carry: drawn %d pixels wide, with the face'
          ' fetched once, %s' % (reach, faces[0]))


def drawn(page):
    """The window's screenshot at the page's pixel ratio, and the box of each of its
    controls by role and name, the mouse away from it."""
    page.locate()
    page.browser.call('Input.dispatchMouseEvent', type='mouseMoved', button='none', x=1, y=1)
    ratio = page.browser.evaluate('devicePixelRatio')
    width, height, rows = read_png(page.capture())
    check((width, height) == (round(WIDTH * ratio), round(HEIGHT * ratio)),
          'a screenshot of %dx%d at a ratio of %s' % (width, height, ratio))
    boxes = [((c['role'], c['name']), page.node_box(c['node'], rounded=False))
             for c in page.window()]
    return ratio, rows, boxes


def shown_alike(name, box, boxes):
    """Whether the boxes hold a control of that role and name in that place."""
    return any(other == name and all(abs(a - b) < 1 for a, b in zip(box, place))
               for other, place in boxes)


def check_zoom(browser, origin):
    """The page zoomed in and out, and moved to a screen of another pixel ratio, while
    open, with a reveal and a deal after each change: the window is then drawn as a fresh
    load at that zoom draws it, but for the texts that differ from card to card (the
    digits, the tip), whose places are left out of the comparison."""
    # Zoom as a browser's window of 1200 by 900 makes it: fewer and larger pixels. Chromium's
    # emulation tells the page of a new pixel ratio only with a new size (no media query
    # changes, as on a real move to another screen), so the last is a pixel less high.
    changes = [('zoomed to 200 %', (600, 450, 2)), ('zoomed to 125 %', (960, 720, 1.25)),
               ('zoomed back to 100 %', (1200, 900, 1)),
               ('moved to a screen of pixel ratio 2', (1200, 899, 2))]
    page = Page(browser, origin, screen=(1200, 900, False), ratio=1)
    shown = []
    for what, (width, height, ratio) in changes:
        browser.call('Emulation.setDeviceMetricsOverride', width=width, height=height,
                     deviceScaleFactor=ratio, mobile=False)
        browser.wait_for("devicePixelRatio === %s && %s.width === Math.round(%d *"
                         " devicePixelRatio)" % (ratio, WINDOW_CANVAS, WIDTH),
                         'the canvas drawn anew, %s' % what)
        page.locate()
        page.click(ANSWER_BUTTON)
        page.next_speech('the answer, ' + what)
        page.click(ANSWER_BUTTON)
        page.next_speech('a card dealt, ' + what)
        page.key('Tab', shift=True)
        page.wait_for_focus(OPERATION['+'], 'Shift+Tab, ' + what)
        shown.append(drawn(page))
    for (what, (width, height, ratio)), (_, rows, boxes) in zip(changes, shown):
        _, fresh_rows, fresh_boxes = drawn(Page(browser, origin, screen=(width, height, False),
                                                ratio=ratio))
        # The texts of this card and tip, and of the fresh load's, but those of the same
        # name in the same place: a digit may stand in the other's place (3 plus 8 beside
        # 8 plus 3), where a name alone would count it as the same.
        differing = [box for name, box in boxes if not shown_alike(name, box, fresh_boxes)]
        differing += [box for name, box in fresh_boxes if not shown_alike(name, box, boxes)]
        left_out = {(x, y) for left, top, w, h in differing
                    for y in range(math.floor(top * ratio), math.ceil((top + h) * ratio))
                    for x in range(math.floor(left * ratio), math.ceil((left + w) * ratio))}
        compared = [(x, y) for y in range(len(rows)) for x in range(len(rows[0]))
                    if (x, y) not in left_out]
        # The same letters drawn after a zoom shade their edges a few levels otherwise
        # (Qt keeps the font made at the other scale): a pixel counts as changed by more.
        changed = [(x, y) for x, y in compared
                   if max(abs(a - b) for a, b in zip(rows[y][x], fresh_rows[y][x])) > 32]
        check(len(compared) > len(rows) * len(rows[0]) // 2,
              '%s, the texts that differ cover most of the window: %r' % (what, differing))
        check(not changed, '%s while open, the window is drawn otherwise than a fresh load'
              ' draws it: %d of %d pixels differ, the first at %r'
              % (what, len(changed), len(compared), changed[:3]))
        print('%s while open: drawn as a fresh load draws it, %d pixels compared'
              % (what, len(compared)))
    browser.call('Emulation.clearDeviceMetricsOverride')


def reveal_after_download(page, what):
    """Reveals the card once the page has all it asks for of the tips, deals the next, and
    gives the tip heard."""
    page.browser.wait_for('loader.module().pageFiles.idle()', 'the tips downloaded, ' + what)
    page.click(ANSWER_BUTTON)
    tip = page.next_speech('the answer, ' + what)[1:]
    page.click(ANSWER_BUTTON)
    page.next_speech('a card dealt, ' + what)
    return tip


def check_large_tips(browser, origin, work, tips_answer, sent):
    """A tips file of 300 MB, from a server that takes ranges: the page asks for little
    more than it has read. A line of 50 MB is passed within ten reveals, as on the
    desktop."""
    large = os.path.join(work, 'large.txt')
    line = b'A tip of a large file\n'
    with open(large, 'wb') as tips:
        for _ in range(300):
            tips.write(line * (1024 * 1024 // len(line)))
    tips_answer.update(kind='ranges', file=large)
    page = Page(browser, origin)
    for reveal in range(10):
        heard = reveal_after_download(page, 'a large file, reveal %d' % (reveal + 1))
        check(heard == ['Tip: A tip of a large file'], 'a large file: the tip heard is %r' % heard)
    check(sent[0] <= 4 * 1024 * 1024, 'a large file: %d bytes sent for ten reveals' % sent[0])
    print('a 300 MB tips file: %d kB sent for ten reveals' % (sent[0] // 1024))
    os.remove(large)

    long_line = os.path.join(work, 'long.txt')
    with open(long_line, 'wb') as tips:
        tips.write(b'Short tip\n' + b'x' * (50 * 1024 * 1024) + b'\nAfter the long line\n')
    tips_answer['file'] = long_line
    page = Page(browser, origin)
    check(reveal_after_download(page, 'before a long line') == ['Tip: Short tip'],
          'the tip before a long line')
    for reveal in range(1, 11):
        heard = reveal_after_download(page, 'a long line, reveal %d' % reveal)
        if heard == ['Tip: After the long line']:
            break
    else:
        fail('a line of 50 MB was not passed in ten reveals')
    print('a line of 50 MB: passed at reveal %d' % reveal)
    os.remove(long_line)
    tips_answer['kind'] = 'file'


def run_checks(page, browser, asked, picture):
    evaluate = browser.evaluate
    first_card = evaluate('window.firstCardAt')
    english = own_words(page)

    # The page's memory once it shows the first card, before the test draws anything in it:
    # the renderer that shows it, and the program's own memory in it.
    browser.call('Performance.enable')
    metrics = {m['name']: m['value']
               for m in browser.call('Performance.getMetrics')['metrics']}
    renderer_kb = browser.renderers_kb()
    check(renderer_kb > 0, 'no renderer process of the browser was found')
    wasm = evaluate('loader.module().HEAP8.length')

    # The window: its own size, centred in the page, drawn at the screen's resolution.
    rect = evaluate("(r => [r.left, r.top, r.width, r.height])"
                    "(document.getElementById('screen').getBoundingClientRect())")
    check(rect[2:] == [WIDTH, HEIGHT], 'the window is %sx%s, not %dx%d'
          % (rect[2], rect[3], WIDTH, HEIGHT))
    page_width = evaluate('document.documentElement.clientWidth')
    check(abs(rect[0] + WIDTH / 2 - page_width / 2) <= 1, 'the window is not centred: %r' % rect)
    canvas = evaluate("(c => [c.width, c.height])(%s)" % WINDOW_CANVAS)
    check(canvas == [WIDTH * RATIO, HEIGHT * RATIO],
          'the canvas has %r pixels, not the window\'s at a ratio of %d' % (canvas, RATIO))
    width, height, rows = page.screenshot()
    check((width, height) == (WIDTH * RATIO, HEIGHT * RATIO), 'screenshot of %dx%d'
          % (width, height))
    card = card_of(page.speech)
    check(card[1] == 'plus', 'the first card is not an addition: %r' % (card,))
    # Sharp: the card's 3-pixel outline, left of its upper digit, is six black pixels
    # between white ones, with nothing in between.
    left, top, _, height = page.box(card[0], 'StaticText')
    y = (top + height // 2) * RATIO
    row = [sum(rows[y][x]) // 3 for x in range(left * RATIO)]
    dark = [x for x, v in enumerate(row) if v < 255]
    check(dark, 'no outline left of the card\'s digit')
    across = row[dark[-1] - 3 * RATIO - 3:dark[-1] + 4]
    check(sorted(set(across)) == [0, 255] and across.count(0) == 3 * RATIO,
          'the card\'s outline is not sharp at a ratio of %d: %r' % (RATIO, across))
    print('window: %dx%d, centred, %dx%d pixels, sharp' % (WIDTH, HEIGHT, *canvas))

    # A screen reader finds the window's buttons, with the card, and its texts in reading
    # order, and the focus on the operation button.
    controls = page.window()
    buttons = [c for c in controls if c['role'] == 'button']
    operation = OPERATION['+']
    check([(b['name'], b['focused']) for b in buttons] == [(operation, True), (ANSWER_BUTTON, False)],
          'the window\'s buttons in the accessibility tree: %r' % buttons)
    spoken_card = page.speech[0]
    check(buttons[0]['description'].startswith(spoken_card + '. ')
          and buttons[1]['description'] == 'Click to show the answer.',
          'the buttons do not describe the card: %r' % buttons)
    shown = [c['name'] for c in controls if c['role'] == 'StaticText']
    check(shown[0].startswith('Thank you for using') and shown[1:3] == [card[0], CLICK_BELOW]
          and card[2] in shown[3:], 'the window\'s texts in reading order: %r' % shown)
    print('accessibility tree: buttons %r, texts %r' % ([b['name'] for b in buttons], shown))
    check(page.heard() == page.speech, 'the accessibility tree holds %r' % page.heard())
    check(evaluate('document.activeElement.id') == 'screen', 'the window has no keyboard focus')

    # The hand over the buttons, the ordinary pointer elsewhere.
    for name, kind, hand in ((ANSWER_BUTTON, 'button', True), (CLICK_BELOW, 'StaticText', False),
                             (operation, 'button', True)):
        pointer = POINTER_AT % page.hover(name, kind)
        browser.wait_for('(%s.includes("image-set")) === %s' % (pointer, 'true' if hand
                                                                 else 'false'),
                         'the %s pointer over %r' % ('hand' if hand else 'ordinary', name))
    print('pointer: the hand over both buttons only')

    # A click reveals the answer and the first tip; the focus is then on the answer
    # button, where Space deals the next card and Return reveals it.
    page.click(ANSWER_BUTTON)
    check_answer(page, page.next_speech('the answer after a click'), card, 'Tip: ' + TIPS[0],
                 'click')
    page.wait_for_focus(ANSWER_BUTTON, 'a click')
    if picture:
        with open(picture, 'wb') as out:
            out.write(page.capture(WIDTH, HEIGHT + 90))  # with the farewell under the window
    page.key('Space')
    dealt = card_of(page.next_speech('a card dealt by Space'))
    check(dealt[1] == 'plus', 'a deal changed the operation')
    check(not ink(page.screenshot()[2], page.box(ANSWER_BUTTON)),
          'the answer stays on the button after a deal')
    page.key('Enter')
    check_answer(page, page.next_speech('the answer after Return'), dealt, 'Tip: ' + TIPS[1],
                 'Return')
    # Back to the operation button: Space toggles and deals.
    page.key('Tab', shift=True)
    page.key('Space')
    toggled = card_of(page.next_speech('a card dealt by the toggle'))
    check(toggled[1] == 'times', 'the toggle did not make a multiplication: %r' % (toggled,))
    page.wait_for_focus(OPERATION['x'], 'Shift+Tab')
    page.key('Tab')
    page.wait_for_focus(ANSWER_BUTTON, 'Tab')
    page.key('Space')
    check_answer(page, page.next_speech('the answer after Space'), toggled, None,
                 'Space, the tips used up')
    page.key('Enter')
    again = card_of(page.next_speech('a card dealt by Return'))
    page.click(ANSWER_BUTTON)
    check_answer(page, page.next_speech('the answer after the tips began again'), again,
                 'Tip: ' + TIPS[0], 'click, the tips from the top')
    check(len({card, dealt, toggled, again}) > 1, 'four deals gave one card')

    # Tab past the answer button leaves the window for the page's links, and Shift+Tab
    # comes back to the answer button.
    page.key('Tab')
    check(evaluate("document.activeElement.closest('#farewell') !== null"),
          'Tab past the last button did not leave the window: the focus is on %s'
          % evaluate('document.activeElement.outerHTML.slice(0, 60)'))
    page.key('Tab', shift=True)
    check(evaluate('document.activeElement.id') == 'screen', 'Shift+Tab did not come back')
    page.key('Space')
    card_of(page.next_speech('a card dealt by Space after coming back'))
    print('keyboard: Tab leaves the window after the answer button, Shift+Tab comes back')
    check(asked.count('/tips.txt') >= 2, 'the tips were not asked for again: %r' % asked)

    # A screen reader's press on the buttons' nodes deals and reveals as a click does,
    # the focus staying where it is.
    page.press(OPERATION['x'])
    pressed = card_of(page.next_speech('a card dealt by pressing the operation button'))
    check(pressed[1] == 'plus', 'pressing the operation button did not toggle: %r'
          % (pressed,))
    page.press(ANSWER_BUTTON)
    check_answer(page, page.next_speech('the answer after a press'), pressed,
                 'Tip: ' + TIPS[1], 'a screen reader\'s press')
    page.wait_for_focus(ANSWER_BUTTON, 'a screen reader\'s press elsewhere')
    page.press(ANSWER_BUTTON)
    card_of(page.next_speech('a card dealt by pressing the answer button'))

    # The keyboard out of the window, in the page: a click in the window brings it back.
    page.key('Tab')
    page.click(ANSWER_BUTTON)
    page.next_speech('the answer after a click, the keyboard in the page')
    check(evaluate('document.activeElement.id') == 'screen', 'after a click in the window the'
          ' keyboard is on %s' % evaluate('document.activeElement.outerHTML.slice(0, 60)'))
    page.key('Space')
    card_of(page.next_speech('a card dealt by Space after a click'))
    print('a click in the window, the keyboard in the page: the keyboard comes back with it')

    language = evaluate('document.documentElement.lang')
    check(language == 'en', 'the English page is marked as %r' % language)
    farewell = evaluate("document.getElementById('farewell').textContent")
    link = evaluate("document.querySelector('#farewell a').href")
    check(farewell.startswith('Hopefully you found this program to be useful.')
          and link.rstrip('/') in farewell, 'the farewell in the page: %r' % farewell)

    return english, {'first_card_ms': round(first_card), 'renderer_rss_kb': renderer_kb,
            'wasm_memory_bytes': wasm, 'js_heap_bytes': int(metrics['JSHeapUsedSize'])}


if __name__ == '__main__':
    main()
