// What a speech engine makes of the words the screen reader is given: every card and
// every answer goes through espeak-ng, in English and in the voice of each language the
// program is translated into, and its own phoneme output is read back.

#include "CardSpeech.h"
#include "ShippedLanguages.h"
#include "Translations.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// espeak-ng's phonemes for the text, all clauses on one line, stress marks left out.
QString phonemes(const QString &text, const QString &voice = QString())
{
    QStringList arguments {u"-q"_s, u"-x"_s, text};
    if (!voice.isEmpty())
        arguments << u"-v"_s << voice;
    QProcess espeak;
    espeak.start(u"espeak-ng"_s, arguments);
    if (!espeak.waitForFinished(30000) || espeak.exitCode() != 0)
        qFatal("espeak-ng failed");
    QString said = QString::fromUtf8(espeak.readAllStandardOutput()).simplified();
    said.remove(QRegularExpression(u"[',;_]"_s));
    return said;
}

// The words a digit is said as, stress marks left out; 4 takes a linking r before a vowel.
const QStringList digitNames {u"zi@roU"_s, u"w0n"_s,   u"tu:"_s, u"Tri:"_s, u"fo@r?-?"_s, u"faIv"_s,
                              u"sIks"_s,   u"sEv@n"_s, u"eIt"_s, u"naIn"_s, u"eI"_s,      u"bi:"_s,
                              u"si:"_s,    u"di:"_s,   u"i:"_s,  u"Ef"_s};

// Each digit said by its own name, one word each, and nothing else.
QString namesOf(const QString &hex)
{
    QStringList names;
    for (const QChar digit : hex)
        names << digitNames[digit.digitValue() >= 0 ? digit.digitValue()
                                                    : digit.unicode() - u'A' + 10];
    return names.join(u' ');
}

// How another language's voice says the card and the answer, as espeak-ng writes it with
// the marks of stress, pauses and syllable bounds left out (removeMarks). Every name is a
// pattern, as some sounds change before the next word (French liaison, Portuguese
// linking, Mandarin tone sandhi); each was checked by ear against the language's own
// name of the digit or letter.
struct Voice
{
    const char *language; // as the program's translation is named
    const char *voice; // espeak-ng's
    QStringList digitNames; // 0 to F
    QString plus;
    QString times;
    // %1 the first digit, %2 the operation, %3 the second digit, %4 the answer in
    // hexadecimal, %5 in binary, %6 in decimal.
    QString answer;
};

