#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's page in a real browser: Debian's Chromium, headless, driven over the
DevTools protocol through a pipe, the page served from 127.0.0.1 only.

    tests/web_page.py <site folder> [<figures file> [<screenshot>]]

Checks the window's size, place and sharpness, a click and the keyboard each revealing
the right answer (read back from the page's live region, from Chromium's accessibility
tree and from a screenshot, compared with the answers drawn in the window's font), a deal and a toggle changing the card, the tips coming from
the served file one per reveal, the hand pointer over the buttons, and the farewell in
the page; then the same page without tips, and with a server that answers for the tips
with no content or not at all. Writes the measured figures (time from
navigation to the first card, the page's memory) to the figures file when one is given,
and a screenshot of the page after the first answer to the screenshot file.
"""

import base64
import fcntl
import functools
import http.server
import io
import json
import os
import re
import subprocess
import sys
import tempfile
import threading
import time

from PIL import Image

WIDTH, HEIGHT = 472, 365
RATIO = 2  # the device pixel ratio the page is shown at
TIMEOUT = 60  # seconds; only ever the limit for a page that has stopped answering

# The window's controls, in the window's pixels: left, top, width, height.
RESULT = (280, 152, 161, 111)
OPERATION = (16, 144, 65, 111)
CLICK_BELOW = (288, 128, 145, 17)
SHAPE = (8, 72, 201, 241)

TIPS = ['Tip one: café, in UTF-8', 'Tip two, after a CR LF']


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
    shown = ink(rows, RESULT)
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
    """Chromium with the DevTools protocol on a pipe: no port, nothing to connect to."""

    def __init__(self, profile):
        to_browser = os.pipe()
        from_browser = os.pipe()

        def give_pipes():
            # The protocol's pipes are the browser's descriptors 3 and 4.
            reading = fcntl.fcntl(to_browser[0], fcntl.F_DUPFD, 10)
            writing = fcntl.fcntl(from_browser[1], fcntl.F_DUPFD, 10)
            os.dup2(reading, 3)
            os.dup2(writing, 4)
        arguments = ['chromium', '--headless=new', '--remote-debugging-pipe',
                     '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                     '--user-data-dir=' + profile, '--no-first-run', '--no-default-browser-check',
                     '--disable-background-networking', '--disable-component-update',
                     '--disable-sync', '--window-size=800,600', 'about:blank']
        if os.geteuid() == 0:
            arguments.append('--no-sandbox')  # Chromium's sandbox refuses to run as root
        self.process = subprocess.Popen(arguments, pass_fds=(3, 4), preexec_fn=give_pipes,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser[0])
        os.close(from_browser[1])
        self.writer = os.fdopen(to_browser[1], 'wb')
        self.reader = os.fdopen(from_browser[0], 'rb')
        self.pending = b''
        self.last_id = 0
        self.session = None
        self.console = []

    def message(self):
        while b'\0' not in self.pending:
            more = self.reader.read1(1 << 16)
            check(more, 'the browser has gone')
            self.pending += more
        text, self.pending = self.pending.split(b'\0', 1)
        return json.loads(text)

    def call(self, method, **params):
        self.last_id += 1
        request = {'id': self.last_id, 'method': method, 'params': params}
        if self.session and not method.startswith(('Target.', 'SystemInfo.')):
            request['sessionId'] = self.session
        self.writer.write(json.dumps(request).encode() + b'\0')
        self.writer.flush()
        while True:
            reply = self.message()
            if reply.get('method') == 'Runtime.consoleAPICalled':
                self.console.append(' '.join(str(a.get('value', a.get('description', '')))
                                             for a in reply['params']['args']))
            if reply.get('id') == self.last_id:
                check('error' not in reply, '%s: %s' % (method, reply.get('error')))
                return reply['result']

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
                fail('waited in vain for %s; the page said: %s'
                     % (what, ' | '.join(self.console[-5:])))
            time.sleep(0.02)

    def close(self):
        try:
            self.call('Browser.close')
        except SystemExit:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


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
    def __init__(self, browser, url, language='en-US'):
        self.browser = browser
        targets = browser.call('Target.getTargets')['targetInfos']
        target = next(t['targetId'] for t in targets if t['type'] == 'page')
        browser.session = browser.call('Target.attachToTarget', targetId=target,
                                       flatten=True)['sessionId']
        browser.call('Runtime.enable')
        browser.call('Page.enable')
        # The browser's language, as a learner sets it: the page's navigator.languages.
        agent = browser.call('Browser.getVersion')['userAgent']
        browser.call('Emulation.setUserAgentOverride', userAgent=agent, acceptLanguage=language)
        browser.call('Accessibility.enable')
        browser.call('Emulation.setDeviceMetricsOverride', width=800, height=600,
                     deviceScaleFactor=RATIO, mobile=False)
        browser.call('Emulation.setFocusEmulationEnabled', enabled=True)
        browser.call('Page.addScriptToEvaluateOnNewDocument', source=WATCH_SPEECH)
        browser.call('Page.navigate', url=url)
        self.changes = 0
        self.speech = self.next_speech('the first card')
        self.left, self.top = self.browser.evaluate(
            "(r => [r.left, r.top])(document.getElementById('screen').getBoundingClientRect())")

    def next_speech(self, what):
        """The live region's paragraphs once it has changed again."""
        self.changes = self.browser.wait_for(
            'window.speechChanges > %d && window.speechChanges' % self.changes, what)
        return self.browser.evaluate(
            "[...document.getElementById('speech').children].map(p => p.textContent)")

    def heard(self):
        """The live region's text as Chromium's accessibility tree gives it."""
        nodes = self.browser.call('Accessibility.getFullAXTree')['nodes']
        by_id = {node['nodeId']: node for node in nodes}
        regions = [n for n in nodes if n.get('role', {}).get('value') == 'status']
        check(len(regions) == 1, 'the page has %d live regions, not one' % len(regions))

        def texts(node):
            if node.get('role', {}).get('value') == 'StaticText':
                return [node['name']['value']]
            return [t for child in node.get('childIds', []) if child in by_id
                    for t in texts(by_id[child])]
        return texts(regions[0])

    def click(self, box):
        x = self.left + box[0] + box[2] / 2
        y = self.top + box[1] + box[3] / 2
        for kind in ('mouseMoved', 'mousePressed', 'mouseReleased'):
            self.browser.call('Input.dispatchMouseEvent', type=kind, x=x, y=y, button='left',
                              clickCount=1)

    def hover(self, box):
        self.browser.call('Input.dispatchMouseEvent', type='mouseMoved', button='none',
                          x=self.left + box[0] + box[2] / 2, y=self.top + box[1] + box[3] / 2)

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


def main():
    site = os.path.abspath(sys.argv[1])
    figures = sys.argv[2] if len(sys.argv) > 2 else None
    picture = sys.argv[3] if len(sys.argv) > 3 else None
    work = tempfile.mkdtemp(prefix='zorvantile-web-')
    # The page as served, with tips of the test's own: two lines, a byte-order mark and a
    # character beyond ASCII, ending in CR LF.
    served = os.path.join(work, 'site')
    os.mkdir(served)
    for name in os.listdir(site):
        if name != 'tips.txt':
            os.symlink(os.path.join(site, name), os.path.join(served, name))
    with open(os.path.join(served, 'tips.txt'), 'wb') as tips:
        tips.write(b'\xef\xbb\xbf' + '\r\n'.join(TIPS).encode() + b'\r\n')

    asked = []
    tips_answer = {'kind': 'file'}
    released = threading.Event()
    held = []  # the requests for the tips kept waiting

    class Handler(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            asked.append(self.path)

        def do_GET(self):
            if self.path == '/tips.txt' and tips_answer['kind'] == 'no content':
                self.send_response(204)
                self.end_headers()
            elif self.path == '/tips.txt' and tips_answer['kind'] == 'no answer':
                held.append(self.path)
                released.wait()  # the server never answers while the page is open
            else:
                super().do_GET()
    server = http.server.ThreadingHTTPServer(
        ('127.0.0.1', 0), functools.partial(Handler, directory=served))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    origin = 'http://127.0.0.1:%d/' % server.server_address[1]

    browser = Browser(os.path.join(work, 'profile'))
    try:
        page = Page(browser, origin)
        measured = run_checks(page, browser, asked, picture)
        # No tips beside the page: no error, and the thank-you text stays.
        os.remove(os.path.join(served, 'tips.txt'))
        page = Page(browser, origin)
        card = card_of(page.speech)
        page.click(RESULT)
        check_answer(page, page.next_speech('the answer without tips'), card, None,
                     'without tips')
        # A server that answers for the tips with no content, or never answers: the
        # program starts all the same, and shows no tip.
        for kind in ('no content', 'no answer'):
            tips_answer['kind'] = kind
            page = Page(browser, origin)
            card = card_of(page.speech)
            page.click(RESULT)
            check_answer(page, page.next_speech('the answer, tips with ' + kind), card, None,
                         'tips with ' + kind)
        check(held, 'the page started without asking for the tips')
        # A learner whose browser speaks German hears the cards in German, marked as
        # German, so that a screen reader reads them with a German voice.
        tips_answer['kind'] = 'file'
        page = Page(browser, origin, language='de-DE')
        page.click(RESULT)
        answer = page.next_speech('the answer in German')
        check(', gleich hexadezimal ' in answer[0], 'the answer is not German: %r' % answer)
        for id in ('speech', 'farewell'):
            language = browser.evaluate("document.getElementById('%s').lang" % id)
            check(language == 'de', 'the %s is marked as %r, not German' % (id, language))
        check(browser.evaluate("document.getElementById('farewell').textContent")
              .startswith('Hoffentlich'), 'the farewell is not in German')
        print('German: the cards and the farewell in German, marked as German')
    finally:
        released.set()
        browser.close()
        server.shutdown()
        subprocess.run(['rm', '-rf', work])
    if figures:
        with open(figures, 'w') as out:
            json.dump(measured, out)
    print('PASS')


def run_checks(page, browser, asked, picture):
    evaluate = browser.evaluate
    first_card = evaluate('window.firstCardAt')

    # The page's memory once it shows the first card, before the test draws anything in it:
    # the renderer that shows it, and the program's own memory in it.
    browser.call('Performance.enable')
    metrics = {m['name']: m['value']
               for m in browser.call('Performance.getMetrics')['metrics']}
    processes = browser.call('SystemInfo.getProcessInfo')['processInfo']
    renderer_kb = 0
    for process in processes:
        if process['type'] == 'renderer':
            with open('/proc/%d/status' % process['id']) as status:
                rss = int(re.search(r'VmRSS:\s+(\d+)', status.read()).group(1))
            renderer_kb = max(renderer_kb, rss)
    wasm = evaluate('loader.module().HEAP8.length')

    # The window: its own size, centred in the page, drawn at the screen's resolution.
    rect = evaluate("(r => [r.left, r.top, r.width, r.height])"
                    "(document.getElementById('screen').getBoundingClientRect())")
    check(rect[2:] == [WIDTH, HEIGHT], 'the window is %sx%s, not %dx%d'
          % (rect[2], rect[3], WIDTH, HEIGHT))
    page_width = evaluate('document.documentElement.clientWidth')
    check(abs(rect[0] + WIDTH / 2 - page_width / 2) <= 1, 'the window is not centred: %r' % rect)
    canvas = evaluate("(c => [c.width, c.height])(document.getElementById('screen'))")
    check(canvas == [WIDTH * RATIO, HEIGHT * RATIO],
          'the canvas has %r pixels, not the window\'s at a ratio of %d' % (canvas, RATIO))
    width, height, rows = page.screenshot()
    check((width, height) == (WIDTH * RATIO, HEIGHT * RATIO), 'screenshot of %dx%d'
          % (width, height))
    # Sharp: across the card's 3-pixel outline, six black pixels between white ones and
    # nothing in between.
    y = (SHAPE[1] + SHAPE[3] // 2) * RATIO
    across = [sum(rows[y][x]) // 3 for x in range((SHAPE[0] - 4) * RATIO, (SHAPE[0] + 4) * RATIO)]
    check(sorted(set(across)) == [0, 255] and across.count(0) == 3 * RATIO,
          'the card\'s outline is not sharp at a ratio of %d: %r' % (RATIO, across))
    print('window: %dx%d, centred, %dx%d pixels, sharp' % (WIDTH, HEIGHT, *canvas))

    card = card_of(page.speech)
    check(card[1] == 'plus', 'the first card is not an addition: %r' % (card,))
    check(page.heard() == page.speech, 'the accessibility tree holds %r' % page.heard())
    check(evaluate('document.activeElement.id') == 'screen', 'the window has no keyboard focus')

    # The hand over the buttons, the ordinary pointer elsewhere.
    pointer = "getComputedStyle(document.getElementById('screen')).cursor"
    for box, hand in ((RESULT, True), (CLICK_BELOW, False), (OPERATION, True)):
        page.hover(box)
        browser.wait_for('(%s.includes("image-set")) === %s' % (pointer, 'true' if hand
                                                                 else 'false'),
                         'the %s pointer over %r' % ('hand' if hand else 'ordinary', box))
    print('pointer: the hand over both buttons only')

    # A click reveals the answer and the first tip; the focus is then on the answer
    # button, where Space deals the next card and Return reveals it.
    page.click(RESULT)
    check_answer(page, page.next_speech('the answer after a click'), card, 'Tip: ' + TIPS[0],
                 'click')
    if picture:
        with open(picture, 'wb') as out:
            out.write(page.capture(WIDTH, HEIGHT + 90))  # with the farewell under the window
    page.key('Space')
    dealt = card_of(page.next_speech('a card dealt by Space'))
    check(dealt[1] == 'plus', 'a deal changed the operation')
    check(not ink(page.screenshot()[2], RESULT), 'the answer stays on the button after a deal')
    page.key('Enter')
    check_answer(page, page.next_speech('the answer after Return'), dealt, 'Tip: ' + TIPS[1],
                 'Return')
    # Back to the operation button: Space toggles and deals.
    page.key('Tab', shift=True)
    page.key('Space')
    toggled = card_of(page.next_speech('a card dealt by the toggle'))
    check(toggled[1] == 'times', 'the toggle did not make a multiplication: %r' % (toggled,))
    page.key('Tab')
    page.key('Space')
    check_answer(page, page.next_speech('the answer after Space'), toggled, None,
                 'Space, the tips used up')
    page.key('Enter')
    again = card_of(page.next_speech('a card dealt by Return'))
    page.click(RESULT)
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

    for id in ('speech', 'farewell'):
        language = evaluate("document.getElementById('%s').lang" % id)
        check(language == 'en', 'the English %s is marked as %r' % (id, language))
    farewell = evaluate("document.getElementById('farewell').textContent")
    link = evaluate("document.querySelector('#farewell a').href")
    check(farewell.startswith('Hopefully you found this program to be useful.')
          and link.rstrip('/') in farewell, 'the farewell in the page: %r' % farewell)

    return {'first_card_ms': round(first_card), 'renderer_rss_kb': renderer_kb,
            'wasm_memory_bytes': wasm, 'js_heap_bytes': int(metrics['JSHeapUsedSize'])}


if __name__ == '__main__':
    main()
