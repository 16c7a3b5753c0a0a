#pragma once

#include <QString>

// The folder that holds the running executable.
QString programFolder();
