// SPDX-License-Identifier: GPL-3.0-or-later

// The elements that Qt makes for the window, as the page's other scripts and the program
// reach them. Qt 6.4 draws into the page's canvas, #screen, and takes its keys there.
// From Qt 6.5 on, #screen is a container, in which Qt makes behind a shadow root an
// element of each window: its canvas, the element whose style holds the mouse pointer,
// and a container for Qt's own accessibility, which a button in it turns on. Either way
// #screen keeps the keyboard and is the window that screen readers know, told by the
// page's mirror of the controls (mirror.js).
Module['qtWindow'] = (function () {
  'use strict';

  function screen() {
    return document.getElementById('screen');
  }

  function windows() {
    const host = screen().firstElementChild;
    return host && host.shadowRoot ? [...host.shadowRoot.querySelectorAll('.qt-window')] : [];
  }

  // The window that has Qt's focus: the only one the page shows.
  function active() {
    return windows().find(function (w) { return !w.classList.contains('inactive'); });
  }

  // Qt listens for keys on its window's element, under #screen: the keys that come to
  // #screen are handed on, and a key that the window leaves (Tab out of it) keeps the
  // browser's own way.
  function handOn(event) {
    const target = event.target === screen() && active();
    if (target && !target.dispatchEvent(new KeyboardEvent(event.type, event)))
      event.preventDefault();
  }
  if (screen().tagName !== 'CANVAS') {
    screen().addEventListener('keydown', handOn);
    screen().addEventListener('keyup', handOn);
  }
  // Qt keeps a press in its window from the browser, which would give the keyboard to the
  // element pressed: it is given here, before Qt sees the press.
  screen().addEventListener('pointerdown', function () { screen().focus(); }, true);

  let opened = false;
  return {
    // Called whenever the window has changed, as Qt may have made its elements anew.
    adopt: function () {
      const inside = screen().tagName === 'CANVAS' ? [screen()] : windows();
      inside.forEach(function (element) {
        // Qt makes its canvas editable, for a phone's on-screen keyboard; the window
        // has nothing to type into, and an editable canvas owns no elements for screen
        // readers, would take the focus from #screen and be called a text field.
        const canvas = element.tagName === 'CANVAS' ? element : element.querySelector('canvas');
        if (canvas)
          canvas.removeAttribute('contenteditable');
        // Qt's own accessibility tells the window in English only and would tell it
        // twice: its button is kept out of the keyboard's way and the screen reader's.
        const own = element.querySelector('.qt-window-a11y-container');
        if (own)
          own.inert = true;
      });
      // The window takes the keyboard as it opens, as Qt 6.4 gives it its canvas; later Qt
      // gives it to its own canvas, which takes it no more.
      const opening = !opened;
      opened = true;
      if ((opening && document.activeElement === document.body)
          || (screen().contains(document.activeElement) && document.activeElement !== screen()))
        screen().focus();
    },
    // The mouse pointer, as CSS, over the window.
    setPointer: function (css) {
      const shown = active();
      const element = shown ? shown.querySelector('.qt-window-contents') : screen();
      if (element)
        element.style.cursor = css;
    },
  };
})();
