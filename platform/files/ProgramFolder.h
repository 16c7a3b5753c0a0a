// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// The folder that holds the running executable (in a browser, the page's folder address); empty
// when the platform cannot tell, or when the folder's name does not survive the trip from the
// system's bytes to text and back (on Linux, a name that is not valid UTF-8): that text would name
// some other folder, or none, and nothing is to be read from there.
QString programFolder();

// The folder of an executable given by its path in the system's bytes, as text; empty
// when the path names no folder or the folder's name does not survive the trip.
QString folderOfExecutable(const QByteArray &path);

// The file of that name in the folder, joined with the platform's separator (a
// backslash on Windows). Empty when the folder is: no folder, no path, rather than a
// path at the root of the disk.
QString pathInFolder(const QString &folder, const QString &fileName);
