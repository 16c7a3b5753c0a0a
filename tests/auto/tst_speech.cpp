// SPDX-License-Identifier: GPL-3.0-or-later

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

// espeak-ng's phonemes for the text, all clauses on one line, as it writes them.
QString phonemes(const QString &text, const QString &voice)
{
    QProcess espeak;
    espeak.start(u"espeak-ng"_s, {u"-q"_s, u"-x"_s, u"-v"_s, voice, text});
    if (!espeak.waitForFinished(30000) || espeak.exitCode() != 0)
        qFatal("espeak-ng failed");
    return QString::fromUtf8(espeak.readAllStandardOutput()).simplified();
}

// How each language's voice says the card and the answer, as espeak-ng writes it with
// the marks of stress, pauses and syllable bounds left out (Said). Every name is a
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
    // How the first sound of a number may change after the word before it, for the sound
    // it starts with when said alone: Spanish softens b, d and g after a vowel.
    QHash<QChar, QString> numberStarts = {};
    // Whether the voice marks the stressed syllable: a letter's name is stressed, where a
    // short word written the same way (Spanish a "to", e "and") is not. Mandarin has tones
    // in place of stress, and its syllables run together.
    bool marksStress = true;
    // Whether the language's speakers may name the Latin letters as English does, as
    // Chinese speakers do; where not, a voice that reads them in English is no judge.
    bool lettersInEnglish = false;
};

