// SPDX-License-Identifier: GPL-3.0-or-later

// The window's controls as elements of the page, for screen readers (PageMirror.cpp
// hands them over): a button, a text or a picture each, in the order given, laid over
// the window at the control's place so that a screen reader that follows a finger or
// the mouse finds each where it is drawn. They are not seen and take no clicks: the
// window under them does. The window's element, #screen, keeps the keyboard, and names
// the control that has the window's focus as its active descendant.
Module['controlsInPage'] = (function () {
  'use strict';
  const elements = new Map(); // control id -> element

  function layer() {
    return document.getElementById('controls');
  }

  function screen() {
    return document.getElementById('screen');
  }

  function make(control) {
    let element;
    if (control.kind === 'button') {
      element = document.createElement('button');
      element.type = 'button';
      element.tabIndex = -1; // Tab is the window's, which moves its own focus
      // A screen reader's press comes as a click on the element.
      element.addEventListener('click', function () {
        Module['pressControl'](control.id);
      });
      // A screen reader may move the page's focus to the element: the window's focus
      // goes there instead, and the keyboard stays with the window.
      element.addEventListener('focus', function () {
        Module['focusControl'](control.id);
        screen().focus();
      });
    } else {
      element = document.createElement('div');
      if (control.kind === 'img')
        element.setAttribute('role', 'img');
    }
    element.id = 'control-' + control.id;
    return element;
  }

  function setAttribute(element, name, value) {
    if (!value)
      element.removeAttribute(name);
    else if (element.getAttribute(name) !== value)
      element.setAttribute(name, value);
  }

  return {
    update: function (controls) {
      Module['qtWindow'].adopt();
      const shown = controls.map(function (control) {
        let element = elements.get(control.id);
        if (!element) {
          element = make(control);
          elements.set(control.id, element);
        }
        if (control.kind === 'img')
          setAttribute(element, 'aria-label', control.name);
        else if (element.textContent !== control.name)
          element.textContent = control.name;
        setAttribute(element, 'aria-description', control.description);
        element.style.left = control.left + 'px';
        element.style.top = control.top + 'px';
        element.style.width = control.width + 'px';
        element.style.height = control.height + 'px';
        return element;
      });
      // Changed only where the controls changed, so that a screen reader keeps its place.
      const children = layer().children;
      if (shown.length !== children.length || shown.some(function (e, i) { return e !== children[i]; }))
        layer().replaceChildren.apply(layer(), shown);
      elements.forEach(function (element, id) {
        if (!shown.includes(element))
          elements.delete(id);
      });
      const focused = controls.find(function (control) { return control.focused; });
      setAttribute(screen(), 'aria-activedescendant', focused ? 'control-' + focused.id : '');
    },
  };
})();
