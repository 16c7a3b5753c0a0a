// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// An outlined rectangle, transparent inside. The outline is three pixels wide and
// centred on the rectangle's edge, so the widget reaches one pixel past the rectangle
// on every side.
class RectangleShape : public QWidget
{
    Q_OBJECT

public:
    explicit RectangleShape(QWidget *parent = nullptr);

    static constexpr int lineWidth = 3;

protected:
    void paintEvent(QPaintEvent *event) override;
};
