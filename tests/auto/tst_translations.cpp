// SPDX-License-Identifier: GPL-3.0-or-later

// The program in each language it ships: the translation chosen from the user's
// languages, every text translated with its placeholders, every text of the window in its
// place at the window's fixed sizes, and the card read aloud in the language.
// Set ZORVANTILE_SCREENSHOT_DIR to a folder to keep a picture of the window in each
// language there.

#include "FormDriver.h"
#include "ProductIdentity.h"
#include "ProductInfo.h"
#include "ShippedLanguages.h"
#include "Translations.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QLabel>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QXmlStreamReader>

#include <set>

using namespace Qt::StringLiterals;

namespace {

const QString translationsFolder = QStringLiteral(ZORVANTILE_SOURCE_DIR "/translations");

// The labels whose captions are words, which the translations change.
const char *const wordLabels[] = {"clickBelow", "binaryLabel", "decimalLabel", "tip", "appInfo"};

std::set<QString> placeholders(const QString &text)
{
    std::set<QString> found;
    static const QRegularExpression placeholder(u"%[1-9]"_s);
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// The characters of the text that no font on this machine can draw, in the font given.
QString undrawable(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QString missing;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        if (run.glyphIndexes().contains(0))
            missing += run.rawFont().familyName() + u' ';
    }
    return missing;
}

// The rectangle the text takes in the label, laid out as the label lays out plain text:
// from its top-left corner, wrapped at spaces to its width.
QRect textArea(const QLabel &label)
{
    const int flags = Qt::AlignLeft | Qt::AlignTop | (label.wordWrap() ? Qt::TextWordWrap : 0);
    return QFontMetrics(label.font())
        .boundingRect(QRect(0, 0, label.width(), 10000), flags, label.text());
}

// The lines of the label's text as the label wraps them.
QStringList wrappedLines(const QLabel &label)
{
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(label.width());
    layout.endLayout();
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i)
        lines << label.text().mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength());
    return lines;
}

// Whether any pixel of the label's last column or last row differs from its background:
// a text cut off at an edge leaves ink there.
bool inkOnTheFarEdges(QLabel &label)
{
    const QImage picture = label.grab().toImage();
    const QRgb background = label.palette().color(label.backgroundRole()).rgb();
    for (int y = 0; y < picture.height(); ++y) {
        if (picture.pixel(picture.width() - 1, y) != background)
            return true;
    }
    for (int x = 0; x < picture.width(); ++x) {
        if (picture.pixel(x, picture.height() - 1) != background)
            return true;
    }
    return false;
}

// The lines of a shipped tips file: UTF-8, each line ended.
QStringList shippedTips(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8(file.readAll());
    if (utf8.hasError() || !text.endsWith(u'\n'))
        qFatal("%s is not UTF-8 text with every line ended", qPrintable(path));
    text.chop(1);
    return text.split(u'\n');
}

// The numbers of a tip that hold a digit (1E, 225, 0011), in order of size: a
// translation may put them in another order but must not change one.
QStringList numbersOf(const QString &tip)
{
    static const QRegularExpression number(
        u"(?<![A-Za-z\\x{C0}-\\x{24F}])[0-9A-F]*[0-9][0-9A-F]*(?![A-Za-z\\x{C0}-\\x{24F}])"_s);
    QStringList numbers;
    for (const QRegularExpressionMatch &match : number.globalMatch(tip))
        numbers << match.captured();
    numbers.sort();
    return numbers;
}