const Voice voices[] = {
    // 4 takes a linking r before a vowel.
    {"en",
     "en",
     {u"zi@roU"_s, u"w0n"_s, u"tu:"_s, u"Tri:"_s, u"fo@r?-?"_s, u"faIv"_s, u"sIks"_s, u"sEv@n"_s,
      u"eIt"_s, u"naIn"_s, u"eI"_s, u"bi:"_s, u"si:"_s, u"di:"_s, u"i:"_s, u"Ef"_s},
     u"plVs"_s,
     u"taImz"_s,
     u"%1 %2 %3 i:kw@Lz hEks %4 baIn@ri %5 dEsIm@L %6"_s},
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
    // b, d and e have their softer and opener sounds between vowels.
    {"es",
     "es",
     {u"Te\\*\\*o"_s, u"uno"_s, u"[dD]os"_s, u"t\\*\\*es"_s, u"kwat\\*\\*o"_s, u"Tinko"_s,
      u"seIs"_s, u"sjete"_s, u"otSo"_s, u"nweBe"_s, u"a"_s, u"[bB]e"_s, u"Te"_s, u"[dD]e"_s,
      u"[eE]"_s, u"[eE]fe"_s},
     u"mas"_s,
     u"por"_s,
     u"%1 %2 %3 iQwal a eksaDeTimal %4 binarjo %5 deTimal %6"_s,
     {{u'b', u"[bB]"_s}, {u'd', u"[dD]"_s}, {u'g', u"[gQ]"_s}}},
    // A last vowel glides into a next one, a last s sounds as z before it.
    {"pt_BR",
     "pt-br",
     {u"zE\\*[Uw]"_s, u"u~N"_s, u"doI(s#|z)"_s, u"tRe(s#|z)"_s, u"kwatR[Uw]"_s, u"siNk[Uw]"_s,
      u"seI(s#|z)"_s, u"sEtSy"_s, u"oIt[Uw]"_s, u"nOvy"_s, u"a"_s, u"be"_s, u"se"_s, u"de"_s,
      u"E"_s, u"Efy"_s},
     u"maI[sz]"_s,
     u"vezy[sz]"_s,
     u"%1 %2 %3 igwaU a eksadesimaU %4 bina\\*j[Uw] %5 desimaU %6"_s},
    // Syllables with their tones, which change before the next syllable; the Latin
    // letters by their English names, as Chinese speakers say them.
    {"zh_CN",
     "cmn",
     {u"li35N"_s, u"ji55"_s, u"@r5[13]"_s, u"sa55n"_s, u"si\\[5[13]"_s, u"wu21(4)?"_s,
      u"liou5[13]"_s, u"tShi55"_s, u"pA55"_s, u"tSiou21(4)?"_s, u"\\(en\\)eI[1-5]{2}\\(cmn\\)"_s,
      u"\\(en\\)bi:[1-5]{2}\\(cmn\\)"_s, u"\\(en\\)si:[1-5]{2}\\(cmn\\)"_s,
      u"\\(en\\)di:[1-5]{2}\\(cmn\\)"_s, u"\\(en\\)i:[1-5]{2}\\(cmn\\)"_s,
      u"\\(en\\)E[1-5]{2}f\\(cmn\\)"_s},
     u"tSiA55"_s,
     u"ts\\.h@35N"_s,
     u"%1%2%3t@21Nj?y35s\\.i\\.35liou51tSi51nts\\.i\\.51%4@r51tSi51nts\\.i\\.51%5s\\.i\\.35"
     "tSi51nts\\.i\\.51%6"_s,
     {},
     false,
     true},
    // The vowels of the letter names may be long or short.
    {"it",
     "it",
     {u"dzE\\*o"_s, u"uno"_s, u"due"_s, u"t@-\\*e:?"_s, u"kwat:@-\\*o"_s, u"tSinkwe"_s, u"sEj"_s,
      u"sEt:e"_s, u"Ot:o"_s, u"nOve"_s, u"a:?"_s, u"bi:?"_s, u"tSi:?"_s, u"d\\[?i:?"_s, u"e:?"_s,
      u"Effe"_s},
     u"pjU"_s,
     u"pe@-\\*"_s,
     u"%1 %2 %3 fa in ezadetSimale %4 in binaRio %5 in detSimale %6"_s},
    // The s of plus may run into the z of zes and zeven, as Dutch speakers say it.
    {"nl",
     "nl",
     {u"n8l"_s, u"e:n"_s, u"tv#e:"_s, u"dri"_s, u"vir"_s, u"vEIf"_s, u"[zs]Es"_s, u"[zs]e:v@n"_s,
      u"Axt"_s, u"ne:Q@n"_s, u"a:"_s, u"be:"_s, u"se:"_s, u"de:"_s, u"e:"_s, u"Ef"_s},
     u"pl8s?"_s,
     u"ma:l"_s,
     u"%1 %2 %3 Is hEksa:de:sima:l %4 binEr %5 de:sima:l %6"_s},
    // Pięć, sześć and dziewięć voice their last sound before a voiced one.
    {"pl",
     "pl",
     {u"zERO:?"_s, u"jEdEn"_s, u"dva"_s, u"tSy"_s, u"tStERy"_s, u"pEn\\^(ts|dz)"_s,
      u"SE(Sts|Zdz)"_s, u"SEdEm"_s, u"OSEm"_s, u"dzEvEn\\^(ts|dz)"_s, u"a"_s, u"bE"_s, u"tsE"_s,
      u"dE"_s, u"E"_s, u"Ef"_s},
     u"plus"_s,
     u"Razy"_s,
     u"%1 %2 %3 Ruvna# SE SEsnastkOvO:? %4 binaRn\\^E# %5 dzESEntn\\^E# %6"_s},
    // A last s sounds as z or zh before the next word; efe may lose its last vowel.
    {"pt_PT",
     "pt",
     {u"zE\\*u"_s, u"um"_s, u"doIs#"_s, u"tRes#"_s, u"kwatru"_s, u"siNku"_s, u"seIs#"_s, u"sEty"_s,
      u"oItu"_s, u"nOvy"_s, u"a"_s, u"be"_s, u"se"_s, u"de"_s, u"E"_s, u"Efy?"_s},
     u"maI(s#|z|Z)"_s,
     u"vezy(s#|z|Z)"_s,
     u"%1 %2 %3 igwAl a eIN ez&dysimAl %4 eIN bina\\*jU %5 eIN dysimAl %6"_s},
    // The letters by their Russian names (a, be, tse, de, e, ef), which the voice must say.
    // espeak-ng 1.52 writes some digits' sounds otherwise than 1.51: V# for the first
    // vowel of odin, p; for pj, i for the last vowel of vosem.
    {"ru",
     "ru",
     {u"noj?l"_s, u"(?:[oV]#?)j?din"_s, u"dvA"_s, u"t[rR]i"_s, u"tSIty[rR]I"_s, u"pj?[aA]t"_s,
      u"SEst"_s, u"sej?m"_s, u"vos(?:E2|i)m"_s, u"devI3t"_s, u"(?:\\(en\\))?[aA](?:\\(ru\\))?"_s,
      u"(?:\\(en\\))?bE(?:\\(ru\\))?"_s, u"(?:\\(en\\))?tsE(?:\\(ru\\))?"_s,
      u"(?:\\(en\\))?dE(?:\\(ru\\))?"_s, u"(?:\\(en\\))?j?[eE](?:\\(ru\\))?"_s,
      u"(?:\\(en\\))?Ef(?:\\(ru\\))?"_s},
     u"plu\"?s"_s,
     u"umnoZyt n[@A]"_s,
     u"%1 %2 %3 @-ravno SystnVdtsVtiritSnVjI %4 dvVitSnVjI %5 disatitSnVjI %6"_s},
    {"tr",
     "tr",
     {u"s@f@R"_s, u"biR"_s, u"ici"_s, u"ytS"_s, u"dWRt"_s, u"bES"_s, u"aLt@"_s, u"jedi"_s,
      u"secIz"_s, u"dokuz"_s, u"a"_s, u"b[eE]"_s, u"dZ[eE]"_s, u"d[eE]"_s, u"[eE]"_s, u"f[eE]"_s},
     u"aRt@"_s,
     u"tSaRp@"_s,
     u"%1 %2 %3 eSit:IR onaLt@L@k %4 ikilIk %5 OnLUk %6"_s},
    // The letters by their Ukrainian names (a, be, tse, de, e, ef), which the voice must say.
    // espeak-ng 1.52 writes the same names with other signs: e and I for the vowel of
    // odyn and chotyry, i: for the long i, B for v, ^ for the soft l.
    {"uk",
     "uk",
     {u"nul[j^]"_s, u"od[ie]n"_s, u"d[vB][aA]"_s, u"tR[iI]"_s, u"tSot[ie]R[ie]"_s, u"pjat"_s,
      u"Si:?st"_s, u"si:?m"_s, u"vi:?si:?m"_s, u"d[eE]vjat"_s, u"A"_s, u"be"_s, u"tsE"_s, u"de"_s,
      u"e"_s, u"(?:ef|\\(en\\)Ef\\(uk\\))"_s},
     u"pljus"_s,
     u"pVmnoZyti nA"_s,
     u"%1 %2 %3 dVrivnjui u SistnadtsjatkVvij %4 u dvijkovij %5 u disjatkovij %6"_s},
    // Kana only: the voice reads kanji as "Chinese letter". The Latin letters by their
    // English names, as Japanese speakers say them (e:, bi:, ...).
    {"ja",
     "ja",
     {u"(?:r`?ei|zer`?o)"_s, u"(?:its\\\\i)"_s, u"(?:ni:?)"_s, u"(?:san)"_s, u"(?:jon)"_s,
      u"(?:go)"_s, u"(?:r`?oku)"_s, u"(?:nana)"_s, u"(?:hats\\\\i)"_s, u"(?:kju(?::|u))"_s,
      u"(?::?\\(en\\))?:?(?:eI|e:|ei)(?:\\(ja\\))?"_s, u"(?::?\\(en\\))?:?(?:bi:)(?:\\(ja\\))?"_s,
      u"(?::?\\(en\\))?:?(?:s\\\\?i:)(?:\\(ja\\))?"_s, u"(?::?\\(en\\))?:?(?:di:)(?:\\(ja\\))?"_s,
      u"(?::?\\(en\\))?:?(?:i:)(?:\\(ja\\))?"_s, u"(?::?\\(en\\))?:?(?:Ef|ep\\\\u)(?:\\(ja\\))?"_s},
     u"tasu"_s,
     u"kaker`u"_s,
     u"%1 %2 %3 iko:r`u dz\\\\uur`okus\\\\iu~su:de %4 nis\\\\iu~su:de %5 dz\\\\is\\\\s\\\\iu~su:de %6"_s,
     {},
     true,
     true},
    // The Latin letters by their English names, as Korean speakers say them; E and 2
    // sound alike (i), as they do in Korean.
    {"ko",
     "ko",
     {u"j@N"_s, u"i[LR]"_s, u"i"_s, u"sam"_s, u"sa"_s, u"o"_s, u"juq"_s, u"tShi[LR]"_s,
      u"pha[LR]"_s, u"[gk]u"_s, u"(?:\\(en\\))?(?:eI|ei)(?:\\(ko\\))?"_s,
      u"(?:\\(en\\))?(?:bi:|[bp]i)(?:\\(ko\\))?"_s, u"(?:\\(en\\))?(?:si:|s-?i)(?:\\(ko\\))?"_s,
      u"(?:\\(en\\))?(?:di:|di)(?:\\(ko\\))?"_s, u"(?:\\(en\\))?(?:i:|i)(?:\\(ko\\))?"_s,
      u"(?:\\(en\\))?(?:Ef|ephu-)(?:\\(ko\\))?"_s},
     u"d@haqi"_s,
     u"gophaqi"_s,
     u"%1 %2 %3 tS@N[dt]apu-n sipjuqtS-insu\\*o %4 idZinsu\\*o %5 siptS-insu\\*o %6"_s,
     {},
     true,
     true},
    // Taiwan's words; the commas and colons make the voice stress the letter after them.
    {"zh_TW",
     "cmn",
     {u"li35N"_s, u"ji55"_s, u"@r5[13]"_s, u"sa55n"_s, u"si\\[5[13]"_s, u"wu21(4)?"_s,
      u"liou5[13]"_s, u"tShi55"_s, u"pA55"_s, u"tSiou21(4)?"_s,
      u"(?:\\(en\\))?(?:eI|ei)[1-5]*(?:\\(cmn\\))?"_s,
      u"(?:\\(en\\))?(?:bi:|pi)[1-5]*(?:\\(cmn\\))?"_s,
      u"(?:\\(en\\))?(?:si:|si|Si)[1-5]*(?:\\(cmn\\))?"_s,
      u"(?:\\(en\\))?(?:di:|ti)[1-5]*(?:\\(cmn\\))?"_s,
      u"(?:\\(en\\))?(?:i:|ji)[1-5]*(?:\\(cmn\\))?"_s,
      u"(?:\\(en\\))?E[1-5]*f(?:u[1-5]*)?(?:\\(cmn\\))?"_s},
     u"tSiA55"_s,
     u"ts\\.h@35N"_s,
     u"%1 %2 %3 t@21N ?j?y35 s\\.i\\.35 liou51 tSi51n wei51 %4 @r51 tSi51n wei51 %5 s\\.i\\.35 tSi51n wei51 %6"_s,
     {},
     true,
     true},
};

