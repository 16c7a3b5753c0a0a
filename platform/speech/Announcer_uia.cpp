// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"

#include <QWidget>

using namespace Qt::StringLiterals;

Announcer::Announcer(QWidget *window)
    : QObject(window)
{ }

Announcer::~Announcer() = default;

// Qt raises a UI Automation notification (UiaRaiseNotificationEvent, important) from the
// element of the object named, here the window: its element carries the window's handle,
// so NVDA, Narrator and JAWS can tie it to the program. Qt 6.8 raises one for an
// announcement; before it, for a value change whose value is text (and where Windows is
// older than 10 1709, it reports a changed value instead).
void Announcer::announce(const QString &text, const QString &moreText)
{
    said = text;
    saidAfter = moreText;
    const QString both = moreText.isEmpty() ? text : text + u". "_s + moreText;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent notification(parent(), both); // the window
    notification.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
#else
    QAccessibleValueChangeEvent notification(parent(), both);
#endif
    QAccessible::updateAccessibility(&notification);
}

void withholdBrokenTextChangeEvents() { }

void announceInLanguage(const QString &) { }
