// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"

#include <QWidget>

using namespace Qt::StringLiterals;

Announcer::Announcer(QWidget *window)
    : QObject(window)
{ }

Announcer::~Announcer() = default;

// Qt raises a UI Automation notification (UiaRaiseNotificationEvent, important, most
// recent) for a value change whose value is text, from the element of the object that
// changed. The window's element carries the window's handle, so NVDA, Narrator and JAWS
// can tie it to the program; where Windows is older than 10 1709, Qt reports a changed
// value instead.
void Announcer::announce(const QString &text, const QString &moreText)
{
    said = text;
    saidAfter = moreText;
    const QString both = moreText.isEmpty() ? text : text + u". "_s + moreText;
    QAccessibleValueChangeEvent notification(parent(), both); // the window
    QAccessible::updateAccessibility(&notification);
}

void withholdBrokenTextChangeEvents() { }

void announceInLanguage(const QString &) { }
