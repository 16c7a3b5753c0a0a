#pragma once

#include <QString>

// The folder that holds the running executable; empty when the platform cannot tell.
QString programFolder();

// The file of that name in the folder, joined with the platform's separator (a
// backslash on Windows). Empty when the folder is: no folder, no path, rather than a
// path at the root of the disk.
QString pathInFolder(const QString &folder, const QString &fileName);
