// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QWidget>

namespace {

// Qt's AT-SPI bridge connects to the accessibility bus while the program runs, after a
// round trip to the session bus, and drops every event that comes before. On a busy or
// slow machine the window can open and take the focus first: the screen reader then
// knows the program but not its window, and says nothing of the card. So when the
// bridge comes up with the window already active, the focus is told again: the screen
// reader says the focused button and its card (not the window's title, whose
// activation only Qt's own window events pass on).
class FocusRetold : public QObject, public QAccessible::ActivationObserver
{
public:
    explicit FocusRetold(QObject *parent)
        : QObject(parent)
    {
        QAccessible::installActivationObserver(this);
    }
    ~FocusRetold() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool active) override
    {
        const bool cameUp = active && !wasActive;
        wasActive = active;
        if (!cameUp)
            return;
        // The bridge registers the program on the bus only after telling its observers.
        QMetaObject::invokeMethod(
            this,
            [] {
                QWidget *focus = QApplication::focusWidget();
                if (!focus)
                    return; // the window's activation will be told as it comes
                QAccessibleEvent focused(focus, QAccessible::Focus);
                QAccessible::updateAccessibility(&focused);
            },
            Qt::QueuedConnection);
    }

private:
    bool wasActive = false;
};

class Notification : public QAccessibleObject
{
public:
    explicit Notification(Announcer *announcer)
        : QAccessibleObject(announcer)
    { }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

    QString text(QAccessible::Text kind) const override
    {
        const auto *announcer = static_cast<const Announcer *>(object());
        switch (kind) {
        case QAccessible::Name:
            return announcer->text();
        case QAccessible::Description:
            return announcer->moreText();
        default:
            return QString();
        }
    }
};

} // namespace

Announcer::Announcer(QWidget *window)
    : QObject(window)
    , id(QAccessible::registerAccessibleInterface(new Notification(this)))
{
    new FocusRetold(this);
}

Announcer::~Announcer()
{
    QAccessible::deleteAccessibleInterface(id);
}

void Announcer::announce(const QString &text, const QString &moreText)
{
    said = text;
    saidAfter = moreText;
    QAccessibleInterface *notification = QAccessible::accessibleInterface(id);
    // The new words first: a screen reader that keeps what it was told of an object
    // (Orca 48 does) would otherwise speak the last announcement again. Qt 6.4 passes
    // no text change on (withholdBrokenTextChangeEvents), and Orca 43 asks each time.
    QAccessibleEvent renamed(notification, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent redescribed(notification, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&redescribed);
    QAccessibleEvent appeared(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
}

#if defined(Q_OS_LINUX) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
namespace {

void withoutTextChanges(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::NameChanged
        || event->type() == QAccessible::DescriptionChanged)
        return;
    // Qt's own route to the platform is taken while no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(withoutTextChanges);
}

} // namespace

void withholdBrokenTextChangeEvents()
{
    QAccessible::installUpdateHandler(withoutTextChanges);
}
#else
void withholdBrokenTextChangeEvents() { }
#endif

void announceInLanguage(const QString &) { }