const Voice *voiceOf(const QString &language)
{
    for (const Voice &voice : voices) {
        if (language == QLatin1String(voice.language))
            return &voice;
    }
    return nullptr;
}

// What the voice said, as espeak-ng writes it, and the same with the marks of stress,
// pauses and syllable bounds left out, which the patterns are written against.
struct Said
{
    QString marked;
    QString plain;
    QList<qsizetype> origin; // plain[i] was marked[origin[i]]

    Said(const QString &phonemes, const Voice &voice)
        : marked(phonemes)
    {
        bool wordBreak = false;
        for (qsizetype i = 0; i < marked.size(); ++i) {
            if (isMark(marked[i]))
                continue;
            if (marked[i].isSpace()) {
                wordBreak = voice.marksStress && !plain.isEmpty();
                continue;
            }
            if (wordBreak) {
                plain += u' ';
                origin << i;
                wordBreak = false;
            }
            plain += marked[i];
            origin << i;
        }
    }

    static bool isMark(QChar c) { return QStringView(u"',;_!|").contains(c); }

    // Whether the sounds plain[start, end) carry a mark of stress where espeak-ng wrote
    // them, the marks just before their first sound included.
    bool stressed(qsizetype start, qsizetype end) const
    {
        qsizetype from = origin[start];
        while (from > 0 && isMark(marked[from - 1]))
            --from;
        const QStringView sounds = QStringView(marked).sliced(from, origin[end - 1] + 1 - from);
        return sounds.contains(u'\'') || sounds.contains(u',');
    }
};

