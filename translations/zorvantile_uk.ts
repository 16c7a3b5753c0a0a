<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>CardSpeech</name>
    <message>
        <location filename="../window/CardSpeech.cpp" line="+27"/>
        <source>%1 %2</source>
        <extracomment>Two number digits side by side in the hexadecimal answer, as in 64, for a speech engine: %1 is what comes before, %2 the next digit. The space makes the engine say them one by one (six four), not as a number (sixty-four). Where your language&apos;s engine changes a digit&apos;s sound before the next one (French six, huit), part them with a comma: &quot;%1, %2&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1%2</source>
        <extracomment>A letter beside a digit in the hexadecimal answer, as in 3C or E1, for a speech engine: %1 is what comes before, %2 the next digit. English reads them right as they are. Where your language&apos;s engine reads a letter as a word there (Portuguese says the E of E1 as &quot;e&quot;, and) or changes a digit&apos;s sound, part them with a comma: &quot;%1, %2&quot;.</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>plus</source>
        <extracomment>The operation &quot;+&quot;, as said in a maths lesson.</extracomment>
        <translation>плюс</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>times</source>
        <extracomment>The operation &quot;x&quot;, multiplication, as said in a maths lesson.</extracomment>
        <translation>помножити на</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, %2 %3</source>
        <extracomment>A card read aloud, &quot;C, times 5&quot;: %1 and %3 are its digits, %2 is &quot;plus&quot; or &quot;times&quot;. Keep the comma after the first digit, so that a speech engine reads a letter such as A by its name rather than as a word.</extracomment>
        <translation>%1, %2 %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1, equals hex %2, binary %3, decimal %4</source>
        <extracomment>An answer read aloud, &quot;C, times 5, equals hex 3C, binary 0 0 1 1 1 1 0 0, decimal 60&quot;: %1 is the card read aloud, %2 the answer in hexadecimal, %3 in binary (digit by digit) and %4 in decimal. Use the words a school uses for these number systems.</extracomment>
        <translation>%1, дорівнює: у шістнадцятковій %2, у двійковій %3, у десятковій %4</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/CommandLine.cpp" line="+58"/>
        <source>Displays help on commandline options.</source>
        <extracomment>--help&apos;s line for itself. Qt&apos;s own translations leave it English in some languages, so the program carries it; where Qt has it, use Qt&apos;s words.</extracomment>
        <translation>Відображає довідку щодо параметрів командного рядка.</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <location filename="../resources/translate_metadata.cpp" line="+31"/>
        <source>Hexadecimal Flash Cards</source>
        <extracomment>The desktop entry&apos;s generic name: what the program is, shown in menus beside or instead of its name.</extracomment>
        <translation>Картки для вивчення шістнадцяткової арифметики</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Learn hexadecimal addition and multiplication with flash cards</source>
        <extracomment>The desktop entry&apos;s comment, shown as a tooltip in menus.</extracomment>
        <translation>Вивчайте додавання й множення в шістнадцятковій системі за допомогою карток</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>hexadecimal;binary;arithmetic;flash cards;</source>
        <extracomment>Words that find the program in a menu&apos;s search: separated and ended by semicolons, with no space after a semicolon. English words that learners search for may stay.</extracomment>
        <translation>шістнадцяткова;двійкова;система числення;арифметика;додавання;множення;картки;флеш-картки;hexadecimal;binary;flash cards;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flash cards for hexadecimal addition and multiplication</source>
        <extracomment>The one-line summary that software centres show under the program&apos;s name.</extracomment>
        <translation>Картки для вивчення додавання й множення в шістнадцятковій системі</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each card shows two hexadecimal digits and an operation, plus or times. Work the answer out, then click the answer button to see it in hexadecimal, binary and decimal, together with a tip on hexadecimal and binary arithmetic.</source>
        <extracomment>The description in software centres.</extracomment>
        <translation>Кожна картка показує дві шістнадцяткові цифри й дію: додавання чи множення. Обчисліть відповідь, а тоді натисніть кнопку відповіді, щоб побачити її в шістнадцятковій, двійковій і десятковій системах разом із порадою щодо шістнадцяткової та двійкової арифметики.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A card with its answer: C times 5 is 3C, binary 00111100, decimal 60</source>
        <extracomment>The caption of the screenshot in software centres.</extracomment>
        <translation>Картка з відповіддю: C помножити на 5 дорівнює 3C, у двійковій 00111100, у десятковій 60</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <location filename="../window/Texts.cpp" line="+17"/>
        <source>Digital &apos;flash cards&apos; to help you learn hexadecimal addition and multiplication.</source>
        <extracomment>What zorvantile --help says the program is, below its usage line.</extracomment>
        <translation>Цифрові «флеш-картки», які допоможуть вам навчитися додавати й множити в шістнадцятковій системі.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 version %2.</source>
        <extracomment>The first line of the info text at the bottom left: the program&apos;s name and its version number. One line of 193 pixels in Arial 8 points, about 35 characters.</extracomment>
        <translation>%1, версія %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Hopefully you found this program to be useful.  If you would like to donate, please visit %1 and click the &apos;donate&apos; button.  Donations help fund the tools and caffeinated beverages used to created tools like this.  Thank you.</source>
        <extracomment>The message box shown when the window closes. %1 is the maker&apos;s web address; &apos;donate&apos; is the name of the button on that web page, which is in English. The English reads &quot;used to created&quot;: a slip in the original message, kept as it has always read; translate &quot;used to create&quot;. The box wraps the text itself.</extracomment>
        <translation>Сподіваємося, ця програма стала вам у пригоді. Якщо бажаєте підтримати нас пожертвою, відвідайте %1 і натисніть кнопку «donate». Пожертви допомагають оплачувати інструменти й напої з кофеїном, завдяки яким створюються такі програми, як ця. Дякуємо!</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <location filename="../platform/web/WebPage.cpp" line="+64"/>
        <source>%1 flash cards</source>
        <extracomment>The page&apos;s title in a browser; %1 is the program&apos;s name.</extracomment>
        <translation>Картки %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 flash cards. Tab moves between the operation button and the answer button; Space or Return presses the one chosen.</source>
        <extracomment>What a screen reader says of the window in the page, whose keyboard is the window&apos;s own; %1 is the program&apos;s name.</extracomment>
        <translation>Картки %1. Клавішею Tab можна переходити від кнопки дії до кнопки відповіді й назад, а пробілом або клавішею Enter — натискати вибрану кнопку.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Licences of the program, Qt and the fonts</source>
        <extracomment>The link under the window in the page to the licence texts of the program, of the Qt libraries and of the fonts that it is built with.</extracomment>
        <translation>Ліцензії програми, Qt і шрифтів</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has ended.</source>
        <extracomment>Shown in the page in place of the window when the program has ended; %1 is the program&apos;s name.</extracomment>
        <translation>Програма %1 завершила роботу.</translation>
    </message>
