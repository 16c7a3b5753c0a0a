// SPDX-License-Identifier: GPL-3.0-or-later

// Build tool: the desktop entry or the AppStream metadata with its translations.
//   translate_metadata <english file> <translated file> <translation.qm>...
// Copies the English file, and after each line of a text that translators translate
// adds the same line in each language whose translation has it: "Comment[de]=..." in a
// desktop entry (.desktop), <summary xml:lang="de">...</summary> in the metadata (.xml),
// and the screenshot of each language's window beside the English one.
// The texts come from the program's own translations, so translators work in one place.

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Every text of the two files that is translated. A line to translate whose text is not
// here stops the build, so that no text is left out of the translators' files.
const char *const translatedTexts[] = {
    //: The desktop entry's generic name: what the program is, shown in menus beside or
    //: instead of its name.
    QT_TRANSLATE_NOOP("Metadata", "Hexadecimal Flash Cards"),
    //: The desktop entry's comment, shown as a tooltip in menus.
    QT_TRANSLATE_NOOP("Metadata", "Learn hexadecimal addition and multiplication with flash cards"),
    //: Words that find the program in a menu's search: separated and ended by semicolons,
    //: with no space after a semicolon. English words that learners search for may stay.
    QT_TRANSLATE_NOOP("Metadata", "hexadecimal;binary;arithmetic;flash cards;"),
    //: The one-line summary that software centres show under the program's name.
    QT_TRANSLATE_NOOP("Metadata", "Flash cards for hexadecimal addition and multiplication"),
    //: The description in software centres.
    QT_TRANSLATE_NOOP("Metadata",
                      "Each card shows two hexadecimal digits and an operation, plus or times. "
                      "Work the answer out, then click the answer button to see it in "
                      "hexadecimal, binary and decimal, together with a tip on hexadecimal and "
                      "binary arithmetic."),
    //: The caption of the screenshot in software centres.
    QT_TRANSLATE_NOOP("Metadata",
                      "A card with its answer: C times 5 is 3C, binary 00111100, decimal 60"),
};

struct Language
{
    QString code; // as both files name it: de, pt_BR
    std::unique_ptr<QTranslator> translator;
};

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "translate_metadata: %s\n", qPrintable(message));
    std::exit(1);
}

bool isTranslated(const QString &text)
{
    for (const char *known : translatedTexts) {
        if (text == QLatin1String(known))
            return true;
    }
    return false;
}

// The lines of one language for an English line, or none when the line is not one to
// translate or the language has no translation of it.
using Translate = QStringList (*)(const QString &line, const std::vector<Language> &languages);

QStringList translatedDesktopLines(const QString &line, const std::vector<Language> &languages)
{
    static const QRegularExpression translatedKey(u"^(GenericName|Comment|Keywords)=(.*)$"_s);
    const QRegularExpressionMatch match = translatedKey.match(line);
    if (!match.hasMatch())
        return {};
    if (!isTranslated(match.captured(2)))
        fail(u"\"%1\" is not among the translated texts"_s.arg(match.captured(2)));
    QStringList lines;
    for (const Language &language : languages) {
        const QString translation
            = language.translator->translate("Metadata", match.captured(2).toUtf8().constData());
        if (!translation.isEmpty())
            lines << u"%1[%2]=%3"_s.arg(match.captured(1), language.code, translation);
    }
    return lines;
}

QStringList translatedXmlLines(const QString &line, const std::vector<Language> &languages)
{
    // The screenshot of the English window, <image>...-en.png</image>: each language's
    // own, as the build's screenshots target names them.
    static const QRegularExpression screenshot(u"^(\\s*)<image>([^<&]*-)en\\.png</image>$"_s);
    if (const QRegularExpressionMatch match = screenshot.match(line); match.hasMatch()) {
        QStringList lines;
        for (const Language &language : languages)
            lines << u"%1<image xml:lang=\"%2\">%3%2.png</image>"_s.arg(
                match.captured(1), language.code, match.captured(2));
        return lines;
    }

    // One element on one line; its text holds no markup.
    static const QRegularExpression translatedElement(
        u"^(\\s*)<(summary|p|caption)>([^<&]*)</\\2>$"_s);
    const QRegularExpressionMatch match = translatedElement.match(line);
    if (!match.hasMatch())
        return {};
    if (!isTranslated(match.captured(3)))
        fail(u"\"%1\" is not among the translated texts"_s.arg(match.captured(3)));
    QStringList lines;
    for (const Language &language : languages) {
        const QString translation
            = language.translator->translate("Metadata", match.captured(3).toUtf8().constData());
        if (!translation.isEmpty())
            lines << u"%1<%2 xml:lang=\"%3\">%4</%2>"_s.arg(
                match.captured(1), match.captured(2), language.code, translation.toHtmlEscaped());
    }
    return lines;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3)
        fail(u"usage: translate_metadata <english file> <translated file> <translation.qm>..."_s);

    std::vector<Language> languages;
    for (const QString &file : arguments.mid(3)) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(file))
            fail(u"cannot read the translation %1"_s.arg(file));
        languages.push_back({translator->language(), std::move(translator)});
    }

    QFile english(arguments[1]);
    if (!english.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(u"cannot read %1"_s.arg(english.fileName()));
    const Translate translate
        = arguments[1].endsWith(u".xml") ? translatedXmlLines : translatedDesktopLines;
    QStringList out;
    for (const QString &line : QString::fromUtf8(english.readAll()).split(u'\n')) {
        out << line;
        out << translate(line, languages);
    }

    QFile translated(arguments[2]);
    if (!translated.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)
        || translated.write(out.join(u'\n').toUtf8()) < 0 || !translated.flush())
        fail(u"cannot write %1"_s.arg(translated.fileName()));
    return 0;
}
