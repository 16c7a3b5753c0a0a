<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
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
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>plus</source>
        <extracomment>The operation &quot;+&quot;, as said in a maths lesson.</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>times</source>
        <extracomment>The operation &quot;x&quot;, multiplication, as said in a maths lesson.</extracomment>
        <translation>razy</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, %2 %3</source>
        <extracomment>A card read aloud, &quot;C, times 5&quot;: %1 and %3 are its digits, %2 is &quot;plus&quot; or &quot;times&quot;. Keep the comma after the first digit, so that a speech engine reads a letter such as A by its name rather than as a word.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1, equals hex %2, binary %3, decimal %4</source>
        <extracomment>An answer read aloud, &quot;C, times 5, equals hex 3C, binary 0 0 1 1 1 1 0 0, decimal 60&quot;: %1 is the card read aloud, %2 the answer in hexadecimal, %3 in binary (digit by digit) and %4 in decimal. Use the words a school uses for these number systems.</extracomment>
        <translation>%1, równa się szesnastkowo: %2, binarnie: %3, dziesiętnie: %4</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/CommandLine.cpp" line="+58"/>
        <source>Displays help on commandline options.</source>
        <extracomment>--help&apos;s line for itself. Qt&apos;s own translations leave it English in some languages, so the program carries it; where Qt has it, use Qt&apos;s words.</extracomment>
        <translation>Wyświetla pomoc dotyczącą opcji wiersza poleceń.</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <location filename="../resources/translate_metadata.cpp" line="+31"/>
        <source>Hexadecimal Flash Cards</source>
        <extracomment>The desktop entry&apos;s generic name: what the program is, shown in menus beside or instead of its name.</extracomment>
        <translation>Fiszki z systemu szesnastkowego</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Learn hexadecimal addition and multiplication with flash cards</source>
        <extracomment>The desktop entry&apos;s comment, shown as a tooltip in menus.</extracomment>
        <translation>Ucz się dodawania i mnożenia w systemie szesnastkowym za pomocą fiszek</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>hexadecimal;binary;arithmetic;flash cards;</source>
        <extracomment>Words that find the program in a menu&apos;s search: separated and ended by semicolons, with no space after a semicolon. English words that learners search for may stay.</extracomment>
        <translation>szesnastkowy;heksadecymalny;hex;dwójkowy;binarny;arytmetyka;fiszki;hexadecimal;binary;flash cards;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flash cards for hexadecimal addition and multiplication</source>
        <extracomment>The one-line summary that software centres show under the program&apos;s name.</extracomment>
        <translation>Fiszki do nauki dodawania i mnożenia w systemie szesnastkowym</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each card shows two hexadecimal digits and an operation, plus or times. Work the answer out, then click the answer button to see it in hexadecimal, binary and decimal, together with a tip on hexadecimal and binary arithmetic.</source>
        <extracomment>The description in software centres.</extracomment>
        <translation>Każda fiszka pokazuje dwie cyfry szesnastkowe i działanie: plus albo razy. Oblicz wynik, a potem kliknij przycisk odpowiedzi, aby zobaczyć go w systemie szesnastkowym, dwójkowym i dziesiętnym, razem ze wskazówką o arytmetyce szesnastkowej i dwójkowej.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A card with its answer: C times 5 is 3C, binary 00111100, decimal 60</source>
        <extracomment>The caption of the screenshot in software centres.</extracomment>
        <translation>Fiszka z odpowiedzią: C razy 5 to 3C, binarnie 00111100, dziesiętnie 60</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <location filename="../window/Texts.cpp" line="+17"/>
        <source>Digital &apos;flash cards&apos; to help you learn hexadecimal addition and multiplication.</source>
        <extracomment>What zorvantile --help says the program is, below its usage line.</extracomment>
        <translation>Cyfrowe „fiszki”, które pomogą ci nauczyć się dodawania i mnożenia w systemie szesnastkowym.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 version %2.</source>
        <extracomment>The first line of the info text at the bottom left: the program&apos;s name and its version number. One line of 193 pixels in Arial 8 points, about 35 characters.</extracomment>
        <translation>%1, wersja %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Hopefully you found this program to be useful.  If you would like to donate, please visit %1 and click the &apos;donate&apos; button.  Donations help fund the tools and caffeinated beverages used to created tools like this.  Thank you.</source>
        <extracomment>The message box shown when the window closes. %1 is the maker&apos;s web address; &apos;donate&apos; is the name of the button on that web page, which is in English. The English reads &quot;used to created&quot;: a slip in the original message, kept as it has always read; translate &quot;used to create&quot;. The box wraps the text itself.</extracomment>
        <translation>Mam nadzieję, że ten program okazał się dla ciebie przydatny. Jeśli chcesz przekazać datek, odwiedź %1 i kliknij przycisk „donate”. Datki pomagają opłacić narzędzia i napoje z kofeiną, dzięki którym powstają programy takie jak ten. Dziękuję.</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <location filename="../platform/web/WebPage.cpp" line="+64"/>
        <source>%1 flash cards</source>
        <extracomment>The page&apos;s title in a browser; %1 is the program&apos;s name.</extracomment>
        <translation>Fiszki %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 flash cards. Tab moves between the operation button and the answer button; Space or Return presses the one chosen.</source>
        <extracomment>What a screen reader says of the window in the page, whose keyboard is the window&apos;s own; %1 is the program&apos;s name.</extracomment>
        <translation>Fiszki %1. Klawiszem Tab przechodzisz między przyciskiem działania a przyciskiem odpowiedzi, a spacją lub klawiszem Enter naciskasz wybrany przycisk.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Licences of the program, Qt and the fonts</source>
        <extracomment>The link under the window in the page to the licence texts of the program, of the Qt libraries and of the fonts that it is built with.</extracomment>
        <translation>Licencje programu, Qt i czcionek</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has ended.</source>
        <extracomment>Shown in the page in place of the window when the program has ended; %1 is the program&apos;s name.</extracomment>
        <translation>Program %1 zakończył działanie.</translation>
    </message>
