// SPDX-License-Identifier: GPL-3.0-or-later

// Build tool: the software centres' screenshot in every language, taken from the real
// window on Qt's offscreen platform with the program's own fonts.
//   make_screenshots <folder> <language>...
// Writes <folder>/screenshot-<language>.png ("en" for the texts as written): the card
// C x 5, its answer revealed, as the metadata's caption describes it.

#include "Display.h"
#include "QtCommandLine.h"
#include "Translations.h"
#include "UnitRandom.h"
#include "mainForm.h"

#include <QAbstractButton>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <deque>

using namespace Qt::StringLiterals;

namespace {

// Deals the digits given, in order: each digit d as the middle of its sixteenth of [0, 1).
class DealtDigits final : public RandomSource
{
public:
    explicit DealtDigits(const QString &digits)
    {
        for (const QChar digit : digits)
            values.push_back((float(QString(digit).toInt(nullptr, 16)) + 0.5f) / 16.0f);
    }
    void seed(float) override { }
    float next() override
    {
        const float value = values.empty() ? 0.0f : values.front();
        if (!values.empty())
            values.pop_front();
        return value;
    }

private:
    std::deque<float> values;
};

bool takeScreenshot(const QString &language, const QString &file)
{
    const Translations translations({language});
    if (language != u"en" && translations.language() != language) {
        std::fprintf(stderr, "make_screenshots: no translation for %s\n", qPrintable(language));
        return false;
    }
    // The first card at start; the operation button then deals C x 5.
    DealtDigits random(u"00C5"_s);
    const QTemporaryDir noTips;
    mainForm window({random, [] { return 0.0f; }, noTips.path()});
    window.show();
    window.findChild<QAbstractButton *>(u"operationButton"_s)->click();
    window.findChild<QAbstractButton *>(u"result"_s)->click();
    const bool saved = window.grab().save(file);
    window.hide(); // no farewell: it is never closed
    return saved;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fputs("usage: make_screenshots <folder> <language>...\n", stderr);
        return 2;
    }
    // A build has no display to show the window on.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QtCommandLine commandLine(argc, argv);
    const auto application = connectToDisplay(argc, argv, commandLine);

    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        const QString language = QString::fromLocal8Bit(argv[i]);
        const QString file = folder.filePath(u"screenshot-%1.png"_s.arg(language));
        if (!takeScreenshot(language, file)) {
            std::fprintf(stderr, "make_screenshots: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
