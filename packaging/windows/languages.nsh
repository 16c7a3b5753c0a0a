; SPDX-License-Identifier: GPL-3.0-or-later
; The languages of the installer's and the uninstaller's pages: those the program speaks,
; with NSIS's own language files, offered in the installer's first box with the language
; of the user's Windows chosen; the first is the one for a Windows in any other language.
; Then the texts of our own in each of them. Both scripts include this file, as UTF-8,
; after their pages.

!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Portuguese"
!insertmacro MUI_LANGUAGE "Russian"
; NSIS's Turkish and Korean have no words for the installer's page that asks for whom to
; install: ours, in the place of the English.
!ifdef MULTIUSER_INSTALLMODEPAGE
!define MULTIUSER_TEXT_INSTALLMODE_TITLE "Kullanıcıları Seçin"
!define MULTIUSER_TEXT_INSTALLMODE_SUBTITLE \
    "$(^NameDA) programını hangi kullanıcılar için kurmak istediğinizi seçin."
!define MULTIUSER_INNERTEXT_INSTALLMODE_TOP \
    "$(^NameDA) programını yalnızca kendiniz için mi, yoksa bu bilgisayarın tüm kullanıcıları için mi kurmak istediğinizi seçin. $(^ClickNext)"
!define MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS "Bu bilgisayarı kullanan herkes için kur"
!define MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER "Yalnızca benim için kur"
!endif
!insertmacro MUI_LANGUAGE "Turkish"
!insertmacro MUI_LANGUAGE "Ukrainian"
!insertmacro MUI_LANGUAGE "Japanese"
!ifdef MULTIUSER_INSTALLMODEPAGE
!define MULTIUSER_TEXT_INSTALLMODE_TITLE "사용자 선택"
!define MULTIUSER_TEXT_INSTALLMODE_SUBTITLE "$(^NameDA)(을)를 설치할 사용자를 선택해 주세요."
!define MULTIUSER_INNERTEXT_INSTALLMODE_TOP \
    "$(^NameDA)(을)를 본인만 사용하도록 설치할지, 이 컴퓨터의 모든 사용자가 사용하도록 설치할지 선택해 주세요. $(^ClickNext)"
!define MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS "이 컴퓨터의 모든 사용자가 사용하도록 설치"
!define MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER "나만 사용하도록 설치"
!endif
!insertmacro MUI_LANGUAGE "Korean"
!insertmacro MUI_LANGUAGE "TradChinese"

; The shipped tips that the installer copies to tips.txt: tips\<this>.txt.
LangString TipsLanguage ${LANG_ENGLISH} "en"
LangString TipsLanguage ${LANG_GERMAN} "de"
LangString TipsLanguage ${LANG_FRENCH} "fr"
LangString TipsLanguage ${LANG_SPANISH} "es"
LangString TipsLanguage ${LANG_PORTUGUESEBR} "pt_BR"
LangString TipsLanguage ${LANG_SIMPCHINESE} "zh_CN"
LangString TipsLanguage ${LANG_ITALIAN} "it"
LangString TipsLanguage ${LANG_DUTCH} "nl"
LangString TipsLanguage ${LANG_POLISH} "pl"
LangString TipsLanguage ${LANG_PORTUGUESE} "pt_PT"
LangString TipsLanguage ${LANG_RUSSIAN} "ru"
LangString TipsLanguage ${LANG_TURKISH} "tr"
LangString TipsLanguage ${LANG_UKRAINIAN} "uk"
LangString TipsLanguage ${LANG_JAPANESE} "ja"
LangString TipsLanguage ${LANG_KOREAN} "ko"
LangString TipsLanguage ${LANG_TRADCHINESE} "zh_TW"

; A message box with Retry and Cancel: its buttons are Windows' own words.
LangString RunningText ${LANG_ENGLISH} \
    "${NAME} is running from $INSTDIR. Close it, then choose Retry."
LangString RunningText ${LANG_GERMAN} \
    "${NAME} wird gerade aus $INSTDIR ausgeführt. Beenden Sie es und wählen Sie dann „Wiederholen“."
LangString RunningText ${LANG_FRENCH} \
    "${NAME} est en cours d’exécution depuis $INSTDIR. Fermez-le, puis choisissez « Recommencer »."
