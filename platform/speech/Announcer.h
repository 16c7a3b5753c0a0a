// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>

class PageMirror;
class QWidget;

// Speaks through the screen reader without showing anything and without moving the
// focus: a screen reader says the news at once, wherever the focus is, the text first
// and the more text after it. Each platform hands the news over in the form its screen
// readers speak:
// - Linux (AT-SPI): a notification object that exists for assistive technology alone
//   (no widget, nothing drawn) appears once for each text; Orca says its name, then its
//   description.
// - Windows (UI Automation): one notification raised by the window itself, so that the
//   screen reader can place it by the window's handle; both texts in one, since a later
//   notification of the same kind cuts off the one before.
// - A browser (WebAssembly): Qt gives the canvas no accessibility, so the texts go into
//   the page's live region, a paragraph each, which screen readers read when it changes,
//   and the page's mirror of the window's controls is brought up to date.
class Announcer : public QObject
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *window);
    ~Announcer() override;

    void announce(const QString &text, const QString &moreText = QString());

    QString text() const { return said; }
    QString moreText() const { return saidAfter; }

private:
    QString said;
    QString saidAfter;
#ifdef Q_OS_WASM
    PageMirror *mirror; // owned by the window
#else
    QAccessible::Id id = 0; // the notification object, where there is one
#endif
};

// Qt 6.4's AT-SPI bridge sends a changed name or description with the object itself
// where the new text belongs; Orca then says nothing and logs an error, and may keep
// the old text. Screen readers read the current text whenever they present a control,
// so these events are better not sent at all. Call once, after the application exists.
// Elsewhere it does nothing.
void withholdBrokenTextChangeEvents();

// The language that the announcements are written in, as its translation is named
// ("de", "pt_BR"; empty for English). A desktop screen reader takes it from the running
// program; a page has to say it in its markup, or the page's own language, English, is
// the voice its words are read in.
void announceInLanguage(const QString &language);
