// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The flash-card window.
//
// How a click flows: each button's clicked() signal reaches one handler. The handler
// reads the captions back to decide what to do, because the card lives only in the
// captions of number1, number2, operationButton and result:
//   operationButton -> operationButtonClick: toggle "+"/"x", DealNewCard.
//   result          -> resultClick: an answer is shown -> DealNewCard;
//                      empty -> RevealAnswer: ReadCardDigit twice, 16-bit arithmetic,
//                      the answer's text on result, converted through MyNumber into
//                      the binary and decimal labels, then ShowNextTip.
// After each deal and reveal, tellScreenReaders() says the card or the answer aloud.
// Load runs once from the constructor, before the window is shown; Unload runs from
// closeEvent, never refuses the close, and cuts the buttons off from the handlers, so
// that nothing (a queued click, an accessibility action) acts while it says goodbye.
// Once the user's session is ending, the window closes without the farewell, which would
// hold the log-off up; the session manager, not the window, decides when it closes.
// The tips file is file number 1 of the window's TextFiles, open from Load (when the
// file exists) to Unload.
//
// Names: the handlers, the routines they share and MyNumber keep the names the program
// has always given them (Load, DealNewCard, ...), which is why they do not look like
// Qt's; the helpers that only serve Qt or assistive technology are named in Qt's style.

#include "SessionEnd.h"
#include "TextFiles.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class Announcer;
class AnyNumBase;
class QCloseEvent;
class QLabel;
class RandomSource;

namespace Ui {
class mainForm;
}

class mainForm : public QWidget
{
    Q_OBJECT

public:
    // What the window takes from outside, so a test can fix the card sequence, the
    // folder that the tips come from, and how they are read.
    struct Services
    {
        RandomSource &random;
        std::function<float()> timeOfDay;
        QString programFolder;
        TextFiles::Opener openForInput = openOrdinaryFile;
        ReadBudget readBudget = {};
    };

    explicit mainForm(Services given, QWidget *parent = nullptr);
    ~mainForm() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    // The four handlers.
    void Load();
    void operationButtonClick();
    void resultClick();
    void Unload();

    // The routines they share.
    void DealNewCard();
    void RevealAnswer();
    QString RandomHexDigit();
    std::int16_t ReadCardDigit(const QLabel *digitLabel);
    void OpenTipsFile();
    void ShowNextTip();

    void showPictures();
    QString tipsPath() const;
    static QString tipPrefix();
    void tellScreenReaders();

    std::unique_ptr<Ui::mainForm> ui;
    Services services;
    std::unique_ptr<AnyNumBase> MyNumber;
    TextFiles files;
    SessionEnd session;
    Announcer *announcer;
};
