// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// The look of the graphical buttons: Qt's classic Windows style, which paints the face
// in the button's own colour with a plain raised 3-D edge, changed in two ways. The
// edge lies on the button's bounds: the keyboard needs autoDefault, for which the
// style would otherwise keep a ring free for a default-button frame that this window
// never shows. The focus mark is a solid black frame two pixels wide, which stands out
// on the white face where the classic one-pixel dotted line hardly shows.
class ButtonStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ButtonStyle();

    static constexpr int focusMarkWidth = 2;

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
