#pragma once

#include "ui/qt/form.h"

namespace setupm1 {

// The launcher's main window; the program lists and the installer run come with the launcher.
class TForm1 : public ui::qt::Form {
public:
    explicit TForm1(QWidget* parent = nullptr);
};

} // namespace setupm1