const Voice voices[] = {
    {"de",
     "de",
     {u"nUl"_s, u"aIns"_s, u"tsvaI"_s, u"draI"_s, u"fi:r"_s, u"fynf"_s, u"zEks"_s, u"zi:b@n"_s,
      u"axt"_s, u"nOYn"_s, u"A:"_s, u"be:"_s, u"tse:"_s, u"de:"_s, u"e:"_s, u"Ef"_s},
     u"plUs"_s,
     u"mA:l"_s,
     u"%1 %2 %3 glaIC hEksade:tsi:mA:l %4 bi:nE:r %5 de:tsi:mA:l %6"_s},
    // Liaison joins a z to plus and fois before a vowel.
    {"fr",
     "fr",
     {u"zero"_s, u"W~"_s, u"dY"_s, u"trwa"_s, u"katr"_s, u"sE~k"_s, u"sis"_s, u"sEt"_s, u"yit"_s,
      u"nWf"_s, u"a"_s, u"be"_s, u"se"_s, u"de"_s, u"@"_s, u"Ef"_s},
     u"ply(z2)?"_s,
     u"fwa(z2)?"_s,
     u"%1 %2 %3 egal A~ Egzadesimal %4 A~ binEr %5 A~ desimal %6"_s},
    // b, d and e have their softer and opener sounds between vowels; "en" before b is "em".
    {"es",
     "es",
     {u"Te\\*\\*o"_s, u"uno"_s, u"[dD]os"_s, u"t\\*\\*es"_s, u"kwat\\*\\*o"_s, u"Tinko"_s,
      u"seIs"_s, u"sjete"_s, u"otSo"_s, u"nweBe"_s, u"a"_s, u"[bB]e"_s, u"Te"_s, u"[dD]e"_s,
      u"[eE]"_s, u"[eE]fe"_s},
     u"mas"_s,
     u"por"_s,
     u"%1 %2 %3 iQwal a %4 en eksaDeTimal %5 em binarjo %6 en deTimal"_s},
    // A last vowel glides into a next one, a last s sounds as z before it.
    {"pt_BR",
     "pt-br",
     {u"zE\\*[Uw]"_s, u"u~N"_s, u"doI(s#|z)"_s, u"tRe(s#|z)"_s, u"kwatR[Uw]"_s, u"siNk[Uw]"_s,
      u"seI(s#|z)"_s, u"sEtSy"_s, u"oIt[Uw]"_s, u"nOvy"_s, u"a"_s, u"be"_s, u"se"_s, u"de"_s,
      u"E"_s, u"Efy"_s},
     u"maI[sz]"_s,
     u"vezy[sz]"_s,
     u"%1 %2 %3 igwaU a eksadesimaU %4 bina\\*j[Uw] %5 desimaU %6"_s},
    // Syllables with their tones, which change before the next syllable. Debian's two
    // releases build espeak-ng differently: 1.51 (Debian 12) lacks the large Mandarin
    // dictionary, reads 加, 等 and 进 as their pinyin with the tone's number in English
    // ("jia one") and says the Latin letters by the names Chinese speakers give them;
    // 1.52 (Debian 13) reads the words in Mandarin and the letters by their English names,
    // as Chinese speakers also say them. The letters and numbers, which this test is
    // about, come out right either way: each word is one release's reading or the other's.
    {"zh_CN",
     "cmn",
     {u"li35N"_s, u"ji55"_s, u"@r5[13]"_s, u"sa55n"_s, u"si\\[5[13]"_s, u"wu21(4)?"_s,
      u"liou5[13]"_s, u"tShi55"_s, u"pA55"_s, u"tSiou21(4)?"_s,
      u"(ei5[13]|\\(en\\)eI[1-5]{2}\\(cmn\\))"_s, u"(pi5[13]|\\(en\\)bi:[1-5]{2}\\(cmn\\))"_s,
      u"(sei55|\\(en\\)si:[1-5]{2}\\(cmn\\))"_s, u"(ti5[13]|\\(en\\)di:[1-5]{2}\\(cmn\\))"_s,
      u"(ji5[13]|\\(en\\)i:[1-5]{2}\\(cmn\\))"_s, u"(ai35f|\\(en\\)E[1-5]{2}f\\(cmn\\))"_s},
     u"(\\(en\\)dZaI55@55w055n\\(cmn\\)|tSiA55)"_s,
     u"ts\\.h@35N"_s,
     u"%1%2%3(\\(en\\)dE55NTri:55\\(cmn\\)|t@21N)j?y35s\\.i\\.35"
     "(\\(en\\)lI33@11fo@11dZI11nfo@11\\(cmn\\)|liou51tSi51n)ts\\.i\\.51%4@r51"
     "(\\(en\\)dZI11nfo@11\\(cmn\\)|tSi51n)ts\\.i\\.51%5s\\.i\\.35"
     "(\\(en\\)dZI33nfo@11\\(cmn\\)|tSi51n)ts\\.i\\.51%6"_s},
};

// Stress, pauses and syllable bounds; Mandarin's syllables run together, so its spaces go too.
QString removeMarks(QString said, const QString &language)
{
    said.remove(QRegularExpression(u"[',;_!|]"_s));
    said = said.simplified();
    if (language == u"zh_CN")
        said.remove(u' ');
    return said;
}

const Voice *voiceOf(const QString &language)
{
    for (const Voice &voice : voices) {
        if (language == QLatin1String(voice.language))
            return &voice;
    }
    return nullptr;
}

} // namespace

class TestSpeech : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(u"espeak-ng"_s).isEmpty())
            QSKIP("espeak-ng is not installed");
    }

    void everyCardAndAnswerIsSaidRight_data();
    void everyCardAndAnswerIsSaidRight();

    void everyCardAndAnswerIsSaidRightInEveryLanguage_data();
    void everyCardAndAnswerIsSaidRightInEveryLanguage();
};

