// SPDX-License-Identifier: GPL-3.0-or-later

// A whole face of the page's fonts/ folder, fetched for the program when a text it shows
// has letters that the faces it carries lack (PageFonts.cpp), and handed to it as bytes.
// A missing face, or a web page where the face was asked for, is given as nothing, and
// the program gives it no more thought.
Module['pageFonts'] = {
  fetch: function (name) {
    fetch(new URL('fonts/' + name + '.otf', document.baseURI).href).then(function (response) {
      const type = response.headers.get('Content-Type') || '';
      if (!response.ok || /^text\//i.test(type))
        throw new Error('no face');
      return response.arrayBuffer();
    }).then(function (face) {
      Module.pageFontArrived(name, new Uint8Array(face));
    }, function () {
      Module.pageFontArrived(name, new Uint8Array(0));
    });
  },
};
