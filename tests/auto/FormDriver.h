// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "UnitRandom.h"
#include "mainForm.h"

#include <QString>
#include <QTemporaryDir>

#include <deque>
#include <memory>
#include <vector>

// A generator that plays back the values a test queues, and remembers its seeds.
class ScriptedRandom final : public RandomSource
{
public:
    void seed(float seed) override { seeds.push_back(seed); }
    float next() override;

    // Queues values that deal the given hexadecimal digits, e.g. "96" for 9 and 6.
    void queueDigits(const QString &digits);

    std::deque<float> values;
    std::vector<float> seeds;
};

// The tips reader's budget with a clock that stands still, so that what a reveal shows
// never depends on how busy the machine is: only the bytes count.
ReadBudget untimedBudget();

// A shown mainForm whose cards come from a ScriptedRandom and whose program folder is
// a fresh temporary folder; controls are reached by name, as a user finds them.
class FormDriver
{
public:
    static constexpr float clockSeconds = 45296.75f; // 12:34:56.75

    // The digits of the cards to deal, the first card's at Load; the program folder
    // (a fresh temporary one by default); how the window opens and reads files for input.
    explicit FormDriver(const QString &digits = QString(), const QString &folder = QString(),
                        TextFiles::Opener openForInput = openOrdinaryFile,
                        ReadBudget readBudget = untimedBudget());
    ~FormDriver();

    mainForm &form() { return *window; }
    QString caption(const char *controlName) const;
    void click(const char *controlName);

    // Clicks operationButton until it shows the wanted operation; each click deals.
    void chooseOperation(const QString &operation);

    // Deals if an answer is shown, then reveals; gives the tip shown afterwards.
    QString revealTip();

    ScriptedRandom random;
    QTemporaryDir temporaryFolder;

private:
    std::unique_ptr<mainForm> window;
};
