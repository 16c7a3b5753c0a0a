// SPDX-License-Identifier: GPL-3.0-or-later

// The files that the program reads beside its page, fetched from the web server as the
// program reads them: no more than a little ahead of what it has taken is asked for or
// held here. A server that takes ranges is asked for one part at a time; from one that
// does not, the whole file comes as a stream, which the browser holds back until it is
// read. Once the program has read all it was given and wants more (the rest of an
// enormous line, which it skips), as much as it takes in one reveal is held, so that it
// gets past such a line in a few reveals as on the desktop. A file counts as there when
// the server's last answer for it gave a file: the first answer comes before the program
// starts, and each new opening asks again. Only a file counts: a server that answers for
// a missing file with a web page (a site's fallback to its index page, a "soft" 404)
// gives no tips file, by the type it names or by the first bytes of the page. A download
// that sends nothing for a while is taken as ended, as a file that ends there.
//
// The tips come in the learner's language: once the program has chosen its language, it
// is given tips/<language>.txt in the place of tips.txt, where the server has that file
// (the window's data-tips-languages names the languages the page ships tips in).
Module['pageFiles'] = (function () {
  'use strict';
  const readAhead = 256 * 1024;
  const mostAhead = 8 * 1024 * 1024; // what the program's reader takes in one reveal
  const stallLimit = 10000; // milliseconds without a byte while more is wanted
  const answers = new Map(); // address -> true when the last answer gave a file
  const downloads = new Map(); // handle -> download
  const early = new Map(); // address -> the download started before the program ran
  let lastHandle = 0;
  let tipsInLanguage = null; // the address read for tips.txt, once chosen

  function pageAddress(path) {
    return new URL(path, document.baseURI).href;
  }
  function address(path) {
    const url = pageAddress(path);
    return tipsInLanguage && url === pageAddress('tips.txt') ? tipsInLanguage : url;
  }
  function tipsOf(language) {
    return pageAddress('tips/' + language + '.txt');
  }
  function drop(download) {
    download.done = true; // also when dropped before the server answered
    if (download.reader)
      download.reader.cancel().catch(function () {});
    download.aborter.abort();
  }

  // A web page where a text file was asked for: its first bytes, after a byte order mark
  // and white space, open an HTML document.
  function isWebPage(bytes) {
    const start = new TextDecoder().decode(bytes.subarray(0, 64)).replace(/^\uFEFF?\s*/, '');
    return /^<(!doctype html|html[\s>])/i.test(start);
  }

  // The next part that comes, as a stream's read gives it: from the answer under way,
  // and, from a server that takes ranges (a size is known), once one range has come, from
  // the next, of what the page holds ahead. Should the file change meanwhile (If-Range),
  // it ends where the page had got to.
  function nextPart(download) {
    if (download.reader) {
      return download.reader.read().then(function (part) {
        if (!part.done || download.offset >= download.size)
          return part;
        download.reader = null;
        return nextPart(download);
      });
    }
    const wanted = Math.max(download.ahead - download.held, 64 * 1024);
    const last = Math.min(download.offset + wanted, download.size) - 1;
    const headers = {Range: 'bytes=' + download.offset + '-' + last};
    if (download.version)
      headers['If-Range'] = download.version;
    return fetch(download.url, {cache: 'no-store', headers: headers,
                                signal: download.aborter.signal}).then(function (response) {
      if (response.status !== 206 || !response.body) {
        if (response.body)
          response.body.cancel().catch(function () {});
        return {done: true};
      }
      download.reader = response.body.getReader();
      return nextPart(download);
    });
  }

  // The next part of the download; the first is looked at before the file counts as one.
  function pull(download, first) {
    if (download.pulling || download.done || !(download.reader || download.size)
        || (!first && download.held >= download.ahead))
      return Promise.resolve();
    download.pulling = true;
    const stalled = setTimeout(function () {
      download.pulling = false;
      drop(download);
    }, stallLimit);
    return nextPart(download).then(function (part) {
      clearTimeout(stalled);
      download.pulling = false;
      if (download.done)
        return;
      if (part.done) {
        download.done = true;
        return;
      }
      if (first && isWebPage(part.value)) {
        answers.set(download.url, false);
        drop(download);
        return;
      }
      download.chunks.push(part.value);
      download.held += part.value.length;
      download.offset += part.value.length;
      pull(download);
    }, function () {
      clearTimeout(stalled);
      download.pulling = false;
      // A download dropped (closed, or stalled and taken as ended) has no failure to
      // report: its request was ended on purpose.
      if (!download.done)
        download.failed = true;
      download.done = true;
    });
  }

  function start(url) {
    const download = {url: url, chunks: [], held: 0, ahead: readAhead, done: false,
                      failed: false, pulling: false, reader: null, offset: 0, size: 0,
                      version: null, aborter: new AbortController()};
    // Revalidated, not taken blindly from the browser's cache: a changed file is read
    // as it is now. Its first part only, where the server takes ranges.
    download.answered = fetch(url, {
      cache: 'no-cache', headers: {Range: 'bytes=0-' + (readAhead - 1)},
      signal: download.aborter.signal,
    }).then(function (response) {
      // A folder answers with its listing, at an address that ends in a slash. An empty
      // file has no range to give (416).
      const type = (response.headers.get('Content-Type') || '').toLowerCase();
      const isFile = (response.ok || response.status === 416)
        && !new URL(response.url).pathname.endsWith('/')
        && !/^\s*(text\/html|application\/xhtml\+xml)\b/.test(type);
      answers.set(url, isFile);
      const range = /^bytes 0-\d+\/(\d+|\*)$/.exec(response.headers.get('Content-Range') || '');
      if (response.status === 206 && range) {
        // The rest by ranges, once this one has come; of a file of no known size, until
        // the server has no more (416).
        download.size = range[1] === '*' ? Infinity : Number(range[1]);
        const etag = response.headers.get('ETag');
        download.version = etag && !etag.startsWith('W/') ? etag
                                                         : response.headers.get('Last-Modified');
      }
      // An answer with no body at all (204 No Content) is an empty file.
      if (!isFile || download.done || !response.body || response.status === 416) {
        download.done = true; // also when closed before the server answered
        if (response.body)
          response.body.cancel().catch(function () {});
        return;
      }
      download.reader = response.body.getReader(); // the first range, or the whole file
      return pull(download, true);
    }, function () {
      answers.set(url, false);
      download.done = true;
    });
    return download;
  }

  return {
    // The page's folder, without the slash at its end.
    folder: function () {
      return address('.').replace(/\/$/, '');
    },
    // The languages that the program may choose for the learner, of those the page
    // ships tips in: the learner's languages in the browser's order, up to the first that
    // is English or has tips. (Each regional form of that language is among them: the
    // program takes the nearest one it has.)
    tipsLanguagesWanted: function () {
      const shipped = (document.getElementById('window').dataset.tipsLanguages || '')
        .split(' ').filter(Boolean);
      const learners = navigator.languages || [navigator.language];
      for (let i = 0; i < learners.length; ++i) {
        const language = learners[i].toLowerCase().split('-')[0];
        if (language === 'en')
          return [];
        const wanted = shipped.filter(function (code) {
          return code.toLowerCase().split('_')[0] === language;
        });
        if (wanted.length)
          return wanted;
      }
      return [];
    },
    // From now on tips.txt is read from tips/<language>.txt if the server gave that file
    // ("" for English: tips.txt itself); the other early downloads are dropped.
    chooseTipsLanguage: function (language) {
      const chosen = language ? tipsOf(language) : null;
      if (chosen && answers.get(chosen) === true)
        tipsInLanguage = chosen;
      const kept = address('tips.txt');
      early.forEach(function (download, url) {
        if (url !== kept) {
          early.delete(url);
          drop(download);
        }
      });
    },
    // Starts the download before the program runs; settled once the server answered.
    prefetch: function (path) {
      const url = address(path);
      const download = start(url);
      early.set(url, download);
      return download.answered;
    },
    isFile: function (path) {
      return answers.get(address(path)) === true;
    },
    open: function (path) {
      const url = address(path);
      let download = early.get(url);
      if (download)
        early.delete(url);
      else
        download = start(url);
      downloads.set(++lastHandle, download);
      return lastHandle;
    },
    // Copies up to size bytes to the program's memory at pointer: the number copied, 0
    // when nothing has come yet or at the end (atEnd tells which), -1 when the download
    // failed.
    read: function (handle, pointer, size) {
      const download = downloads.get(handle);
      if (download.failed)
        return -1;
      let copied = 0;
      while (copied < size && download.chunks.length) {
        const chunk = download.chunks[0];
        const taken = Math.min(size - copied, chunk.length);
        HEAPU8.set(chunk.subarray(0, taken), pointer + copied);
        copied += taken;
        if (taken === chunk.length)
          download.chunks.shift();
        else
          download.chunks[0] = chunk.subarray(taken);
        download.held -= taken;
      }
      // All that was held taken, and more wanted: the program is reading through much
      // (the rest of an enormous line), so as much as it takes in a reveal is held for
      // its next.
      if (copied < size && !download.done)
        download.ahead = mostAhead;
      pull(download);
      return copied;
    },
    atEnd: function (handle) {
      const download = downloads.get(handle);
      return download.done && !download.failed && download.chunks.length === 0;
    },
    // Nothing on its way for any open file, what a test waits for between reveals.
    idle: function () {
      return Array.from(downloads.values()).every(function (download) {
        return download.done || !download.pulling;
      });
    },
    close: function (handle) {
      drop(downloads.get(handle));
      downloads.delete(handle);
    },
  };
})();

// The tips, and those in the languages the program may choose, are asked for while the
// program loads, and the program starts once the server has answered, so that the window
// knows from the start whether there are tips. A server that keeps the answer back does
// not keep the program from starting: after a few seconds it starts without tips, and
// takes them up at a reveal if the answer comes.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  const longestWait = 5000; // milliseconds
  const files = Module['pageFiles'];
  let waiting = true;
  function start() {
    if (waiting) {
      waiting = false;
      removeRunDependency('tips.txt');
    }
  }
  addRunDependency('tips.txt');
  const paths = ['tips.txt'].concat(files.tipsLanguagesWanted().map(function (language) {
    return 'tips/' + language + '.txt';
  }));
  Promise.all(paths.map(files.prefetch)).then(start, start);
  setTimeout(start, longestWait);
});
