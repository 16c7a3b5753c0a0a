// SPDX-License-Identifier: GPL-3.0-or-later

#include "WebPage.h"

#include "PageFonts.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <emscripten/val.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

using emscripten::val;

val element(const char *id)
{
    return val::global("document").call<val>("getElementById", std::string(id));
}

val paragraph(const QString &text)
{
    val p = val::global("document").call<val>("createElement", std::string("p"));
    p.set("textContent", text.toStdString());
    return p;
}

} // namespace

QString pageFolder()
{
    return QString::fromStdString(val::module_property("pageFiles").call<std::string>("folder"));
}

void sayInPage(const QString &text, const QString &moreText)
{
    val region = element("speech");
    // New paragraphs rather than changed text, so that the same words are read again.
    region.call<void>("replaceChildren", paragraph(text));
    if (!moreText.isEmpty())
        region.call<void>("append", paragraph(moreText));
}

void setPageLanguage(const QString &language)
{
    // Markup names languages as "pt-BR", translations as "pt_BR".
    const std::string tag = language.isEmpty()
        ? std::string("en")
        : QString(language).replace(u'_', u'-').toStdString();
    val document = val::global("document");
    document["documentElement"].set("lang", tag);

    // The letters of the language that the window's font lacks, where the page carries
    // them (Chinese, Japanese, Korean): Qt draws them from this font in its place.
    usePageLanguageFont(language);

    // The page's own words, in the program's language.
    const QString name = QGuiApplication::applicationDisplayName();
    //: The page's title in a browser; %1 is the program's name.
    const QString title = QCoreApplication::translate("WebPage", "%1 flash cards").arg(name);
    //: What a screen reader says of the window in the page, whose keyboard is the
    //: window's own; %1 is the program's name.
    const QString keys
        = QCoreApplication::translate(
              "WebPage",
              "%1 flash cards. Tab moves between the operation button and the answer "
              "button; Space or Return presses the one chosen.")
              .arg(name);
    //: The link under the window in the page to the licence texts of the program, of
    //: the Qt libraries and of the fonts that it is built with.
    const QString licences
        = QCoreApplication::translate("WebPage", "Licences of the program, Qt and the fonts");
    //: Shown in the page in place of the window when the program has ended; %1 is the
    //: program's name.
    const QString ended = QCoreApplication::translate("WebPage", "%1 has ended.").arg(name);
    document.set("title", title.toStdString());
    element("screen").call<void>("setAttribute", std::string("aria-label"), keys.toStdString());
    element("licences").set("textContent", licences.toStdString());
    element("window")["dataset"].set("ended", ended.toStdString());

    // The tips in the same language, where the page has them (web/files.js).
    val::module_property("pageFiles").call<void>("chooseTipsLanguage", language.toStdString());
}

void showFarewellInPage(const QString &text)
{
    val farewell = element("farewell");
    // The address is found in the text, so that a translation may put it anywhere.
    const QString address
        = QString::fromStdString(farewell["dataset"]["address"].as<std::string>());
    const qsizetype at = address.isEmpty() ? -1 : text.indexOf(address);
    if (at < 0) {
        farewell.set("textContent", text.toStdString());
        return;
    }
    val link = val::global("document").call<val>("createElement", std::string("a"));
    link.set("href", address.toStdString());
    link.set("textContent", address.toStdString());
    farewell.call<void>("replaceChildren", text.first(at).toStdString(), link,
                        text.sliced(at + address.size()).toStdString());
}