QMap<QString, QRect> controlPlaces(const mainForm &form)
{
    QMap<QString, QRect> places;
    for (const QWidget *control : form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        places.insert(control->objectName(), control->geometry());
    return places;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { applyProductIdentity(); }

    void chosenFromTheUsersLanguages_data();
    void chosenFromTheUsersLanguages();

    void everyTextIsTranslated_data();
    void everyTextIsTranslated();

    void windowTextsFitTheirPlaces_data();
    void windowTextsFitTheirPlaces();

    void theCardIsReadInTheLanguage_data();
    void theCardIsReadInTheLanguage();

    void shippedTipsSayTheSameInEveryLanguage_data();
    void shippedTipsSayTheSameInEveryLanguage();
};

void TestTranslations::chosenFromTheUsersLanguages_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("chosen"); // empty: English, no translation

    QTest::newRow("German") << QStringList {u"de-DE"_s} << u"de"_s;
    QTest::newRow("German of Austria") << QStringList {u"de-AT"_s} << u"de"_s;
    QTest::newRow("French of Canada") << QStringList {u"fr-CA"_s} << u"fr"_s;
    QTest::newRow("Spanish") << QStringList {u"es-ES"_s} << u"es"_s;
    QTest::newRow("Brazilian Portuguese") << QStringList {u"pt-BR"_s} << u"pt_BR"_s;
    QTest::newRow("European Portuguese") << QStringList {u"pt-PT"_s} << u"pt_PT"_s;
    QTest::newRow("Ukrainian") << QStringList {u"uk-UA"_s} << u"uk"_s;
    QTest::newRow("Simplified Chinese") << QStringList {u"zh-CN"_s} << u"zh_CN"_s;
    QTest::newRow("untranslated first, French next")
        << QStringList {u"sv-SE"_s, u"fr-FR"_s} << u"fr"_s;
    QTest::newRow("English first, German next")
        << QStringList {u"en-GB"_s, u"de-DE"_s} << QString();
    // Another region of a language and script the program has.
    QTest::newRow("Chinese of Singapore") << QStringList {u"zh-SG"_s} << u"zh_CN"_s;
    QTest::newRow("Traditional Chinese") << QStringList {u"zh-TW"_s} << u"zh_TW"_s;
    // Hong Kong writes Chinese in Taiwan's script, not in China's.
    QTest::newRow("Chinese of Hong Kong") << QStringList {u"zh-HK"_s} << u"zh_TW"_s;
    QTest::newRow("Japanese") << QStringList {u"ja-JP"_s} << u"ja"_s;
    QTest::newRow("Korean") << QStringList {u"ko-KR"_s} << u"ko"_s;
    // Codes Qt does not know are passed over, not taken for English; Qt puts "C" after
    // each in the system's list (LANGUAGE=crh:de).
    QTest::newRow("unknown code, German next")
        << QStringList {u"crh"_s, u"C"_s, u"de"_s, u"de-DE"_s} << u"de"_s;
    QTest::newRow("undetermined, French next") << QStringList {u"und"_s, u"fr"_s} << u"fr"_s;
    QTest::newRow("untranslated only") << QStringList {u"sv-SE"_s, u"fi-FI"_s} << QString();
    QTest::newRow("C locale") << QStringList {u"C"_s} << QString();
    QTest::newRow("none") << QStringList() << QString();
}

void TestTranslations::chosenFromTheUsersLanguages()
{
    QFETCH(QStringList, preferred);
    QFETCH(QString, chosen);

    const Translations translations(preferred);
    QCOMPARE(translations.language(), chosen);
    const QString binary = QCoreApplication::translate("mainForm", "Binary:");
    if (chosen.isEmpty())
        QCOMPARE(binary, u"Binary:"_s);
    else
        QVERIFY2(binary != u"Binary:", qPrintable(binary));

    // Qt's own words come in the same language, where Qt's translations are installed.
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    const QString qtTranslation
        = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_%1.qm"_s.arg(chosen);
    if (chosen.isEmpty())
        QCOMPARE(cancel, u"Cancel"_s);
    else if (QFile::exists(qtTranslation))
        QVERIFY2(cancel != u"Cancel", qPrintable(cancel));
}