// The digits 0 to 9 that the voice, given each alone, says otherwise than by its name,
// with what it says: the speech engine's fault, not the translation's.
QStringList misreadDigits(const Voice &voice)
{
    QStringList misread;
    for (int digit = 0; digit < 10; ++digit) {
        const Said said(phonemes(QString::number(digit), QLatin1String(voice.voice)), voice);
        if (!QRegularExpression(u"^(?:%1)$"_s.arg(voice.digitNames[digit]))
                 .match(said.plain)
                 .hasMatch())
            misread << u"%1 as %2"_s.arg(digit).arg(said.marked);
    }
    return misread;
}

// What is wrong with how the voice says the card a op b and its answer: empty when the
// letters are said by their names, stressed, the operation, the hexadecimal answer digit
// by digit, the binary one zero by one and the decimal one as a number.
QString saidWrong(const Voice &voice, int a, const QString &operation, int b)
{
    const int n = operation == u"+" ? a + b : a * b;
    const QString hex = QString::number(n, 16).toUpper();
    const QString binary = QString::number(n, 2).rightJustified(4 * hex.size(), u'0');
    const QString decimal = QString::number(n);
    const QString card
        = spokenCard(QString::number(a, 16).toUpper(), operation, QString::number(b, 16).toUpper());
    const QString text = spokenAnswer(card, hex, binary, decimal);
    const QString voiceName = QLatin1String(voice.voice);

    // Each letter's name a group of its own, so that its stress can be found.
    int letters = 0;
    const auto nameOf = [&](int digit) {
        const QString name = voice.digitNames[digit];
        return digit < 10 ? name : u"(?<letter%1>%2)"_s.arg(++letters).arg(name);
    };
    const auto namesOf = [&](const QString &digits) {
        QStringList each;
        for (const QChar digit : digits)
            each << nameOf(QString(digit).toInt(nullptr, 16));
        return each.join(u' ');
    };
    // How the voice says the decimal answer alone, asked once for each number.
    static QHash<QString, QString> numbersSaid;
    QString &number = numbersSaid[voiceName + u' ' + decimal];
    if (number.isEmpty())
        number = Said(phonemes(decimal, voiceName), voice).plain;
    const QString numberPattern
        = voice.numberStarts.value(number.front(), QRegularExpression::escape(number.front()))
        + QRegularExpression::escape(number.sliced(1));
    QString expected = voice.answer.arg(nameOf(a), operation == u"+" ? voice.plus : voice.times,
                                        nameOf(b), namesOf(hex), namesOf(binary), numberPattern);
    if (!voice.marksStress)
        expected.remove(u' ');

    const Said said(phonemes(text, voiceName), voice);
    const QRegularExpressionMatch match
        = QRegularExpression(u"^%1$"_s.arg(expected)).match(said.plain);
    bool right = match.hasMatch();
    for (int letter = 1; right && voice.marksStress && letter <= letters; ++letter) {
        const QString group = u"letter%1"_s.arg(letter);
        right = said.stressed(match.capturedStart(group), match.capturedEnd(group));
    }
    return right ? QString() : u"\"%1\" was said as: %2"_s.arg(text, said.marked);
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
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << u"en"_s;
    for (const QString &language : shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// Every card and every answer, through the voice of the language.
void TestSpeech::everyCardAndAnswerIsSaidRight()
{
    QFETCH(QString, language);
    const Voice *voice = voiceOf(language);
    QVERIFY2(voice, qPrintable(language + u": how its voice says the digits is not known here"_s));
    if (voice->voice == "cmn"_L1
        && phonemes(u"加"_s, QLatin1String(voice->voice)).contains(u"(en)"))
        QSKIP("this espeak-ng has no Mandarin dictionary: it spells the Chinese for plus in "
              "pinyin and says the tone's number in English (Debian 12's 1.51)");
    if (const QStringList misread = misreadDigits(*voice); !misread.isEmpty())
        QSKIP(qPrintable(u"espeak-ng's voice for this language says digits otherwise than by "
                         "their names, which no wording can mend: "_s
                         + misread.join(u", "_s)));
    if (!voice->lettersInEnglish
        && phonemes(u"A, E"_s, QLatin1String(voice->voice)).contains(u"(en)"))
        QSKIP("espeak-ng's voice for this language says the Latin letters A to E by their "
              "English names, E as i, a word of its own here: it cannot judge the letters");
    const Translations translations({language});
    if (language != u"en") // English is the texts as written
        QCOMPARE(translations.language(), language);

    QStringList wrong;
    int said = 0;
    for (const QString &operation : {u"+"_s, u"x"_s}) {
        for (int a = 0; a < 16; ++a) {
            for (int b = 0; b < 16; ++b, ++said) {
                if (const QString fault = saidWrong(*voice, a, operation, b); !fault.isEmpty())
                    wrong << fault;
            }
        }
    }
    QVERIFY2(wrong.isEmpty(),
             qPrintable(u"%1 of %2 said wrong, among them:\n"_s.arg(wrong.size()).arg(said)
                        + wrong.mid(0, 10).join(u'\n')));
}

QTEST_GUILESS_MAIN(TestSpeech)
#include "tst_speech.moc"