LangString RunningText ${LANG_SPANISH} \
    "${NAME} se está ejecutando desde $INSTDIR. Ciérrelo y elija Reintentar."
LangString RunningText ${LANG_PORTUGUESEBR} \
    "O ${NAME} está em execução a partir de $INSTDIR. Feche-o e clique em Repetir."
LangString RunningText ${LANG_SIMPCHINESE} \
    "${NAME} 正在从 $INSTDIR 运行。请关闭它，然后选择“重试”。"
LangString RunningText ${LANG_ITALIAN} \
    "${NAME} è in esecuzione da $INSTDIR. Chiudilo, quindi seleziona Riprova."
LangString RunningText ${LANG_DUTCH} \
    "${NAME} wordt uitgevoerd vanuit $INSTDIR. Sluit het programma en klik daarna op Opnieuw."
LangString RunningText ${LANG_POLISH} \
    "Program ${NAME} jest uruchomiony z folderu $INSTDIR. Zamknij go, a następnie wybierz „Ponów próbę”."
LangString RunningText ${LANG_PORTUGUESE} \
    "O ${NAME} está a ser executado a partir de $INSTDIR. Feche-o e, em seguida, clique em Repetir."
LangString RunningText ${LANG_RUSSIAN} \
    "Программа ${NAME} запущена из папки $INSTDIR. Закройте её, а затем нажмите «Повторить»."
LangString RunningText ${LANG_TURKISH} \
    "${NAME} şu anda $INSTDIR konumundan çalışıyor. Programı kapatın, ardından “Yeniden Dene” düğmesine tıklayın."
LangString RunningText ${LANG_UKRAINIAN} \
    "Програма ${NAME} запущена з $INSTDIR. Закрийте її, а потім натисніть «Повторити»."
LangString RunningText ${LANG_JAPANESE} \
    "${NAME} が $INSTDIR から実行されています。プログラムを終了してから [再試行] を選んでください。"
LangString RunningText ${LANG_KOREAN} \
    "${NAME}(이)가 $INSTDIR에서 실행 중입니다. 프로그램을 닫은 다음 '다시 시도'를 눌러 주세요."
LangString RunningText ${LANG_TRADCHINESE} \
    "${NAME} 正在從 $INSTDIR 執行。請先關閉它，再按「重試」。"

; The installer.
LangString KeptTipsText ${LANG_ENGLISH} \
    "Your own tips.txt is kept; the tips that come with this version are in tips-shipped.txt."
LangString KeptTipsText ${LANG_GERMAN} \
    "Ihre eigene tips.txt bleibt erhalten; die Tipps dieser Version stehen in tips-shipped.txt."
LangString KeptTipsText ${LANG_FRENCH} \
    "Votre fichier tips.txt est conservé ; les astuces de cette version sont dans tips-shipped.txt."
LangString KeptTipsText ${LANG_SPANISH} \
    "Se ha conservado su propio archivo tips.txt; los consejos que incluye esta versión están en tips-shipped.txt."
LangString KeptTipsText ${LANG_PORTUGUESEBR} \
    "Seu arquivo tips.txt foi mantido; as dicas desta versão estão em tips-shipped.txt."
LangString KeptTipsText ${LANG_SIMPCHINESE} \
    "您自己的 tips.txt 已保留；此版本附带的提示位于 tips-shipped.txt。"
LangString KeptTipsText ${LANG_ITALIAN} \
    "Il tuo file tips.txt è stato conservato; i consigli forniti con questa versione si trovano in tips-shipped.txt."
LangString KeptTipsText ${LANG_DUTCH} \
    "Uw eigen tips.txt is behouden; de tips die bij deze versie horen, staan in tips-shipped.txt."
LangString KeptTipsText ${LANG_POLISH} \
    "Twój własny plik tips.txt został zachowany; wskazówki dołączone do tej wersji znajdziesz w pliku tips-shipped.txt."
LangString KeptTipsText ${LANG_PORTUGUESE} \
    "O seu ficheiro tips.txt foi mantido; as dicas que acompanham esta versão estão em tips-shipped.txt."
LangString KeptTipsText ${LANG_RUSSIAN} \
    "Ваш собственный файл tips.txt сохранён; советы, которые входят в эту версию, находятся в файле tips-shipped.txt."
