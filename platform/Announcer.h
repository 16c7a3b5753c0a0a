#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>

class QWidget;

// Speaks through the screen reader without showing anything. A screen reader tells a
// notification as soon as it appears, wherever the focus is. This is one that exists
// for assistive technology alone: no widget, nothing drawn, only the news that it
// appeared, once for each text. Its name is said first, its description after.
class Announcer : public QObject
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *window);
    ~Announcer() override;

    void announce(const QString &text, const QString &moreText = QString());

    QString text() const { return said; }
    QString moreText() const { return saidAfter; }

private:
    QString said;
    QString saidAfter;
    QAccessible::Id id;
};

// Qt 6.4's AT-SPI bridge sends a changed name or description with the object itself
// where the new text belongs; Orca then says nothing and logs an error, and may keep
// the old text. Screen readers read the current text whenever they present a control,
// so these events are better not sent at all. Call once, after the application exists.
void withholdBrokenTextChangeEvents();
