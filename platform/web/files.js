// SPDX-License-Identifier: GPL-3.0-or-later

// The files that the program reads beside its page, fetched from the web server as
// streams: the program reads one on demand, and no more than a little ahead of what it
// has taken is ever held here (the browser holds the rest of the download back until it
// is asked for). A file counts as there when the server's last answer for it gave a
// file: the first answer comes before the program starts, and each new opening asks
// again.
Module['pageFiles'] = (function () {
  'use strict';
  const readAhead = 256 * 1024;
  const answers = new Map(); // address -> true when the last answer gave a file
  const downloads = new Map(); // handle -> download
  const early = new Map(); // address -> the download started before the program ran
  let lastHandle = 0;

  function address(path) {
    return new URL(path, document.baseURI).href;
  }

  function pull(download) {
    if (download.pulling || download.done || !download.reader || download.held >= readAhead)
      return;
    download.pulling = true;
    download.reader.read().then(function (part) {
      download.pulling = false;
      if (part.done) {
        download.done = true;
        return;
      }
      download.chunks.push(part.value);
      download.held += part.value.length;
      pull(download);
    }, function () {
      download.pulling = false;
      download.failed = download.done = true;
    });
  }

  function start(url) {
    const download = {chunks: [], held: 0, done: false, failed: false, pulling: false,
                      reader: null};
    // Revalidated, not taken blindly from the browser's cache: a changed file is read
    // as it is now.
    download.answered = fetch(url, {cache: 'no-cache'}).then(function (response) {
      // A folder answers with its listing, at an address that ends in a slash.
      const isFile = response.ok && !new URL(response.url).pathname.endsWith('/');
      answers.set(url, isFile);
      // An answer with no body at all (204 No Content) is an empty file.
      if (!isFile || download.done || !response.body) {
        download.done = true; // also when closed before the server answered
        if (response.body)
          response.body.cancel().catch(function () {});
        return;
      }
      download.reader = response.body.getReader();
      pull(download);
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
      pull(download);
      return copied;
    },
    atEnd: function (handle) {
      const download = downloads.get(handle);
      return download.done && !download.failed && download.chunks.length === 0;
    },
    close: function (handle) {
      const download = downloads.get(handle);
      downloads.delete(handle);
      download.done = true;
      if (download.reader)
        download.reader.cancel().catch(function () {});
    },
  };
})();

// The tips are asked for while the program loads, and the program starts once the
// server has answered, so that the window knows from the start whether there are tips.
// A server that keeps the answer back does not keep the program from starting: after a
// few seconds it starts without tips, and takes them up at a reveal if the answer comes.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  const longestWait = 5000; // milliseconds
  let waiting = true;
  function start() {
    if (waiting) {
      waiting = false;
      removeRunDependency('tips.txt');
    }
  }
  addRunDependency('tips.txt');
  Module['pageFiles'].prefetch('tips.txt').then(start, start);
  setTimeout(start, longestWait);
});
