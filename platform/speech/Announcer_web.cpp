// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"

#include "WebPage.h"

#include <QWidget>

// In a browser Qt gives the canvas no accessibility: the page's live region carries
// the news, and screen readers read it out when it changes.

Announcer::Announcer(QWidget *window)
    : QObject(window)
{ }

Announcer::~Announcer() = default;

void Announcer::announce(const QString &text, const QString &moreText)
{
    said = text;
    saidAfter = moreText;
    sayInPage(text, moreText);
}

void withholdBrokenTextChangeEvents() { }

void announceInLanguage(const QString &language)
{
    setPageLanguage(language);
}
