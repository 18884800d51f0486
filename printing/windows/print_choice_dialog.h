#pragma once

#include "ui/qt/form.h"

namespace printing {

// The print choice "zum drucken wählen"; its lists and buttons come with the plan prints.
class TForm4 : public ui::qt::Form {
public:
    explicit TForm4(QWidget* parent = nullptr);
};

} // namespace printing
