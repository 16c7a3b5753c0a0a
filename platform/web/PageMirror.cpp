// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageMirror.h"

#include <QAccessible>
#include <QEvent>
#include <QGuiApplication>
#include <QRect>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using emscripten::val;

val controlsInPage()
{
    return val::module_property("controlsInPage");
}

// What the page makes of a control, by its role; nothing for the parts of the window
// that hold no words a learner reads or presses (the card's frame).
const char *kindOf(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
        return "button";
    case QAccessible::StaticText:
        return "text";
    case QAccessible::Graphic:
        return "img";
    default:
        return nullptr;
    }
}

// A screen reader's press on a control of the page, as the program's own screen
// readers press it on the desktop: through the control's accessible action.
void doAction(QAccessible::Id id, const QString &action)
{
    // The id comes from the page: only a control that exists now is acted on.
    QAccessibleInterface *control = QAccessible::accessibleInterface(id);
    if (control && control->isValid() && control->actionInterface()
        && control->actionInterface()->actionNames().contains(action))
        control->actionInterface()->doAction(action);
}

void pressControl(QAccessible::Id id)
{
    doAction(id, QAccessibleActionInterface::pressAction());
}

void focusControl(QAccessible::Id id)
{
    doAction(id, QAccessibleActionInterface::setFocusAction());
}

} // namespace

EMSCRIPTEN_BINDINGS(page_mirror)
{
    emscripten::function("pressControl", &pressControl);
    emscripten::function("focusControl", &focusControl);
}

PageMirror::PageMirror(QObject *window)
    : QObject(window)
    , window(window)
{
    window->installEventFilter(this);
    // Queued: the signal comes before the control knows that it has the focus.
    connect(qGuiApp, &QGuiApplication::focusObjectChanged, this, &PageMirror::update,
            Qt::QueuedConnection);
}

bool PageMirror::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window && event->type() == QEvent::Show)
        update();
    return false;
}

void PageMirror::update()
{
    // A window not shown yet has no controls to show; its showing brings them.
    QAccessibleInterface *top = QAccessible::queryAccessibleInterface(window);
    if (!top || top->state().invisible)
        return;
    struct Control
    {
        QRect place;
        val item;
    };
    std::vector<Control> controls;
    const QPoint origin = top->rect().topLeft();
    for (int i = 0; i < top->childCount(); ++i) {
        QAccessibleInterface *child = top->child(i);
        if (!child || child->state().invisible)
            continue;
        const char *kind = kindOf(child->role());
        const QString name = child->text(QAccessible::Name);
        if (!kind || name.isEmpty())
            continue;
        const QRect place = child->rect().translated(-origin);
        val item = val::object();
        item.set("id", QAccessible::uniqueId(child));
        item.set("kind", std::string(kind));
        item.set("name", name.toStdString());
        item.set("description", child->text(QAccessible::Description).toStdString());
        item.set("focused", bool(child->state().focused));
        item.set("left", place.x());
        item.set("top", place.y());
        item.set("width", place.width());
        item.set("height", place.height());
        controls.push_back({place, item});
    }
    // Reading order: line by line from the top, each line from the left.
    std::stable_sort(controls.begin(), controls.end(), [](const Control &a, const Control &b) {
        return std::pair(a.place.top(), a.place.left()) < std::pair(b.place.top(), b.place.left());
    });
    val items = val::array();
    for (const Control &control : controls)
        items.call<void>("push", control.item);
    controlsInPage().call<void>("update", items);
}
