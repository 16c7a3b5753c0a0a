// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program in the page. A file of its own, so that a site may forbid inline
// scripts (a Content-Security-Policy without 'unsafe-inline'); top-level, so that the
// loader can be reached from outside (the page's test reads the program's memory).
'use strict';
const page = document.getElementById('window').dataset;
const loading = document.getElementById('loading');
const canvas = document.getElementById('screen');
// The scripts run: the word for when they do not is not needed.
document.getElementById('stuck').remove();
function say(text) {
  loading.textContent = text;
  document.getElementById('window').append(loading);
}
const loader = QtLoader({
  canvasElements: [canvas],
  showLoader: function () {},
  showCanvas: function () { loading.remove(); },
  showError: function (text) { say(page.failed.replace('%1', text)); },
  showExit: function () { say(page.ended); },
});
// On a screen narrower than the window and its margins (a phone), the page is laid out
// that wide and the browser shows it scaled down to the screen: the whole window at
// first sight, its controls and their mirror where they were, as after a pinch.
const pageWidth = document.querySelector('main').offsetWidth;
if (screen.width < pageWidth) {
  document.getElementById('viewport').content =
    'width=' + pageWidth + ', initial-scale=' + (screen.width / pageWidth).toFixed(3);
}
// A browser lets a page opened from a file load no program beside it.
if (location.protocol === 'file:')
  say(page.fromFile);
else
  loader.loadEmscriptenModule('zorvantile');
