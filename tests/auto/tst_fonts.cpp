// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"

#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

// Run twice: as the machine has its fonts (systemFacesAreUsed), and under a fontconfig
// that knows only DejaVu and Noto CJK (the others).
class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void systemFacesAreUsed();
    void missingFacesAreReported();
    void facesAreReadWhereTheSystemLacksThem();
};

namespace {

const QString fontFolder = QStringLiteral(ZORVANTILE_FONT_FOLDER);

// What the call writes to the standard error stream, the descriptor itself redirected,
// as a program's stream is.
template<typename Call> QByteArray standardErrorOf(Call call)
{
    QTemporaryFile capture;
    if (!capture.open())
        qFatal("no temporary file");
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(capture.handle(), STDERR_FILENO);
    call();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    QFile written(capture.fileName());
    if (!written.open(QIODevice::ReadOnly))
        return "(the captured standard error could not be read)";
    return written.readAll();
}

QString drawnFamily(bool bold)
{
    QFont font(u"Arial"_s);
    font.setBold(bold);
    return QFontInfo(font).family();
}

} // namespace

void TestFonts::systemFacesAreUsed()
{
    int added = -1;
    QCOMPARE(standardErrorOf([&] { added = addMissingWindowFonts(fontFolder); }), QByteArray());
    QCOMPARE(added, 0);
}

void TestFonts::missingFacesAreReported()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    int added = -1;
    const QByteArray said = standardErrorOf([&] { added = addMissingWindowFonts(empty.path()); });
    QCOMPARE(added, 0);
    QCOMPARE(said.count('\n'), 1);
    QVERIFY2(said.contains(empty.path().toUtf8()) && said.contains("fonts-liberation2"),
             said.constData());
    // The program goes on in the system's fonts.
    QVERIFY(!drawnFamily(false).isEmpty());
}

void TestFonts::facesAreReadWhereTheSystemLacksThem()
{
    QVERIFY2(drawnFamily(false) != u"Liberation Sans"_s, "fontconfig lists the fonts already");
    int added = -1;
    QCOMPARE(standardErrorOf([&] { added = addMissingWindowFonts(fontFolder); }), QByteArray());
    QCOMPARE(added, 3);
    QFont::insertSubstitution(u"Arial"_s, u"Liberation Sans"_s);
    QCOMPARE(drawnFamily(false), u"Liberation Sans"_s);
    QCOMPARE(drawnFamily(true), u"Liberation Sans"_s);
    // Once read, they are the system's for the rest of the run.
    QCOMPARE(addMissingWindowFonts(fontFolder), 0);
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
