// SPDX-License-Identifier: GPL-3.0-or-later

#include "WebPage.h"

#include <emscripten/val.h>

#include <string>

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
    for (const char *id : {"speech", "farewell"})
        element(id).set("lang", tag);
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
