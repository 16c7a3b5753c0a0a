#pragma once

#include <QString>

class QWidget;

// A modal message box with the text, an OK button alone (also the default), no icon,
// and the application's display name as its title. Returns once it is dismissed, or at
// once, showing nothing, while the user's session is ending.
void showMessage(QWidget *parent, const QString &text);
