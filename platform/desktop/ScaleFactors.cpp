// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScaleFactors.h"

#include <QByteArrayList>

// Works entry by entry between semicolons, so order, screen names and empty entries survive.
QByteArray factorsAtLeastOne(QByteArrayView factors)
{
    QByteArrayList entries = factors.toByteArray().split(';');
    for (QByteArray &entry : entries) {
        const qsizetype equals = entry.indexOf('=');
        bool isNumber = false;
        // With no '=', equals is -1, so "0.75" is parsed from index 0 and becomes "1".
        const double factor = entry.sliced(equals + 1).toDouble(&isNumber);
        if (isNumber && factor > 0 && factor < 1)
            entry = entry.first(equals + 1) + '1';
    }
    return entries.join(';');
}
