// SPDX-License-Identifier: GPL-3.0-or-later

#include "Display.h"

#include "Fonts.h"
#include "WebPage.h"

#include <QBuffer>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

using namespace Qt::StringLiterals;

// In a browser the display is the page's element for the window, which is always there.
// What the desktop takes from the system, the page lacks: fonts, pictures as mouse
// pointers, and a way out of the window for the keyboard.

namespace {

void setPagePointerStyle(const std::string &css)
{
    emscripten::val::module_property("qtWindow").call<void>("setPointer", css);
}

// The picture at the screen's own resolution, so that it stays sharp; the hot spot in
// the page's pixels.
void setPagePointer(const QPixmap &picture, const QPoint &hotSpot)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const std::string css = "image-set(url(data:image/png;base64," + png.toBase64().toStdString()
        + ") " + std::to_string(picture.devicePixelRatio()) + "x) " + std::to_string(hotSpot.x())
        + " " + std::to_string(hotSpot.y()) + ", pointer";
    setPagePointerStyle(css);
}

void setPagePointerToDefault()
{
    setPagePointerStyle("default");
}

// Qt 6.4 knows only the browser's named pointers and shows a picture pointer as the
// default one; later Qt shows the picture at one pixel a pixel, twice as large on a
// screen of twice the density. Once Qt has set its pointer on entering or leaving a
// widget, the page's pointer is set to the picture of the widget under the mouse, where
// it has one.
class PicturePointers : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() == QEvent::Enter || event->type() == QEvent::Leave)
            && watched->isWidgetType()) {
            if (event->type() == QEvent::Enter)
                entered = static_cast<QWidget *>(watched);
            QTimer::singleShot(0, this, &PicturePointers::follow);
        }
        return false;
    }

private:
    void follow()
    {
        QWidget *under = entered;
        while (under && !under->underMouse())
            under = under->parentWidget();
        // The pointer a widget shows is its own or else its nearest parent's.
        while (under && !under->testAttribute(Qt::WA_SetCursor))
            under = under->parentWidget();
        if (under && under->cursor().shape() == Qt::BitmapCursor) {
            shown = true;
            setPagePointer(under->cursor().pixmap(), under->cursor().hotSpot());
        } else if (shown) {
            shown = false;
            setPagePointerToDefault();
        }
    }

    QPointer<QWidget> entered;
    bool shown = false;
};

// Tab past the window's last control, or Shift+Tab before its first, is left to the
// browser, which moves on to the page's links: a window that kept every Tab for itself
// would hold a keyboard user in it. (An event left unaccepted goes back to the page.)
class TabOutOfTheWindow : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        // A key goes to the focused control first, then up to its parents, each of which
        // would move the focus on Tab: once let go, it is kept from all of them. (The
        // next key may come in the same place in memory; the focused control sees it
        // first, and forgets this one.)
        if (watched != QApplication::focusWidget()) {
            if (event != letGo)
                return false;
            event->ignore();
            return true;
        }
        letGo = nullptr;
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool shift = key->modifiers() & Qt::ShiftModifier;
        const bool forward = key->key() == Qt::Key_Tab && !shift;
        const bool back = key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && shift);
        if (!forward && !back)
            return false;
        const QList<QWidget *> chain = tabChain(static_cast<QWidget *>(watched)->window());
        if (chain.isEmpty() || watched != (forward ? chain.last() : chain.first()))
            return false;
        letGo = event;
        event->ignore();
        return true;
    }

private:
    static QList<QWidget *> tabChain(QWidget *window)
    {
        QList<QWidget *> chain;
        for (QWidget *widget = window->nextInFocusChain(); widget && widget != window;
             widget = widget->nextInFocusChain()) {
            if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible()
                && widget->isEnabled())
                chain << widget;
        }
        return chain;
    }

    const QEvent *letGo = nullptr;
};

// Qt 6.8 makes a window in the page active as it is made, before it is shown, when the
// control given the focus is not shown yet either: Qt then gives the focus to the next
// control that can take it. It is given back as the window is shown.
class FocusKeptForShowing : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType() || !static_cast<QWidget *>(watched)->isWindow())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::WindowActivate && !window->isVisible()) {
            activated = window;
            meant = window->focusWidget();
        } else if (event->type() == QEvent::Show && window == activated) {
            activated = nullptr;
            if (meant)
                meant->setFocus(Qt::ActiveWindowFocusReason);
        }
        return false;
    }

private:
    QPointer<QWidget> activated;
    QPointer<QWidget> meant;
};

// The page's zoom or the screen's pixel ratio may change while the page is open (Ctrl +,
// the browser's window moved to another screen). Qt 6.4 follows only in part: it sizes
// the canvas anew when the page's size changes, and paints only the next change into a
// backing store it makes anew at the new ratio, leaving the rest of it black or stale.
// So the ratio is watched here: at each change of the page's size (a zoom) and of a media
// query of the ratio now (another screen), asked again after each change. At a new
// ratio, Qt sizes the canvas, each window is told as Qt tells it of a move to another
// screen (its pictures are chosen for the ratio), and each is repainted whole, every
// widget in it too: a window's own repaint leaves out the parts its children cover.
double ratioDrawn = 0;

void watchPixelRatio()
{
    using emscripten::val;
    ratioDrawn = val::global("devicePixelRatio").as<double>();
    val once = val::object();
    once.set("once", true);
    val::global("matchMedia")("(resolution: " + std::to_string(ratioDrawn) + "dppx)")
        .call<void>("addEventListener", std::string("change"),
                    val::module_property("pixelRatioMayHaveChanged"), once);
}

void pixelRatioMayHaveChanged(emscripten::val)
{
    using emscripten::val;
    if (val::global("devicePixelRatio").as<double>() == ratioDrawn)
        return;
    const val resizeScreens = val::module_property("qtResizeAllScreens");
    if (!resizeScreens.isUndefined())
        resizeScreens(val::null());
    for (QWidget *window : QApplication::topLevelWidgets()) {
        QEvent moved(QEvent::ScreenChangeInternal);
        QCoreApplication::sendEvent(window, &moved);
        window->update();
        for (QWidget *child : window->findChildren<QWidget *>())
            child->update();
    }
    watchPixelRatio();
}

} // namespace

EMSCRIPTEN_BINDINGS(display)
{
    emscripten::function("pixelRatioMayHaveChanged", &pixelRatioMayHaveChanged);
}

std::unique_ptr<QApplication> connectToDisplay(int &argc, char **argv, const QtCommandLine &)
{
    // The window has nothing to type into. Qt's input method for the browser, which Qt 6.8
    // makes for every screen and Qt 6.4 for touch screens, gives the keyboard to a hidden
    // text field at the page's end, away from the window's element, that screen readers
    // would call a text field. An input method of a name that none has leaves Qt without
    // one, its keys coming from the window.
    qputenv("QT_IM_MODULE", "none");
    auto application = std::make_unique<QApplication>(argc, argv);
    useWindowFonts();
    // A browser gives Qt no system fonts, so the rest of the page's window (the message
    // box) is drawn in the window's.
    QApplication::setFont(QFont(u"Liberation Sans"_s, 9));
    application->installEventFilter(new PicturePointers(application.get()));
    application->installEventFilter(new TabOutOfTheWindow(application.get()));
    application->installEventFilter(new FocusKeptForShowing(application.get()));
    emscripten::val::global("window").call<void>(
        "addEventListener", std::string("resize"),
        emscripten::val::module_property("pixelRatioMayHaveChanged"));
    watchPixelRatio();
    return application;
}
