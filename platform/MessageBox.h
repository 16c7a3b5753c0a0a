#pragma once

#include <QString>

class QWidget;

// A modal message box with the text, an OK button alone (also the default), no icon,
// and the application's display name as its title. Returns once it is dismissed.
void showMessage(QWidget *parent, const QString &text);
