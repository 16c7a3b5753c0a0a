// SPDX-License-Identifier: GPL-3.0-or-later

#include "SessionEnd.h"

#include <QGuiApplication>

SessionEnd::SessionEnd()
{
    // Direct, as Qt asks: the session manager's question is answered before it returns.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &SessionEnd::begin,
            Qt::DirectConnection);
}

void SessionEnd::begin()
{
    begun = true;
}
