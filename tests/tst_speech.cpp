// What a speech engine makes of the words the screen reader is given: every card and
// every answer goes through espeak-ng, and its own phoneme output is read back.

#include "CardSpeech.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// espeak-ng's phonemes for the text, all clauses on one line, stress marks left out.
QString phonemes(const QString &text)
{
    QProcess espeak;
    espeak.start(u"espeak-ng"_s, {u"-q"_s, u"-x"_s, text});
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

QTEST_GUILESS_MAIN(TestSpeech)
#include "tst_speech.moc"
