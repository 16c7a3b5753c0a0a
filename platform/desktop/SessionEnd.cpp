// SPDX-License-Identifier: GPL-3.0-or-later

#include "SessionEnd.h"

#include <QGuiApplication>

SessionEnd::SessionEnd()
{
    // A Qt without a session manager (the page's: a browser ends a page on its own) never
    // sees the session end.
#if QT_CONFIG(sessionmanager)
    // Direct, as Qt asks: the session manager's question is answered before it returns.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &SessionEnd::begin,
            Qt::DirectConnection);
#endif
}

void SessionEnd::begin()
{
    begun = true;
}
