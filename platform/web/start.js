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
function failed(text) { say(page.failed.replace('%1', text)); }
// Qt 6.4's loader fetches the program's script itself and draws into a canvas; from Qt
// 6.5 on, qtLoad starts the program that the page's own script element brings, which
// draws into a canvas of its own inside the element it is given.
let loader;
if (typeof qtLoad !== 'function') {
  loader = QtLoader({
    canvasElements: [canvas],
    showLoader: function () {},
    showCanvas: function () { loading.remove(); },
    showError: failed,
    showExit: function () { say(page.ended); },
  });
} else {
  let program;
  const screen = document.createElement('div');
  for (const attribute of canvas.attributes)
    screen.setAttribute(attribute.name, attribute.value);
  canvas.replaceWith(screen);
  loader = {
    module: function () { return program; },
    loadEmscriptenModule: function (name) {
      const script = document.createElement('script');
      script.src = name + '.js';
      script.onerror = function () { failed(script.src); };
      script.onload = function () {
        qtLoad({
          qt: {
            containerElements: [screen],
            entryFunction: function (config) {
              return window[name + '_entry'](config).then(function (instance) {
                return (program = instance);
              });
            },
            onLoaded: function () { loading.remove(); },
            onExit: function (exit) {
              if (exit.crashed)
                failed(exit.text);
              else
                say(page.ended);
            },
          },
        }).catch(function (error) { failed(error.message); });
      };
      document.body.append(script);
    },
  };
}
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
