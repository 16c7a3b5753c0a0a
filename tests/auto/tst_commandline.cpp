// SPDX-License-Identifier: GPL-3.0-or-later

// The command line as Qt takes it, pass by pass.

#include "QtCommandLine.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void qtTakesItsOptionsPassByPass_data();
    void qtTakesItsOptionsPassByPass();
};

void TestCommandLine::qtTakesItsOptionsPassByPass_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("left"); // what Qt leaves to the program
    QTest::addColumn<QString>("platform"); // the value of -platform; empty when none
    const auto row
        = [](const char *name, const char *line, const char *left, const char *platform) {
              QTest::newRow(name) << QString::fromLatin1(line) << QString::fromLatin1(left)
                                  << QString::fromLatin1(platform);
          };
    row("nothing of Qt's", "a -x --y", "a -x --y", "");
    row("one dash or two", "-platform p --reverse x", "x", "p");
    row("the last -platform counts", "-platform a -platform b", "", "b");
    row("a value is taken whatever it is", "-qwindowtitle -h -style --help", "", "");
    row("-style= and -stylesheet= stand alone", "-style=x -stylesheet=y -v", "-v", "");
    row("-platform with nothing after goes", "x -platform", "x", "");
    row("-style with nothing after stays", "x -style", "x -style", "");
    // The platform's pass comes first: -session finds nothing after it and stays.
    row("passes in Qt's order", "-session -platform p", "-session", "p");
    row("no -platform= form", "-platform=p", "-platform=p", "");
    row("\"--\" is no end for Qt", "-- -platform p", "--", "p");
}

void TestCommandLine::qtTakesItsOptionsPassByPass()
{
    QFETCH(QString, line);
    QFETCH(QString, left);
    QFETCH(QString, platform);
    QByteArrayList arguments;
    for (const QString &word : line.split(u' ', Qt::SkipEmptyParts))
        arguments << word.toLatin1();
    const QtCommandLine commandLine(arguments);
    QCOMPARE(commandLine.leftToProgram().join(' '), left.toLatin1());
    QCOMPARE(commandLine.value("platform").value_or(QByteArray()), platform.toLatin1());
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
