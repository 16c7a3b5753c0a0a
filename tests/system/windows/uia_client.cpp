// SPDX-License-Identifier: GPL-3.0-or-later

// What a Windows screen reader does first when it starts: it finds the program's window
// and asks it for its UI Automation root (WM_GETOBJECT with UiaRootObjectId). Qt turns
// its accessibility on only then.
//   uia_client.exe <window title>
// Exit status 0 once the window answered with its root, 1 if no such window appeared in
// 30 seconds, 3 if the window gave no root (it did not answer in 10 seconds, or answered
// 0, as a window without UI Automation does).
#include <windows.h>

#include <cstdio>

// uiautomationcoreapi.h's value; MinGW's header cannot be included in C++.
constexpr LPARAM uiaRootObjectId = -25;

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 2)
        return 2;
    for (int tries = 0; tries < 300; ++tries) {
        if (HWND window = FindWindowW(nullptr, argv[1])) {
            DWORD_PTR answer = 0;
            if (!SendMessageTimeoutW(window, WM_GETOBJECT, 0, uiaRootObjectId, SMTO_BLOCK, 10000,
                                     &answer)) {
                std::fprintf(stderr, "uia_client: the window did not answer WM_GETOBJECT\n");
                return 3;
            }
            if (answer == 0) {
                std::fprintf(stderr, "uia_client: the window has no UI Automation root\n");
                return 3;
            }
            return 0;
        }
        Sleep(100);
    }
    return 1;
}
