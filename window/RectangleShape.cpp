// SPDX-License-Identifier: GPL-3.0-or-later

#include "RectangleShape.h"

#include <QPainter>

RectangleShape::RectangleShape(QWidget *parent)
    : QWidget(parent)
{
    // The shape is scenery: clicks fall through to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RectangleShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor line = palette().color(QPalette::WindowText);
    const int w = width();
    const int h = height();
    painter.fillRect(0, 0, w, lineWidth, line);
    painter.fillRect(0, h - lineWidth, w, lineWidth, line);
    painter.fillRect(0, 0, lineWidth, h, line);
    painter.fillRect(w - lineWidth, 0, lineWidth, h, line);
}
