// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormDriver.h"

#include "Fonts.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

float ScriptedRandom::next()
{
    if (values.empty())
        return 0.0f;
    const float value = values.front();
    values.pop_front();
    return value;
}

void ScriptedRandom::queueDigits(const QString &digits)
{
    for (const QChar digit : digits) {
        const int d = QString(digit).toInt(nullptr, 16);
        values.push_back((float(d) + 0.5f) / 16.0f);
    }
}

ReadBudget untimedBudget()
{
    return ReadBudget {.clock = [] { return std::chrono::nanoseconds(0); }};
}

FormDriver::FormDriver(const QString &digits, const QString &folder, TextFiles::Opener openForInput,
                       ReadBudget readBudget)
{
    // The program's fonts, as the program takes them once connected to the display.
    [[maybe_unused]] static const bool fontsTaken = (useWindowFonts(), true);
    random.queueDigits(digits);
    const QString programFolder = folder.isNull() ? temporaryFolder.path() : folder;
    window = std::make_unique<mainForm>(mainForm::Services {random, [] { return clockSeconds; },
                                                            programFolder, std::move(openForInput),
                                                            std::move(readBudget)});
    window->show();
    // Generous: the first window of a run can take seconds where fonts load slowly (Wine).
    if (!QTest::qWaitForWindowExposed(window.get(), 60000))
        qFatal("the window was not shown");
}

FormDriver::~FormDriver() = default;

QString FormDriver::caption(const char *controlName) const
{
    const QWidget *control = window->findChild<QWidget *>(QLatin1String(controlName));
    if (!control)
        qFatal("no control named %s", controlName);
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    qFatal("%s has no caption", controlName);
}

void FormDriver::click(const char *controlName)
{
    auto *button = window->findChild<QAbstractButton *>(QLatin1String(controlName));
    if (!button)
        qFatal("no button named %s", controlName);
    QTest::mouseClick(button, Qt::LeftButton);
}

void FormDriver::chooseOperation(const QString &operation)
{
    for (int i = 0; i < 2 && caption("operationButton") != operation; ++i)
        click("operationButton");
}

QString FormDriver::revealTip()
{
    if (!caption("result").isEmpty())
        click("result");
    click("result");
    if (caption("result").isEmpty())
        qFatal("the answer was not revealed");
    return caption("tip");
}