LangString KeptTipsText ${LANG_TURKISH} \
    "Kendi tips.txt dosyanız korundu; bu sürümle gelen ipuçları tips-shipped.txt dosyasındadır."
LangString KeptTipsText ${LANG_UKRAINIAN} \
    "Ваш власний файл tips.txt збережено; поради, що постачаються з цією версією, містяться у файлі tips-shipped.txt."
LangString KeptTipsText ${LANG_JAPANESE} \
    "お使いの tips.txt はそのまま残してあります。このバージョンに付属するヒントは tips-shipped.txt にあります。"
LangString KeptTipsText ${LANG_KOREAN} \
    "사용하시던 tips.txt는 그대로 두었습니다. 이 버전과 함께 제공되는 팁은 tips-shipped.txt에 있습니다."
LangString KeptTipsText ${LANG_TRADCHINESE} \
    "原有的 tips.txt 已保留；此版本附帶的提示位於 tips-shipped.txt。"

; The uninstaller.
LangString UninstallCaption ${LANG_ENGLISH} "${NAME} Uninstall"
LangString UninstallCaption ${LANG_GERMAN} "${NAME} deinstallieren"
LangString UninstallCaption ${LANG_FRENCH} "Désinstallation de ${NAME}"
LangString UninstallCaption ${LANG_SPANISH} "Desinstalación de ${NAME}"
LangString UninstallCaption ${LANG_PORTUGUESEBR} "Desinstalação do ${NAME}"
LangString UninstallCaption ${LANG_SIMPCHINESE} "卸载 ${NAME}"
LangString UninstallCaption ${LANG_ITALIAN} "Disinstallazione di ${NAME}"
LangString UninstallCaption ${LANG_DUTCH} "${NAME} verwijderen"
LangString UninstallCaption ${LANG_POLISH} "Odinstalowywanie programu ${NAME}"
LangString UninstallCaption ${LANG_PORTUGUESE} "Desinstalação do ${NAME}"
LangString UninstallCaption ${LANG_RUSSIAN} "Удаление ${NAME}"
LangString UninstallCaption ${LANG_TURKISH} "${NAME} Kaldırma"
LangString UninstallCaption ${LANG_UKRAINIAN} "Видалення ${NAME}"
LangString UninstallCaption ${LANG_JAPANESE} "${NAME} のアンインストール"
LangString UninstallCaption ${LANG_KOREAN} "${NAME} 제거"
LangString UninstallCaption ${LANG_TRADCHINESE} "${NAME} 解除安裝"
LangString ConfirmText ${LANG_ENGLISH} "Remove ${NAME} from this computer?"
LangString ConfirmText ${LANG_GERMAN} "${NAME} von diesem Computer entfernen?"
LangString ConfirmText ${LANG_FRENCH} "Supprimer ${NAME} de cet ordinateur ?"
LangString ConfirmText ${LANG_SPANISH} "¿Quitar ${NAME} de este equipo?"
LangString ConfirmText ${LANG_PORTUGUESEBR} "Remover o ${NAME} deste computador?"
LangString ConfirmText ${LANG_SIMPCHINESE} "要从此计算机中删除 ${NAME} 吗？"
LangString ConfirmText ${LANG_ITALIAN} "Vuoi rimuovere ${NAME} da questo computer?"
LangString ConfirmText ${LANG_DUTCH} "${NAME} van deze computer verwijderen?"
LangString ConfirmText ${LANG_POLISH} "Usunąć program ${NAME} z tego komputera?"
LangString ConfirmText ${LANG_PORTUGUESE} "Remover o ${NAME} deste computador?"
LangString ConfirmText ${LANG_RUSSIAN} "Удалить программу ${NAME} с этого компьютера?"
LangString ConfirmText ${LANG_TURKISH} "${NAME} bu bilgisayardan kaldırılsın mı?"
LangString ConfirmText ${LANG_UKRAINIAN} "Видалити ${NAME} з цього комп’ютера?"
LangString ConfirmText ${LANG_JAPANESE} "${NAME} をこのコンピュータから削除しますか？"
LangString ConfirmText ${LANG_KOREAN} "이 컴퓨터에서 ${NAME}(을)를 제거하시겠습니까?"
LangString ConfirmText ${LANG_TRADCHINESE} "要從這台電腦移除 ${NAME} 嗎？"
LangString AdminText ${LANG_ENGLISH} \
    "${NAME} is installed for all users of this computer: only an administrator can remove it."
