// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"

#include "PageFonts.h"
#include "PageMirror.h"
#include "WebPage.h"

#include <QWidget>

// In a browser Qt gives the canvas no accessibility: the page's live region carries
// the news, which screen readers read out when it changes, and the page's mirror of
// the window's controls is brought up to date with what the news is about. The news is
// what the window has just shown (a card, an answer, a tip): the page makes sure that
// its fonts draw every letter of it.

Announcer::Announcer(QWidget *window)
    : QObject(window)
    , mirror(new PageMirror(window))
{ }

Announcer::~Announcer() = default;

void Announcer::announce(const QString &text, const QString &moreText)
{
    said = text;
    saidAfter = moreText;
    sayInPage(text, moreText);
    mirror->update();
    drawEveryLetterOf(text + moreText);
}

void withholdBrokenTextChangeEvents() { }

void announceInLanguage(const QString &language)
{
    setPageLanguage(language);
}
