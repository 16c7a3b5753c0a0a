#pragma once

#include <QImage>
#include <QPainter>

// The program icon as the window shows it: drawn from its source over the white
// background, at 32 x 32 pixels.
inline QImage iconOnWhite()
{
    QImage icon(32, 32, QImage::Format_RGB32);
    icon.fill(Qt::white);
    QPainter(&icon).drawImage(
        0, 0, QImage(QStringLiteral(ZORVANTILE_SOURCE_DIR "/resources/zorvantile.xpm")));
    return icon;
}