</context>
<context>
    <name>mainForm</name>
    <message>
        <location filename="../window/mainForm.ui" line="+354"/>
        <source>Binary:</source>
        <extracomment>The caption left of the answer in binary: at most two lines of 57 pixels in Arial 9.75 points (about 9 characters each), broken at a space only.</extracomment>
        <translation>Binarnie:</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Decimal:</source>
        <extracomment>The caption left of the answer in decimal: at most two lines of 57 pixels in Arial 9.75 points (about 9 characters each), broken at a space only.</extracomment>
        <translation>Dziesięt.:</translation>
    </message>
    <message>
        <location line="+162"/>
        <source>Thank you for using Zorvantile.  Please visit %1.</source>
        <extracomment>The green line at the top until the first tip; %1 is the maker&apos;s web address. Lines of 457 pixels in Arial 9 points bold italic, where the web address must stay whole on one line: keep the words few enough for one line in all, as the English does.</extracomment>
        <translation>Dziękuję za korzystanie z Zorvantile. Odwiedź %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Card</source>
        <extracomment>What a screen reader calls the rectangle around the card&apos;s digits.</extracomment>
        <translation>Fiszka</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Click below for the answer</source>
        <extracomment>The hint above the answer button: ONE line of 145 pixels in Arial 8 points, about 26 characters; it cannot wrap.</extracomment>
        <translation>Odpowiedź: kliknij poniżej</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Answer</source>
        <extracomment>What a screen reader calls the big answer button.</extracomment>
        <translation>Odpowiedź</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Zorvantile logo</source>
        <extracomment>What a screen reader calls the program&apos;s icon at the bottom right.</extracomment>
        <translation>Logo Zorvantile</translation>
    </message>
    <message>
        <location filename="../window/mainForm.cpp" line="+230"/>
        <source>Tip: </source>
        <extracomment>Put before each line of the tips file in the green line at the top; the tips are the user&apos;s own, in any language. Joined to the tip with nothing between.</extracomment>
        <translation>Wskazówka: </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1. Switches between plus and times and deals a new card.</source>
        <extracomment>What the operation button does, after the card read aloud (%1, &quot;C, times 5&quot;).</extracomment>
        <translation>%1. Przełącza między dodawaniem a mnożeniem i losuje nową fiszkę.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click to show the answer.</source>
        <extracomment>What the answer button does while the card is shown.</extracomment>
        <translation>Kliknij, aby zobaczyć odpowiedź.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1. Click for a new card.</source>
        <extracomment>What the answer button does while the answer is shown, after the answer read aloud (%1, &quot;C, times 5, equals hex 3C, ...&quot;).</extracomment>
        <translation>%1. Kliknij, aby wylosować nową fiszkę.</translation>
    </message>
</context>
</TS>
