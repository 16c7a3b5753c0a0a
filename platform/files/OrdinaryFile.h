// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>

class QIODevice;

// Ordinary files are the only files the program reads. A folder, a device, a pipe or a
// socket does not count, nor does a hidden file (on Windows, nor a system file).

// Looks the path up on disk, following links.
bool isOrdinaryFile(const QString &path);

// Opens the path for reading and gives the file only when what was opened is an
// ordinary file, so that a file swapped for something else after isOrdinaryFile said
// yes is not read. The open itself never waits: a pipe put in its place does not stall
// it. Gives nothing when the path cannot be opened or is no ordinary file. On Linux each
// read of the file is one read of the system, however few bytes it brings; on Windows a
// read of a disk file falls short only at the end of the file.
std::unique_ptr<QIODevice> openOrdinaryFile(const QString &path);
