// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainForm.h"

#include "Announcer.h"
#include "AnyNumBase.h"
#include "ButtonStyle.h"
#include "CardSpeech.h"
#include "Formatting.h"
#include "MessageBox.h"
#include "Placement.h"
#include "ProductInfo.h"
#include "ProgramFolder.h"
#include "Texts.h"
#include "UnitRandom.h"
#include "ui_mainForm.h"

#include <QCloseEvent>
#include <QImageReader>

#include <cmath>
#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int tipsFileNumber = 1;

// The card arithmetic is signed 16-bit; leaving that range is an error, which the
// card values (0..15, at most 225) never cause.
std::int16_t checked16(std::int32_t value)
{
    if (!std::in_range<std::int16_t>(value))
        throw std::overflow_error("16-bit overflow in the card arithmetic");
    return std::int16_t(value);
}

// One of the program's pictures. Read as the PNG it is: asked to find out, Qt would load
// every image format plugin to ask whether it reads PNG, a few milliseconds of every start.
QPixmap picture(const QString &resource)
{
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// At a whole display scale a picture is enlarged pixel for pixel, so it stays sharp;
// Qt's own enlargement would blur it.
QPixmap sharp(QPixmap picture, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1 && devicePixelRatio == std::floor(devicePixelRatio)) {
        picture = picture.scaled(picture.size() * devicePixelRatio, Qt::IgnoreAspectRatio,
                                 Qt::FastTransformation);
        picture.setDevicePixelRatio(devicePixelRatio);
    }
    return picture;
}

QCursor handCursor(qreal devicePixelRatio)
{
    return QCursor(sharp(picture(u":/pictures/hand.png"_s), devicePixelRatio), 12, 1);
}

} // namespace

mainForm::mainForm(Services given, QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::mainForm>())
    , services(std::move(given))
    , files(this->services.openForInput, this->services.readBudget)
    , announcer(new Announcer(this))
{
    ui->setupUi(this);
    // The form leaves the maker's web address to the project's settings.
    ui->tip->setText(ui->tip->text().arg(QLatin1String(ProductInfo::webAddress)));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    // Designer stores whole point sizes only.
    for (QLabel *label : {ui->binaryLabel, ui->decimalLabel}) {
        QFont font = label->font();
        font.setPointSizeF(9.75);
        label->setFont(font);
    }

    // Graphical buttons: a face in the button's own colour with a plain raised 3-D
    // edge, the same on every platform.
    auto *buttonStyle = new ButtonStyle;
    buttonStyle->setParent(this);
    ui->operationButton->setStyle(buttonStyle);
    ui->result->setStyle(buttonStyle);
    showPictures();

    connect(ui->operationButton, &QPushButton::clicked, this, &mainForm::operationButtonClick);
    connect(ui->result, &QPushButton::clicked, this, &mainForm::resultClick);

    centreOnScreen(this);
    ui->operationButton->setFocus();

    Load();
}

mainForm::~mainForm() = default;

void mainForm::closeEvent(QCloseEvent *event)
{
    if (MyNumber) // a second close while the farewell is open says goodbye only once
        Unload();
    event->accept();
}

bool mainForm::event(QEvent *event)
{
    // The window's pixel ratio may have changed: it moved to another screen, or (Qt 6.6
    // and later) its screen's scale or the page's zoom changed.
    if (event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        || event->type() == QEvent::DevicePixelRatioChange
#endif
    )
        showPictures();
    return QWidget::event(event);
}

// The pictures at the window's pixel ratio now, sharp where it is a whole number; the
// logo read once for both the window's icon and its picture.
void mainForm::showPictures()
{
    const qreal pixelRatio = devicePixelRatioF();
    const QCursor hand = handCursor(pixelRatio);
    ui->operationButton->setCursor(hand);
    ui->result->setCursor(hand);
    const QPixmap logo = picture(u":/pictures/zorvantile.png"_s);
    setWindowIcon(logo);
    ui->appLogo->setPixmap(sharp(logo, pixelRatio));
}

void mainForm::Load()
{
    ui->appInfo->setText(infoText());
    services.random.seed(services.timeOfDay());
    MyNumber = std::make_unique<AnyNumBase>();
    ui->operationButton->setText(u"+"_s);
    DealNewCard();
    OpenTipsFile();
}

void mainForm::operationButtonClick()
{
    if (ui->operationButton->text() == u"+")
        ui->operationButton->setText(u"x"_s);
    else
        ui->operationButton->setText(u"+"_s);
    DealNewCard();
}

void mainForm::resultClick()
{
    if (!ui->result->text().isEmpty())
        DealNewCard();
    else
        RevealAnswer();
}