void TestTranslations::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    QStringList inFolder;
    for (const QString &file : QDir(translationsFolder).entryList({u"*.ts"_s}, QDir::Files))
        inFolder << file.sliced(qsizetype(sizeof("zorvantile_") - 1)).chopped(3);
    // A translation left out of the build's list would never reach a user.
    QCOMPARE(inFolder, shippedLanguages());
    for (const QString &language : inFolder)
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::everyTextIsTranslated()
{
    QFETCH(QString, language);
    QFile file(translationsFolder + u"/zorvantile_%1.ts"_s.arg(language));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader ts(&file);
    int messages = 0;
    QString context;
    QString source;
    while (!ts.atEnd()) {
        if (ts.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (ts.name() == u"TS") {
            // The desktop entry and the metadata name the language as the file says it.
            QCOMPARE(ts.attributes().value(u"language"_s).toString(), language);
            QCOMPARE(ts.attributes().value(u"sourcelanguage"_s).toString(), u"en"_s);
        } else if (ts.name() == u"name") {
            context = ts.readElementText();
        } else if (ts.name() == u"source") {
            source = ts.readElementText();
        } else if (ts.name() == u"translation") {
            const QStringView state = ts.attributes().value(u"type"_s);
            if (state == u"vanished" || state == u"obsolete")
                continue;
            const QString translation = ts.readElementText();
            const QString where = u"%1 \"%2\": \"%3\""_s.arg(context, source, translation);
            QVERIFY2(state.isEmpty() && !translation.isEmpty(),
                     qPrintable(u"unfinished: "_s + where));
            // The web address, the card, the answer: each placeholder kept.
            QVERIFY2(placeholders(translation) == placeholders(source),
                     qPrintable(u"placeholders differ: "_s + where));
            // The labels of the window break lines themselves.
            QVERIFY2(!translation.contains(u'\n'), qPrintable(u"line break in "_s + where));
            ++messages;
        }
    }
    QVERIFY2(!ts.hasError(), qPrintable(ts.errorString()));
    QVERIFY(messages > 0);
}

void TestTranslations::windowTextsFitTheirPlaces_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString(); // the measure, for comparison
    for (const QString &language : shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::windowTextsFitTheirPlaces()
{
    QFETCH(QString, language);

    QMap<QString, QRect> englishPlaces;
    {
        FormDriver english;
        englishPlaces = controlPlaces(english.form());
    }
    const Translations translations(language.isEmpty() ? QStringList() : QStringList {language});
    QCOMPARE(translations.language(), language);
    FormDriver driver(u"00"_s + u"FF"_s);
    driver.click("operationButton"); // x: F x F, the widest answer
    driver.click("result");
    QCOMPARE(driver.caption("result"), u"E1"_s); // the card's captions stay as they are
    QCOMPARE(driver.caption("operationButton"), u"x"_s);
    // At the window's fixed sizes: nothing moved or grew to make room.
    QCOMPARE(driver.form().size(), QSize(472, 365));
    QCOMPARE(controlPlaces(driver.form()), englishPlaces);

    for (const char *name : wordLabels) {
        auto *label = driver.form().findChild<QLabel *>(QLatin1String(name));
        QVERIFY(label);
        const QString text = label->text();
        const QString missing = undrawable(text, label->font());
        if (!missing.isEmpty())
            QSKIP(qPrintable(u"no font here draws all of \"%1\" (%2); for Chinese, Debian's "
                             "fonts-noto-cjk"_s.arg(text, missing)));
        const QRect area = textArea(*label);
        qInfo("%s: \"%s\" takes %dx%d of %dx%d", name, qPrintable(text), area.width(),
              area.height(), label->width(), label->height());
        QVERIFY2(area.width() <= label->width() && area.height() <= label->height(),
                 qPrintable(u"%1: \"%2\" is cut off"_s.arg(QLatin1String(name), text)));
        QVERIFY2(!inkOnTheFarEdges(*label),
                 qPrintable(u"%1: \"%2\" touches the edge"_s.arg(QLatin1String(name), text)));
    }

    // The web address stays whole, to be read and typed.
    const QStringList tipLines = wrappedLines(*driver.form().findChild<QLabel *>(u"tip"_s));
    QVERIFY2(!tipLines.filter(QLatin1String(ProductInfo::webAddress)).isEmpty(),
             qPrintable(tipLines.join(u" | "_s)));

    const QString folder = qEnvironmentVariable("ZORVANTILE_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        const QString name = language.isEmpty() ? u"en"_s : language;
        QVERIFY(driver.form().grab().save(folder + u"/window-%1.png"_s.arg(name)));
    }
}

void TestTranslations::theCardIsReadInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("operationName");
    QTest::addColumn<QString>("answerDescription");

    QTest::newRow("de") << u"de"_s << u"B7"_s << u"mal"_s
                        << u"B, mal 7, gleich hexadezimal 4D, binär 0 1 0 0 1 1 0 1, dezimal 77. "
                           "Klicken Sie, um eine neue Karte zu ziehen."_s;
    // Portuguese speech reads the E of E1 as "and": the letter stands apart.
    QTest::newRow("pt_BR") << u"pt_BR"_s << u"FF"_s << u"vezes"_s
                           << u"F, vezes F, igual a: hexadecimal E, 1, binário 1 1 1 0 0 0 0 1, "
                              "decimal 225. Clique para sortear um novo cartão."_s;
    // Spanish speech reads an A or E inside a clause as the word a or e: the answer's
    // number system comes first, and a comma parts the letter from its neighbour.
    QTest::newRow("es") << u"es"_s << u"76"_s << u"por"_s
                        << u"7, por 6, igual a: hexadecimal 2, A, binario 0 0 1 0 1 0 1 0, "
                           "decimal 42. Haz clic para sacar una tarjeta nueva."_s;
    // French speech says six and huit short before another digit: the digits stand apart.
    QTest::newRow("fr") << u"fr"_s << u"9B"_s << u"fois"_s
                        << u"9, fois B, égale en hexadécimal 6, 3, en binaire 0 1 1 0 0 0 1 1, "
                           "en décimal 99. Cliquez pour tirer une nouvelle carte."_s;
    QTest::newRow("zh_CN") << u"zh_CN"_s << u"C5"_s << u"乘"_s
                           << u"C，乘 5，等于十六进制 3C，二进制 0 0 1 1 1 1 0 0，十进制 60。"
                              "点击换一张新卡片。"_s;
}

void TestTranslations::theCardIsReadInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, digits);
    QFETCH(QString, operationName);
    QFETCH(QString, answerDescription);

    const Translations translations({language});
    FormDriver driver(u"00"_s + digits);
    driver.click("operationButton");
    const QWidget *operation = driver.form().findChild<QWidget *>(u"operationButton"_s);
    QCOMPARE(operation->accessibleName(), operationName);
    driver.click("result");
    const QWidget *result = driver.form().findChild<QWidget *>(u"result"_s);
    QCOMPARE(result->accessibleDescription(), answerDescription);
    QCOMPARE(result->accessibleName(), QCoreApplication::translate("mainForm", "Answer"));
    QVERIFY(result->accessibleName() != u"Answer");
}

