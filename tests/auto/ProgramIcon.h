// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPainter>

// The program icon from its source, 32 x 32 pixels with its transparency.
inline QImage programIcon()
{
    return QImage(QStringLiteral(ZORVANTILE_SOURCE_DIR "/resources/zorvantile.xpm"))
        .convertToFormat(QImage::Format_ARGB32);
}

// The program icon as the window shows it: drawn over the white background.
inline QImage iconOnWhite()
{
    QImage icon(32, 32, QImage::Format_RGB32);
    icon.fill(Qt::white);
    QPainter(&icon).drawImage(0, 0, programIcon());
    return icon;
}
