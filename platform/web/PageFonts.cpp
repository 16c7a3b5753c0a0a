// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageFonts.h"

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMap>
#include <QSet>
#include <QWidget>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString pageLanguage;
int languageFontId = -1; // the cut-down face of the page's language
QSet<QString> askedFor; // the whole faces fetched, or on their way

// Each face, by the language whose writing it draws, and its family.
const QMap<QString, QString> faceFamilies = {
    {u"ja"_s, u"Noto Sans CJK JP"_s},
    {u"ko"_s, u"Noto Sans CJK KR"_s},
    {u"zh_CN"_s, u"Noto Sans CJK SC"_s},
    {u"zh_TW"_s, u"Noto Sans CJK TC"_s},
};

// The face for a letter: Korean and Japanese by their own scripts; Chinese characters
// and the punctuation of these scripts as the page's language writes them, or else in
// Simplified Chinese. None for any other script: the page has no face for it.
QString faceFor(char32_t letter)
{
    switch (QChar::script(letter)) {
    case QChar::Script_Hangul:
        return u"ko"_s;
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
        return u"ja"_s;
    case QChar::Script_Han:
    case QChar::Script_Bopomofo:
        break;
    default:
        // CJK symbols and punctuation, and the full-width forms.
        if (!(letter >= 0x3000 && letter <= 0x303F) && !(letter >= 0xFF00 && letter <= 0xFFEF))
            return QString();
    }
    return faceFamilies.contains(pageLanguage) ? pageLanguage : u"zh_CN"_s;
}

void faceArrived(const std::string &name, const emscripten::val &bytes)
{
    const std::vector<char> face = emscripten::convertJSArrayToNumberVector<char>(bytes);
    const QString language = QString::fromStdString(name);
    if (face.empty())
        return;
    // The window's fonts (Fonts.h) name the face as their next choice, so that Qt looks
    // for any letter there that they lack.
    const QString family = faceFamilies.value(language);
    for (const QString &windowFamily : {u"Arial"_s, u"Liberation Sans"_s})
        QFont::insertSubstitution(windowFamily, family);
    if (QFontDatabase::addApplicationFontFromData(QByteArray(face.data(), qsizetype(face.size())))
        == -1)
        return;
    // The cut-down face of the same family makes way for the whole one.
    if (language == pageLanguage && languageFontId != -1) {
        QFontDatabase::removeApplicationFont(languageFontId);
        languageFontId = -1;
    }
    // Qt has let go of the fonts it had made; each text is laid out and drawn anew.
    for (QWidget *widget : QApplication::allWidgets()) {
        QEvent changed(QEvent::ApplicationFontChange);
        QCoreApplication::sendEvent(widget, &changed);
        widget->update();
    }
}

} // namespace

EMSCRIPTEN_BINDINGS(page_fonts)
{
    emscripten::function("pageFontArrived", &faceArrived);
}

void usePageLanguageFont(const QString &language)
{
    pageLanguage = language;
    const QString letters = u":/fonts/%1.otf"_s.arg(language);
    if (!language.isEmpty() && QFile::exists(letters))
        languageFontId = QFontDatabase::addApplicationFont(letters);
}

void drawEveryLetterOf(const QString &text)
{
    // The window's font (Fonts.h), with the faces Qt would draw its missing letters from.
    const QFontMetrics metrics {QFont(u"Arial"_s)};
    for (const char32_t letter : text.toUcs4()) {
        // The script first: cheap, and for most letters the end of it.
        const QString face = faceFor(letter);
        if (face.isEmpty() || askedFor.contains(face) || metrics.inFontUcs4(letter))
            continue;
        askedFor.insert(face);
        emscripten::val::module_property("pageFonts").call<void>("fetch", face.toStdString());
    }
}
