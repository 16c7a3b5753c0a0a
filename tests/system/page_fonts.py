#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The faces the page carries for Chinese, Japanese and Korean have every letter of the
translation and of the tips shipped in that language: a letter a face lacks is drawn as
a blank gap.
  page_fonts.py <fonts folder> <translations folder> <tips folder>
Each face in the fonts folder is named by its language (ja.otf)."""
import os
import sys

from fontTools.ttLib import TTFont


def letters(path):
    with open(path, encoding='utf-8-sig') as text:
        return {c for c in text.read() if c.isprintable() and not c.isspace()}


def main():
    fonts, translations, tips = sys.argv[1:4]
    languages = sorted(name[:-4] for name in os.listdir(fonts) if name.endswith('.otf'))
    if not languages:
        print('FAIL: no face in %s' % fonts)
        return 1
    failed = False
    for language in languages:
        covered = set(map(chr, TTFont(os.path.join(fonts, language + '.otf')).getBestCmap()))
        for path in (os.path.join(tips, language + '.txt'),
                     os.path.join(translations, 'zorvantile_%s.ts' % language)):
            missing = sorted(letters(path) - covered)
            if missing:
                failed = True
                print('FAIL: %s lacks %d letters of %s: %s' % (
                    language + '.otf', len(missing), os.path.basename(path), ''.join(missing[:40])))
        print('%s: %d letters' % (language, len(covered)))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
