// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLineEdit;

// The small dialog that asks for a new scheme's name: it offers one, says how
// the pictures fill the six faces, and refuses a name a scheme cannot have,
// staying open for another. Enter accepts, Esc cancels.
class SchemeNameDialog : public QDialog
{
    Q_OBJECT

public:
    // The pictures the scheme gets, of how many the user chose.
    SchemeNameDialog(const QString &offered, qsizetype pictures, qsizetype chosen, QWidget *parent);

    QString name() const;
    void accept() override;

private:
    QLineEdit *m_name = nullptr;
};
