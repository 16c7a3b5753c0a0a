#include "mainForm.h"

#include "AnyNumBase.h"
#include "CardSpeech.h"
#include "Formatting.h"
#include "MessageBox.h"
#include "ProgramFolder.h"
#include "Texts.h"
#include "UnitRandom.h"

#include <QCloseEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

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

// At a whole display scale a picture is enlarged pixel for pixel, so it stays sharp;
// Qt's own enlargement would blur it.
QPixmap sharpPicture(const QString &resource, qreal devicePixelRatio)
{
    QPixmap picture(resource);
    if (devicePixelRatio > 1 && devicePixelRatio == std::floor(devicePixelRatio)) {
        picture = picture.scaled(picture.size() * devicePixelRatio, Qt::IgnoreAspectRatio,
                                 Qt::FastTransformation);
        picture.setDevicePixelRatio(devicePixelRatio);
    }
    return picture;
}

QCursor handCursor(qreal devicePixelRatio)
{
    return QCursor(sharpPicture(u":/pictures/hand.png"_s, devicePixelRatio), 12, 1);
}

} // namespace

mainForm::mainForm(Services services, QWidget *parent)
    : QWidget(parent)
    , services(std::move(services))
    , files(this->services.openForInput)
{
    ui.setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    // Designer stores whole point sizes only.
    for (QLabel *label : {ui.binaryLabel, ui.decimalLabel}) {
        QFont font = label->font();
        font.setPointSizeF(9.75);
        label->setFont(font);
    }

    // Graphical buttons: a face in the button's own colour with a plain raised 3-D
    // edge, which the classic Windows style draws on every platform.
    const qreal pixelRatio = devicePixelRatioF();
    const QCursor hand = handCursor(pixelRatio);
    if (QStyle *buttonStyle = QStyleFactory::create(u"Windows"_s)) {
        buttonStyle->setParent(this);
        ui.operationButton->setStyle(buttonStyle);
        ui.result->setStyle(buttonStyle);
    }
    ui.operationButton->setCursor(hand);
    ui.result->setCursor(hand);
    if (pixelRatio > 1)
        ui.appLogo->setPixmap(sharpPicture(u":/pictures/zorvantile.png"_s, pixelRatio));

    connect(ui.operationButton, &QPushButton::clicked, this, &mainForm::operationButtonClick);
    connect(ui.result, &QPushButton::clicked, this, &mainForm::resultClick);

    if (const QScreen *screen = this->screen())
        move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                 screen->availableGeometry())
                 .topLeft());
    ui.operationButton->setFocus();

    Load();
}

mainForm::~mainForm() = default;

void mainForm::closeEvent(QCloseEvent *event)
{
    Unload();
    event->accept();
}

void mainForm::Load()
{
    ui.appInfo->setText(infoText());
    services.random.seed(services.timeOfDay());
    MyNumber = std::make_unique<AnyNumBase>();
    ui.operationButton->setText(u"+"_s);
    DealNewCard();
    OpenTipsFile();
}

void mainForm::operationButtonClick()
{
    if (ui.operationButton->text() == u"+")
        ui.operationButton->setText(u"x"_s);
    else
        ui.operationButton->setText(u"+"_s);
    DealNewCard();
}

void mainForm::resultClick()
{
    if (!ui.result->text().isEmpty())
        DealNewCard();
    else
        RevealAnswer();
}

void mainForm::Unload()
{
    MyNumber.reset();
    files.closeAll();
    showMessage(this, farewellText());
}

void mainForm::DealNewCard()
{
    ui.number1->setText(RandomHexDigit());
    ui.number2->setText(RandomHexDigit());
    ui.result->setText(QString());
    ui.binaryResult->setText(QString());
    ui.decimalResult->setText(QString());
    DescribeCard();
}

void mainForm::RevealAnswer()
{
    const bool adding = ui.operationButton->text() == u"+";
    const std::int16_t a = ReadCardDigit(ui.number1);
    const std::int16_t b = ReadCardDigit(ui.number2);
    const std::int16_t answer = adding ? checked16(a + b) : checked16(a * b);
    ui.result->setText(hexText(answer));

    // Both answer labels come from the text on the button, each by its own conversion.
    MyNumber->setHexNum(ui.result->text());
    ui.binaryResult->setText(MyNumber->BinNum());
    MyNumber->setHexNum(ui.result->text());
    ui.decimalResult->setText(decimalText(MyNumber->DeciNum()));
    DescribeCard();

    ShowNextTip();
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
        ui.tip->setText(QString());
        return;
    }
    const std::optional<QString> line = files.readLine(tipsFileNumber);
    if (!line) {
        // The tip keeps its text. Unreadable: the next reveal starts afresh. Otherwise
        // the rest of an enormous line is still being skipped, a little at each reveal.
        if (files.failed(tipsFileNumber))
            files.close(tipsFileNumber);
        return;
    }
    ui.tip->setText(u"Tip: "_s + *line);
}

// Setting a description also tells assistive technology that it changed, so the
// answer is announced on the button that was just clicked.
void mainForm::DescribeCard()
{
    ui.operationButton->setAccessibleName(spokenOperation(ui.operationButton->text()));
    if (ui.result->text().isEmpty()) {
        ui.result->setAccessibleDescription(u"Click to show the answer"_s);
        return;
    }
    ui.result->setAccessibleDescription(
        spokenAnswer(ui.number1->text(), ui.operationButton->text(), ui.number2->text(),
                     ui.result->text(), ui.binaryResult->text(), ui.decimalResult->text())
        + u". Click for a new card."_s);
}
