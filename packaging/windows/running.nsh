; SPDX-License-Identifier: GPL-3.0-or-later
; Included by the installer and the uninstaller. A running Zorvantile holds its files, so
; nothing is changed until it is closed: it asks to close it (Retry) or, silently or on
; Cancel, ends with exit code 3. Only a sharing violation (error 32) on opening
; Zorvantile.exe for writing means it runs; any other failure shows where the files are
; written or removed.
Function RefuseWhileRunning
    retry:
    System::Call 'kernel32::CreateFileW(w "$INSTDIR\Zorvantile.exe", i 0x40000000, i 0, p 0, i 3, i 0x80, p 0) p .r0 ?e'
    Pop $1
    ${If} $0 P<> -1
        System::Call 'kernel32::CloseHandle(p r0)'
    ${ElseIf} $1 = 32
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(RunningText)" /SD IDCANCEL IDRETRY retry
        SetErrorLevel 3
        Quit
    ${EndIf}
FunctionEnd