void TestSpeech::everyCardAndAnswerIsSaidRight_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("operation");
    for (const QString &operation : {u"+"_s, u"x"_s}) {
        for (int a = 0; a < 16; ++a) {
            for (int b = 0; b < 16; ++b)
                QTest::addRow("%X %s %X", a, qPrintable(operation), b) << a << b << operation;
        }
    }
}

void TestSpeech::everyCardAndAnswerIsSaidRight()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, operation);
    const int n = operation == u"+" ? a + b : a * b;
    const QString hex = QString::number(n, 16).toUpper();
    const QString binary = QString::number(n, 2).rightJustified(4 * hex.size(), u'0');
    const QString decimal = QString::number(n);

    const QString text = spokenAnswer(
        spokenCard(QString::number(a, 16).toUpper(), operation, QString::number(b, 16).toUpper()),
        hex, binary, decimal);
    const QString said = phonemes(text);

    // Letters by their names ("A" never as the article), the operation, the hexadecimal
    // answer digit by digit, the binary one zero by one, the decimal one as a number.
    const QString number = phonemes(decimal);
    const QString expected = u"^%1 %2 %3 i:kw@Lz hEks %4 baIn@ri %5 dEsIm@L %6$"_s.arg(
        digitNames[a], operation == u"+" ? u"plVs"_s : u"taImz"_s, digitNames[b], namesOf(hex),
        namesOf(binary), QRegularExpression::escape(number));
    QVERIFY2(QRegularExpression(expected).match(said).hasMatch(),
             qPrintable(u"\"%1\" was said as: %2"_s.arg(text, said)));
}

void TestSpeech::everyCardAndAnswerIsSaidRightInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("operation");
    for (const QString &language : shippedLanguages()) {
        for (const QString &operation : {u"+"_s, u"x"_s}) {
            for (int a = 0; a < 16; ++a) {
                for (int b = 0; b < 16; ++b)
                    QTest::addRow("%s %X %s %X", qPrintable(language), a, qPrintable(operation), b)
                        << language << a << b << operation;
            }
        }
    }
}

void TestSpeech::everyCardAndAnswerIsSaidRightInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, operation);
    const Voice *voice = voiceOf(language);
    QVERIFY2(voice, qPrintable(language + u": how its voice says the digits is not known here"_s));
    const Translations translations({language});
    QCOMPARE(translations.language(), language);

    const int n = operation == u"+" ? a + b : a * b;
    const QString hex = QString::number(n, 16).toUpper();
    const QString binary = QString::number(n, 2).rightJustified(4 * hex.size(), u'0');
    const QString decimal = QString::number(n);
    const QString text = spokenAnswer(
        spokenCard(QString::number(a, 16).toUpper(), operation, QString::number(b, 16).toUpper()),
        hex, binary, decimal);
    const QString voiceName = QLatin1String(voice->voice);
    const QString said = removeMarks(phonemes(text, voiceName), language);
    // How the voice says the decimal answer alone; each number asked once per language.
    static QHash<QString, QString> numbersSaid;
    const QString numberKey = language + u' ' + decimal;
    if (!numbersSaid.contains(numberKey))
        numbersSaid.insert(numberKey, removeMarks(phonemes(decimal, voiceName), language));

    const auto names = [voice](const QString &digits) {
        QStringList each;
        for (const QChar digit : digits)
            each << voice->digitNames[QString(digit).toInt(nullptr, 16)];
        return each.join(u' ');
    };
    QString expected = voice->answer;
    expected = u"^"_s
        + expected.arg(voice->digitNames[a], operation == u"+" ? voice->plus : voice->times,
                       voice->digitNames[b], names(hex), names(binary),
                       QRegularExpression::escape(numbersSaid.value(numberKey)))
        + u"$"_s;
    if (language == u"zh_CN")
        expected.remove(u' ');
    QVERIFY2(QRegularExpression(expected).match(said).hasMatch(),
             qPrintable(u"\"%1\" was said as: %2"_s.arg(text, said)));
}

QTEST_GUILESS_MAIN(TestSpeech)
#include "tst_speech.moc"