</context>
<context>
    <name>mainForm</name>
    <message>
        <location filename="../window/mainForm.ui" line="+354"/>
        <source>Binary:</source>
        <extracomment>The caption left of the answer in binary: at most two lines of 57 pixels in Arial 9.75 points (about 9 characters each), broken at a space only.</extracomment>
        <translation>Двійк.:</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Decimal:</source>
        <extracomment>The caption left of the answer in decimal: at most two lines of 57 pixels in Arial 9.75 points (about 9 characters each), broken at a space only.</extracomment>
        <translation>Десятк.:</translation>
    </message>
    <message>
        <location line="+162"/>
        <source>Thank you for using Zorvantile.  Please visit %1.</source>
        <extracomment>The green line at the top until the first tip; %1 is the maker&apos;s web address. Lines of 457 pixels in Arial 9 points bold italic, where the web address must stay whole on one line: keep the words few enough for one line in all, as the English does.</extracomment>
        <translation>Дякуємо, що обрали Zorvantile. Сайт: %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Card</source>
        <extracomment>What a screen reader calls the rectangle around the card&apos;s digits.</extracomment>
        <translation>Картка</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Click below for the answer</source>
        <extracomment>The hint above the answer button: ONE line of 145 pixels in Arial 8 points, about 26 characters; it cannot wrap.</extracomment>
        <translation>Відповідь: натисніть нижче</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Answer</source>
        <extracomment>What a screen reader calls the big answer button.</extracomment>
        <translation>Відповідь</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Zorvantile logo</source>
        <extracomment>What a screen reader calls the program&apos;s icon at the bottom right.</extracomment>
        <translation>Логотип Zorvantile</translation>
    </message>
    <message>
        <location filename="../window/mainForm.cpp" line="+230"/>
        <source>Tip: </source>
        <extracomment>Put before each line of the tips file in the green line at the top; the tips are the user&apos;s own, in any language. Joined to the tip with nothing between.</extracomment>
        <translation>Порада: </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1. Switches between plus and times and deals a new card.</source>
        <extracomment>What the operation button does, after the card read aloud (%1, &quot;C, times 5&quot;).</extracomment>
        <translation>%1. Перемикає між додаванням і множенням та показує нову картку.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click to show the answer.</source>
        <extracomment>What the answer button does while the card is shown.</extracomment>
        <translation>Натисніть, щоб побачити відповідь.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1. Click for a new card.</source>
        <extracomment>What the answer button does while the answer is shown, after the answer read aloud (%1, &quot;C, times 5, equals hex 3C, ...&quot;).</extracomment>
        <translation>%1. Натисніть, щоб отримати нову картку.</translation>
    </message>
</context>
</TS>