LangString AdminText ${LANG_GERMAN} \
    "${NAME} ist für alle Benutzer dieses Computers installiert: Nur ein Administrator kann es entfernen."
LangString AdminText ${LANG_FRENCH} \
    "${NAME} est installé pour tous les utilisateurs de cet ordinateur : seul un administrateur peut le supprimer."
LangString AdminText ${LANG_SPANISH} \
    "${NAME} está instalado para todos los usuarios de este equipo: solo un administrador puede quitarlo."
LangString AdminText ${LANG_PORTUGUESEBR} \
    "O ${NAME} está instalado para todos os usuários deste computador: somente um administrador pode removê-lo."
LangString AdminText ${LANG_SIMPCHINESE} \
    "${NAME} 是为此计算机的所有用户安装的：只有管理员才能将其删除。"
LangString AdminText ${LANG_ITALIAN} \
    "${NAME} è installato per tutti gli utenti di questo computer: solo un amministratore può rimuoverlo."
LangString AdminText ${LANG_DUTCH} \
    "${NAME} is geïnstalleerd voor alle gebruikers van deze computer: alleen een beheerder kan het programma verwijderen."
LangString AdminText ${LANG_POLISH} \
    "Program ${NAME} jest zainstalowany dla wszystkich użytkowników tego komputera: tylko administrator może go usunąć."
LangString AdminText ${LANG_PORTUGUESE} \
    "O ${NAME} está instalado para todos os utilizadores deste computador: só um administrador o pode remover."
LangString AdminText ${LANG_RUSSIAN} \
    "Программа ${NAME} установлена для всех пользователей этого компьютера: удалить её может только администратор."
LangString AdminText ${LANG_TURKISH} \
    "${NAME} bu bilgisayarın tüm kullanıcıları için kurulu: yalnızca bir yönetici kaldırabilir."
LangString AdminText ${LANG_UKRAINIAN} \
    "Програму ${NAME} встановлено для всіх користувачів цього комп’ютера: видалити її може лише адміністратор."
LangString AdminText ${LANG_JAPANESE} \
    "${NAME} はこのコンピュータのすべてのユーザー向けにインストールされています。削除できるのは管理者だけです。"
LangString AdminText ${LANG_KOREAN} \
    "${NAME}(은)는 이 컴퓨터의 모든 사용자를 위해 설치되어 있으므로 관리자만 제거할 수 있습니다."
LangString AdminText ${LANG_TRADCHINESE} \
    "${NAME} 已為這台電腦的所有使用者安裝，只有系統管理員才能移除。"

LangString NotAllRemovedText ${LANG_ENGLISH} \
    "Some files could not be removed; run the uninstaller again once nothing uses them."
LangString NotAllRemovedText ${LANG_GERMAN} \
    "Einige Dateien ließen sich nicht entfernen; starten Sie die Deinstallation erneut, sobald sie nicht mehr verwendet werden."
LangString NotAllRemovedText ${LANG_FRENCH} \
    "Certains fichiers n’ont pas pu être supprimés ; relancez la désinstallation quand ils ne seront plus utilisés."
LangString NotAllRemovedText ${LANG_SPANISH} \
    "No se han podido quitar algunos archivos; vuelva a ejecutar la desinstalación cuando ya no estén en uso."
LangString NotAllRemovedText ${LANG_PORTUGUESEBR} \
    "Alguns arquivos não puderam ser removidos; execute o desinstalador de novo quando eles não estiverem mais em uso."
LangString NotAllRemovedText ${LANG_SIMPCHINESE} \
    "有些文件无法删除；请在它们不再被使用后再次运行卸载程序。"
LangString NotAllRemovedText ${LANG_ITALIAN} \
    "Non è stato possibile rimuovere alcuni file; esegui di nuovo il programma di disinstallazione quando non saranno più in uso."