void mainForm::Unload()
{
    // The farewell box blocks the mouse and the keyboard, but not a click already
    // queued or a screen reader's "press" action.
    ui->operationButton->disconnect(this);
    ui->result->disconnect(this);

    MyNumber.reset();
    files.closeAll();
    if (!session.hasBegun())
        showMessage(this, farewellText());
}

void mainForm::DealNewCard()
{
    ui->number1->setText(RandomHexDigit());
    ui->number2->setText(RandomHexDigit());
    ui->result->setText(QString());
    ui->binaryResult->setText(QString());
    ui->decimalResult->setText(QString());
    tellScreenReaders();
}

void mainForm::RevealAnswer()
{
    const bool adding = ui->operationButton->text() == u"+";
    const std::int16_t a = ReadCardDigit(ui->number1);
    const std::int16_t b = ReadCardDigit(ui->number2);
    const std::int16_t answer = adding ? checked16(a + b) : checked16(a * b);
    ui->result->setText(hexText(answer));

    // Both answer labels come from the text on the button, each by its own conversion.
    MyNumber->setHexNum(ui->result->text());
    ui->binaryResult->setText(MyNumber->BinNum());
    MyNumber->setHexNum(ui->result->text());
    ui->decimalResult->setText(decimalText(MyNumber->DeciNum()));

    ShowNextTip();
    tellScreenReaders();
}

QString mainForm::RandomHexDigit()
{
    const float r = services.random.next();
    return hexText(integerPart(16.0f * r));
}

std::int16_t mainForm::ReadCardDigit(const QLabel *digitLabel)
{
    MyNumber->setHexNum(digitLabel->text());
    return checked16(MyNumber->DeciNum());
}

QString mainForm::tipsPath() const
{
    return pathInFolder(services.programFolder, u"tips.txt"_s);
}

QString mainForm::tipPrefix()
{
    //: Put before each line of the tips file in the green line at the top; the tips are
    //: the user's own, in any language. Joined to the tip with nothing between.
    return tr("Tip: ");
}

void mainForm::OpenTipsFile()
{
    if (!isOrdinaryFile(tipsPath()))
        return;
    files.open(tipsFileNumber, tipsPath());
}

void mainForm::ShowNextTip()
{
    if (!isOrdinaryFile(tipsPath()))
        return;
    // Not open: the file appeared after Load, or failed to open or read before. Open it
    // now and go on as though it had been opened at Load.
    if (!files.isOpen(tipsFileNumber) && !files.open(tipsFileNumber, tipsPath()))
        return;

    if (files.atEnd(tipsFileNumber)) {
        files.close(tipsFileNumber);
        files.open(tipsFileNumber, tipsPath());
        ui->tip->setText(QString());
        return;
    }
    const std::optional<QString> line = files.readLine(tipsFileNumber);
    if (!line) {
        // The tip keeps its text. Unreadable: the next reveal starts afresh. Otherwise
        // the reveal's time or bytes ran out (a slow medium, the rest of an enormous line
        // being skipped), and the next reveal goes on where this one stopped.
        if (files.failed(tipsFileNumber))
            files.close(tipsFileNumber);
        return;
    }
    ui->tip->setText(tipPrefix() + visibleText(*line));
}

// Screen readers hear the card when it is dealt and the answer when it is revealed,
// without the focus moving; a tip is read after the answer that brought it. The
// buttons describe the same, so the window opens with the card read out on the focused
// operation button, and a user who asks where they are hears it again.
void mainForm::tellScreenReaders()
{
    const QString operation = ui->operationButton->text();
    const QString card = spokenCard(ui->number1->text(), operation, ui->number2->text());
    ui->operationButton->setAccessibleName(spokenOperation(operation));
    ui->operationButton->setAccessibleDescription(
        //: What the operation button does, after the card read aloud (%1, "C, times 5").
        tr("%1. Switches between plus and times and deals a new card.").arg(card));
    if (ui->result->text().isEmpty()) {
        //: What the answer button does while the card is shown.
        ui->result->setAccessibleDescription(tr("Click to show the answer."));
        announcer->announce(card);
        return;
    }
    const QString answer = spokenAnswer(card, ui->result->text(), ui->binaryResult->text(),
                                        ui->decimalResult->text());
    //: What the answer button does while the answer is shown, after the answer read aloud
    //: (%1, "C, times 5, equals hex 3C, ...").
    ui->result->setAccessibleDescription(tr("%1. Click for a new card.").arg(answer));
    const QString tip = ui->tip->text();
    announcer->announce(answer, tip.startsWith(tipPrefix()) ? tip : QString());
}
