// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"

#include "PageMirror.h"
#include "WebPage.h"

#include <QWidget>

// In a browser Qt gives the canvas no accessibility: the page's live region carries
// the news, which screen readers read out when it changes, and the page's mirror of
// the window's controls is brought up to date with what the news is about.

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
}

void withholdBrokenTextChangeEvents() { }

void announceInLanguage(const QString &language)
{
    setPageLanguage(language);
}
