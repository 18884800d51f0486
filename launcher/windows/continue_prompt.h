#pragma once

#include "ui/qt/form.h"

#include <QLabel>
#include <QPushButton>

namespace setweiter {

// "Installation fortsetzen": waits for the user before the next follow-up
// file is opened. How it is closed does not matter to the caller.
class TForm3 : public ui::qt::Form {
public:
    explicit TForm3(QWidget* parent = nullptr);

    void BitBtn1Click();

    QLabel* Label1;
    QPushButton* BitBtn1;
};

} // namespace setweiter
