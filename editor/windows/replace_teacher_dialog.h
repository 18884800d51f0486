#pragma once

#include "ui/qt/controls.h"
#include "ui/qt/form.h"

namespace editor {

// "Lehrer ersetzen": the old and the new teacher code. The texts stay from one use to the next.
class TForm7 : public ui::qt::Form {
public:
    explicit TForm7(QWidget* parent = nullptr);

    ui::qt::Edit* Edit1; // old code
    ui::qt::Edit* Edit2; // new code
};

} // namespace editor