LangString NotAllRemovedText ${LANG_DUTCH} \
    "Sommige bestanden konden niet worden verwijderd; voer het deïnstallatieprogramma opnieuw uit zodra ze niet meer in gebruik zijn."
LangString NotAllRemovedText ${LANG_POLISH} \
    "Nie udało się usunąć niektórych plików; uruchom deinstalator jeszcze raz, gdy nie będą już używane."
LangString NotAllRemovedText ${LANG_PORTUGUESE} \
    "Não foi possível remover alguns ficheiros; execute novamente o desinstalador quando já não estiverem a ser utilizados."
LangString NotAllRemovedText ${LANG_RUSSIAN} \
    "Не удалось удалить некоторые файлы; запустите программу удаления ещё раз, когда они перестанут использоваться."
LangString NotAllRemovedText ${LANG_TURKISH} \
    "Bazı dosyalar kaldırılamadı; onları kullanan hiçbir şey kalmadığında kaldırma programını yeniden çalıştırın."
LangString NotAllRemovedText ${LANG_UKRAINIAN} \
    "Деякі файли не вдалося видалити; запустіть програму видалення ще раз, коли їх уже ніщо не використовуватиме."
LangString NotAllRemovedText ${LANG_JAPANESE} \
    "一部のファイルを削除できませんでした。これらのファイルが使用されなくなってから、もう一度アンインストーラを実行してください。"
LangString NotAllRemovedText ${LANG_KOREAN} \
    "일부 파일을 제거하지 못했습니다. 해당 파일을 사용하는 프로그램이 없을 때 제거 프로그램을 다시 실행해 주세요."
LangString NotAllRemovedText ${LANG_TRADCHINESE} \
    "部分檔案無法移除；請在沒有程式使用這些檔案後，再執行一次解除安裝程式。"
LangString AllUsersText ${LANG_ENGLISH} \
    "Only an administrator can install ${NAME} for all users of this computer."
LangString AllUsersText ${LANG_GERMAN} \
    "Nur ein Administrator kann ${NAME} für alle Benutzer dieses Computers installieren."
LangString AllUsersText ${LANG_FRENCH} \
    "Seul un administrateur peut installer ${NAME} pour tous les utilisateurs de cet ordinateur."
LangString AllUsersText ${LANG_SPANISH} \
    "Solo un administrador puede instalar ${NAME} para todos los usuarios de este equipo."
LangString AllUsersText ${LANG_PORTUGUESEBR} \
    "Somente um administrador pode instalar o ${NAME} para todos os usuários deste computador."
LangString AllUsersText ${LANG_SIMPCHINESE} \
    "只有管理员才能为此计算机的所有用户安装 ${NAME}。"
LangString AllUsersText ${LANG_ITALIAN} \
    "Solo un amministratore può installare ${NAME} per tutti gli utenti di questo computer."
LangString AllUsersText ${LANG_DUTCH} \
    "Alleen een beheerder kan ${NAME} installeren voor alle gebruikers van deze computer."
LangString AllUsersText ${LANG_POLISH} \
    "Tylko administrator może zainstalować program ${NAME} dla wszystkich użytkowników tego komputera."
LangString AllUsersText ${LANG_PORTUGUESE} \
    "Só um administrador pode instalar o ${NAME} para todos os utilizadores deste computador."
LangString AllUsersText ${LANG_RUSSIAN} \
    "Только администратор может установить программу ${NAME} для всех пользователей этого компьютера."
LangString AllUsersText ${LANG_TURKISH} \
    "${NAME} programını bu bilgisayarın tüm kullanıcıları için yalnızca bir yönetici kurabilir."
LangString AllUsersText ${LANG_UKRAINIAN} \
    "Лише адміністратор може встановити ${NAME} для всіх користувачів цього комп’ютера."
LangString AllUsersText ${LANG_JAPANESE} \
    "このコンピュータのすべてのユーザー向けに ${NAME} をインストールできるのは管理者だけです。"
LangString AllUsersText ${LANG_KOREAN} \
    "관리자만 이 컴퓨터의 모든 사용자를 위해 ${NAME}(을)를 설치할 수 있습니다."
LangString AllUsersText ${LANG_TRADCHINESE} \
    "只有系統管理員才能為這台電腦的所有使用者安裝 ${NAME}。"
