// SPDX-License-Identifier: GPL-3.0-or-later

// What a Windows screen reader does first when it starts: it finds the program's window
// and asks it for its UI Automation root (WM_GETOBJECT with UiaRootObjectId). Qt turns
// its accessibility on only then.
//   uia_client.exe <window title>
// Exit status 0 once the window answered, 1 if no such window appeared in 30 seconds.
#include <windows.h>

// uiautomationcoreapi.h's value; MinGW's header cannot be included in C++.
constexpr LPARAM uiaRootObjectId = -25;

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 2)
        return 2;
    for (int tries = 0; tries < 300; ++tries) {
        if (HWND window = FindWindowW(nullptr, argv[1])) {
            DWORD_PTR answer = 0;
            SendMessageTimeoutW(window, WM_GETOBJECT, 0, uiaRootObjectId, SMTO_BLOCK, 10000,
                                &answer);
            return 0;
        }
        Sleep(100);
    }
    return 1;
}
