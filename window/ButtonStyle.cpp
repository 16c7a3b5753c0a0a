// SPDX-License-Identifier: GPL-3.0-or-later

#include "ButtonStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

using namespace Qt::StringLiterals;

// Without the Windows style (a Qt built without it), the application's style serves.
ButtonStyle::ButtonStyle()
    : QProxyStyle(QStyleFactory::create(u"Windows"_s))
{ }

int ButtonStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                             const QWidget *widget) const
{
    if (metric == PM_ButtonDefaultIndicator)
        return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void ButtonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                QPainter *painter, const QWidget *widget) const
{
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QRect mark = option->rect;
    const QColor black = option->palette.color(QPalette::ButtonText);
    painter->fillRect(mark.left(), mark.top(), mark.width(), focusMarkWidth, black);
    painter->fillRect(mark.left(), mark.bottom() - focusMarkWidth + 1, mark.width(), focusMarkWidth,
                      black);
    painter->fillRect(mark.left(), mark.top(), focusMarkWidth, mark.height(), black);
    painter->fillRect(mark.right() - focusMarkWidth + 1, mark.top(), focusMarkWidth, mark.height(),
                      black);
}
