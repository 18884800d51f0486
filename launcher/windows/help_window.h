#pragma once

#include "ui/qt/form.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace sethelp {

// "Setup-Hilfe": how to use the launcher; OK closes it.
class TForm2 : public ui::qt::Form {
public:
    explicit TForm2(QWidget* parent = nullptr);

    QLabel* Label1;
    QTextEdit* RichEdit1;
    QPushButton* BitBtn1;
};

} // namespace sethelp