void TestTranslations::shippedTipsSayTheSameInEveryLanguage_data()
{
    QTest::addColumn<QString>("language"); // empty: English
    QTest::newRow("en") << QString();
    for (const QString &language : shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The tips that come with the program, as each language's learner sees them: line for
// line the English ones with the same numbers, each shown whole in the window.
void TestTranslations::shippedTipsSayTheSameInEveryLanguage()
{
    QFETCH(QString, language);
    const QString resources = QStringLiteral(ZORVANTILE_SOURCE_DIR "/resources");
    const QString path = language.isEmpty() ? resources + u"/tips.txt"_s
                                            : resources + u"/tips/%1.txt"_s.arg(language);
    const QStringList english = shippedTips(resources + u"/tips.txt"_s);
    const QStringList tips = shippedTips(path);
    QCOMPARE(tips.size(), english.size());
    for (qsizetype i = 0; i < tips.size(); ++i) {
        QVERIFY2(!tips[i].isEmpty() && tips[i] == tips[i].trimmed(),
                 qPrintable(u"line %1: \"%2\""_s.arg(i + 1).arg(tips[i])));
        QVERIFY2(numbersOf(tips[i]) == numbersOf(english[i]),
                 qPrintable(u"line %1 has other numbers than the English: \"%2\""_s.arg(i + 1).arg(
                     tips[i])));
    }

    const Translations translations(language.isEmpty() ? QStringList() : QStringList {language});
    QTemporaryDir programFolder;
    QVERIFY(QFile::copy(path, programFolder.filePath(u"tips.txt"_s)));
    FormDriver driver(QString(), programFolder.path());
    auto *label = driver.form().findChild<QLabel *>(u"tip"_s);
    QVERIFY(label);
    for (const QString &tip : tips) {
        QCOMPARE(driver.revealTip(), QCoreApplication::translate("mainForm", "Tip: ") + tip);
        const QString missing = undrawable(label->text(), label->font());
        if (!missing.isEmpty())
            QSKIP(qPrintable(u"no font here draws all of \"%1\" (%2); for Chinese, Debian's "
                             "fonts-noto-cjk"_s.arg(label->text(), missing)));
        const QRect area = textArea(*label);
        // Wrapped, a line may end at the label's right edge, as any tip's may: what counts
        // is that no line is lost below.
        QVERIFY2(area.width() <= label->width() && area.height() <= label->height(),
                 qPrintable(u"\"%1\" is cut off"_s.arg(label->text())));
    }
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
